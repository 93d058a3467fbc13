// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DialogFit.h"

#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ui/FramePlacement.h"

namespace {

// Decorations the window manager draws round w; none until w has been on
// the screen once.
QMargins FrameOf(const QWidget* w) {
    const QWindow* handle = w->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// The scroll area the dialog's content goes into: its size is the
// content's where the screen has room, and the room where it has not.
class TFittingScrollArea : public QScrollArea {
public:
    TFittingScrollArea(QDialog* dialog, QBoxLayout* layout, QLayoutItem* buttons)
        : QScrollArea(dialog), dialog_(dialog), layout_(layout), buttons_(buttons) {
        setObjectName(QStringLiteral("DialogScroll"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus); // Tab goes round the controls; the area follows the focus
        setWidgetResizable(true);
        viewport()->setBackgroundRole(QPalette::Window); // the dialog's own face
        dialog->installEventFilter(this);
    }

    void SetContent(QWidget* content) {
        setWidget(content);
        content->installEventFilter(this);
    }

    QSize sizeHint() const override {
        const QWidget* content = widget();
        if (content == nullptr)
            return QScrollArea::sizeHint();
        const QSize wanted = content->sizeHint().expandedTo(content->minimumSizeHint());
        const QSize room = Room();
        QSize size = wanted;
        // Where one direction scrolls, its scroll bar takes room across.
        const bool scrollsDown = wanted.height() > room.height();
        if (scrollsDown) {
            size.setHeight(room.height());
            size.rwidth() += verticalScrollBar()->sizeHint().width();
        }
        if (size.width() > room.width()) {
            size.setWidth(room.width());
            if (!scrollsDown)
                size.setHeight(std::min(size.height() + horizontalScrollBar()->sizeHint().height(), room.height()));
        }
        return size.expandedTo(QSize(0, 0));
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            // The content asks for another size (a row added, a text
            // changed): the dialog works its size out again, and may have
            // to move to stay on the screen.
            resized_ = true;
            updateGeometry();
        } else if (watched == dialog_) {
            switch (event->type()) {
            case QEvent::Show:
                // Before QDialog centres itself, so that it centres the size
                // it will have.
                placed_ = false;
                Refit();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                // The window manager has told the frame (the dialog is fitted
                // and placed again), the dialog went to another screen
                // (fitted to it), or it grew with its content (placed again).
                // Where the user moves it is the user's business.
                if (dialog_->isVisible()) {
                    placed_ = true;
                    const bool frameKnown = FrameOf(dialog_) != usedFrame_;
                    if (frameKnown || Screen() != usedScreen_)
                        Refit();
                    if (frameKnown || (resized_ && event->type() == QEvent::Resize)) {
                        resized_ = false;
                        MoveOnScreen();
                    }
                }
                break;
            default: break;
            }
        }
        return QScrollArea::eventFilter(watched, event);
    }

private:
    // The screen the dialog is on, or is about to be shown on: until it
    // has been placed, QDialog centres it over its parent.
    const QScreen* Screen() const {
        const QWidget* parent = dialog_->parentWidget();
        if (!dialog_->testAttribute(Qt::WA_Moved) && parent != nullptr && !placed_)
            return parent->window()->screen();
        if (const QScreen* screen = QGuiApplication::screenAt(dialog_->frameGeometry().center()))
            return screen;
        return dialog_->screen();
    }

    // The screen's available area, with a pixel in hand at a fractional
    // scale factor (see TFramePlacement).
    QRect Area() const {
        const QScreen* screen = Screen();
        if (screen == nullptr)
            return {};
        QRect area = screen->availableGeometry();
        const qreal ratio = screen->devicePixelRatio();
        if (ratio != std::floor(ratio))
            area.adjust(0, 0, -1, -1);
        return area;
    }

    // The frame round the dialog: its own once known, until then the
    // parent window's, drawn by the same window manager.
    QMargins Frame() const {
        QMargins frame = FrameOf(dialog_);
        if (frame.isNull() && dialog_->parentWidget() != nullptr)
            frame = FrameOf(dialog_->parentWidget()->window());
        return frame;
    }

    // What the content may take: the available area less the frame, the
    // layout's margins and the button row with the space above it.
    QSize Room() const {
        const QRect area = Area();
        if (area.isEmpty())
            return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
        const QMargins margins = layout_->contentsMargins();
        QSize room = area.size().shrunkBy(Frame()).shrunkBy(margins);
        room.rheight() -= buttons_->sizeHint().height() + layout_->spacing();
        return room;
    }

    void Refit() {
        usedFrame_ = FrameOf(dialog_);
        usedScreen_ = Screen();
        updateGeometry();
        layout_->activate(); // the dialog takes its new size now
    }

    // A dialog whose frame pokes out of the available area moves into it
    // (PlaceFrame): its title bar and its buttons stay on the screen.
    void MoveOnScreen() {
        const QRect area = Area();
        const QRect frame = dialog_->frameGeometry();
        const QRect place = PlaceFrame(frame, area);
        if (!area.isEmpty() && place.topLeft() != frame.topLeft())
            dialog_->move(place.topLeft());
    }

    QDialog* dialog_;
    QBoxLayout* layout_;
    QLayoutItem* buttons_;
    bool placed_ = false;  // by QDialog, once it shows
    bool resized_ = false; // to its content's new size
    QMargins usedFrame_;
    const QScreen* usedScreen_ = nullptr;
};

} // namespace

void KeepDialogOnScreen(QDialog* dialog, QLayoutItem* buttons) {
    auto* layout = qobject_cast<QBoxLayout*>(dialog->layout());
    if (layout == nullptr || layout->indexOf(buttons) < 0)
        return;

    // Moving widgets to another parent puts them at the end of the Tab
    // order: the order as laid out is taken down first, to be given back
    // after where the moves changed it.
    QList<QWidget*> tabOrder;
    for (QWidget* w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain())
        tabOrder << w;

    // Everything but the buttons, with its stretch, into a box of the same
    // direction and spacing, without margins: inside the scroll area the
    // controls stand where the dialog's own layout put them.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("DialogContent"));
    // Never squeezed below what it asks for: the area scrolls instead.
    content->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* contentLayout = new QBoxLayout(layout->direction());
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(layout->spacing());

    std::vector<std::pair<QLayoutItem*, int>> items;
    while (layout->count() > 0) {
        const int stretch = layout->stretch(0);
        items.emplace_back(layout->takeAt(0), stretch);
    }
    const auto add = [](QBoxLayout* to, QLayoutItem* item, int stretch) {
        if (QLayout* sublayout = item->layout())
            to->addLayout(sublayout, stretch); // owned by its new layout
        else
            to->addItem(item);
        to->setStretch(to->count() - 1, stretch);
    };
    for (const auto& [item, stretch] : items)
        if (item != buttons)
            add(contentLayout, item, stretch);
    content->setLayout(contentLayout); // takes the widgets over

    auto* scroll = new TFittingScrollArea(dialog, layout, buttons);
    scroll->SetContent(content);
    layout->addWidget(scroll);
    // The button row in a box of its own, put in after the content, so that
    // its buttons come after the content's controls round the Tab order
    // too, and the dialog's first control is still the first to take the
    // focus.
    auto* buttonRow = new QWidget;
    buttonRow->setObjectName(QStringLiteral("DialogButtons"));
    auto* buttonLayout = new QVBoxLayout;
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    for (const auto& [item, stretch] : items)
        if (item == buttons)
            add(buttonLayout, item, 0);
    buttonRow->setLayout(buttonLayout);
    layout->addWidget(buttonRow);

    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}
