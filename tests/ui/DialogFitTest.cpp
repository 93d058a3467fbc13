// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dialogs on screens too small for them: the content scrolls, the buttons
// stay on the screen; on a screen with room the dialog looks as laid out.

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "WindowProbe.h"
#include "ui/DialogFit.h"
#include "ui/ModelDialog.h"
#include "ui_ModelDialog.h"

namespace {

// The test program's screens (ui_test_main): a large one, and a small one
// of 640 x 480 to its right.
QScreen* ScreenOfSize(const QSize& size) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().size() == size)
            return screen;
    return nullptr;
}

// A window on the given screen for a dialog to belong to.
class TParentOn {
public:
    explicit TParentOn(QScreen* screen) {
        window_.setGeometry(QRect(screen->geometry().topLeft() + QPoint(40, 40), QSize(200, 100)));
        window_.show();
        exposed_ = QTest::qWaitForWindowExposed(&window_);
    }
    QWidget* Window() { return &window_; }
    bool Exposed() const { return exposed_; }

private:
    QWidget window_;
    bool exposed_ = false;
};

// A dialog of rows labels, each 40 pixels tall, and a button row.
struct TTallDialog {
    explicit TTallDialog(QWidget* parent, int rows) : dialog(parent) {
        auto* layout = new QVBoxLayout(&dialog);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        for (int row = 0; row < rows; ++row)
            AddRow(row);
        auto* buttonRow = new QHBoxLayout;
        ok = new QPushButton(QStringLiteral("OK"));
        buttonRow->addWidget(ok);
        layout->addLayout(buttonRow);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        KeepDialogOnScreen(&dialog, buttonRow);
    }
    void AddRow(int row) {
        auto* label = new QLabel(QStringLiteral("row %1").arg(row));
        label->setFixedSize(300, 40);
        if (QLayout* content = first ? first->parentWidget()->layout() : dialog.layout())
            content->addWidget(label);
        if (!first)
            first = label;
        last = label;
    }
    QScrollArea* Scroll() const { return dialog.findChild<QScrollArea*>(); }

    QDialog dialog;
    QPushButton* ok = nullptr;
    QLabel* first = nullptr;
    QLabel* last = nullptr;
};

bool Inside(const QRect& area, const QWidget* widget) {
    return area.contains(QRect(widget->mapToGlobal(QPoint()), widget->size()));
}

// Whether all of widget can be seen in the scroll area's viewport.
bool InSight(const QScrollArea* scroll, const QWidget* widget) {
    return scroll->viewport()->rect().contains(QRect(widget->mapTo(scroll->viewport(), QPoint()), widget->size()));
}

TEST(DialogFit, WithRoomTheDialogIsAsLaidOutAndNothingScrolls) {
    QScreen* large = ScreenOfSize({1280, 1024});
    ASSERT_NE(large, nullptr);
    TParentOn parent(large);
    ASSERT_TRUE(parent.Exposed());
    TTallDialog tall(parent.Window(), 5);
    tall.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tall.dialog));
    QScrollArea* scroll = tall.Scroll();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    // The rows stand where the dialog's own layout put them: its margin
    // from its edge, one under the other, the button row below.
    const QMargins margins = tall.dialog.layout()->contentsMargins();
    EXPECT_EQ(tall.first->mapTo(&tall.dialog, QPoint()), QPoint(margins.left(), margins.top()));
    EXPECT_TRUE(InSight(scroll, tall.last));
    EXPECT_EQ(tall.dialog.height() - margins.bottom(), tall.ok->mapTo(&tall.dialog, QPoint(0, tall.ok->height())).y());
    EXPECT_EQ(tall.dialog.height(), margins.top() + 5 * 40 + 4 * tall.dialog.layout()->spacing()
                                        + tall.dialog.layout()->spacing() + tall.ok->sizeHint().height()
                                        + margins.bottom());
}

// Where the user moves a dialog, even partly off the screen, it stays.
TEST(DialogFit, AMoveByTheUserIsLeftAlone) {
    QScreen* large = ScreenOfSize({1280, 1024});
    ASSERT_NE(large, nullptr);
    TParentOn parent(large);
    ASSERT_TRUE(parent.Exposed());
    TTallDialog tall(parent.Window(), 5);
    tall.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tall.dialog));
    QTest::qWait(50);
    const QPoint dragged(large->geometry().right() - 60, 300);
    tall.dialog.move(dragged);
    QTest::qWait(50);
    EXPECT_EQ(tall.dialog.pos(), dragged);
}

TEST(DialogFit, OnASmallScreenTheContentScrollsAndTheButtonsStayOnIt) {
    QScreen* small = ScreenOfSize({640, 480});
    ASSERT_NE(small, nullptr) << "the tests' small screen is missing";
    TParentOn parent(small);
    ASSERT_TRUE(parent.Exposed());
    TTallDialog tall(parent.Window(), 20); // 800 pixels of rows
    tall.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tall.dialog));
    const QRect area = small->availableGeometry();
    ASSERT_TRUE(WaitUntil([&] { return area.contains(tall.dialog.frameGeometry()); }))
        << "frame " << tall.dialog.frameGeometry().y() << " + " << tall.dialog.frameGeometry().height();
    EXPECT_TRUE(Inside(area, tall.ok));
    QScrollArea* scroll = tall.Scroll();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()); // its bar has room beside the rows
    EXPECT_TRUE(InSight(scroll, tall.first));
    EXPECT_FALSE(InSight(scroll, tall.last));
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    EXPECT_TRUE(InSight(scroll, tall.last));
    QTest::mouseClick(tall.ok, Qt::LeftButton);
    EXPECT_EQ(tall.dialog.result(), QDialog::Accepted);
}

// Content that grows while the dialog is open (a row added): the dialog
// grows with it until the screen is full, then scrolls.
TEST(DialogFit, ContentThatGrowsIsFittedAgain) {
    QScreen* small = ScreenOfSize({640, 480});
    ASSERT_NE(small, nullptr);
    TParentOn parent(small);
    ASSERT_TRUE(parent.Exposed());
    TTallDialog tall(parent.Window(), 2);
    tall.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tall.dialog));
    const int before = tall.dialog.height();
    tall.AddRow(2);
    // Taller, with nothing to scroll, once the layouts have settled.
    EXPECT_TRUE(
        WaitUntil([&] { return tall.dialog.height() > before && !tall.Scroll()->verticalScrollBar()->isVisible(); }));
    EXPECT_TRUE(InSight(tall.Scroll(), tall.last));
    for (int row = 3; row < 20; ++row)
        tall.AddRow(row);
    const QRect area = small->availableGeometry();
    ASSERT_TRUE(WaitUntil([&] { return tall.Scroll()->verticalScrollBar()->isVisible(); }));
    EXPECT_TRUE(WaitUntil([&] { return area.contains(tall.dialog.frameGeometry()); }));
    EXPECT_TRUE(Inside(area, tall.ok));
}

// The focusable widgets of a window in Tab order, by name.
QStringList TabOrder(QWidget& window) {
    QStringList order;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            order << w->objectName();
    return order;
}

// Two fields and two buttons, named, in a box layout; scrolling when small
// when asked.
void BuildFieldsDialog(QDialog& dialog, bool keepOnScreen) {
    auto* layout = new QVBoxLayout(&dialog);
    auto* buttons = new QHBoxLayout;
    for (const char* name : {"First", "Second"}) {
        auto* field = new QLineEdit(&dialog);
        field->setObjectName(QLatin1String(name));
        layout->addWidget(field);
    }
    for (const char* name : {"OK", "Cancel"}) {
        auto* button = new QPushButton(QLatin1String(name), &dialog);
        button->setObjectName(QLatin1String(name));
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    if (keepOnScreen)
        KeepDialogOnScreen(&dialog, buttons);
}

TEST(DialogFit, TabGoesRoundTheControlsAsLaidOut) {
    QDialog plain;
    BuildFieldsDialog(plain, false);
    QDialog fitted;
    BuildFieldsDialog(fitted, true);
    ASSERT_NE(fitted.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(TabOrder(fitted), TabOrder(plain));
    EXPECT_EQ(TabOrder(plain), (QStringList{"First", "Second", "OK", "Cancel"}));
}

// 詳細設定 on the small screen: OK, キャンセル and 標準に戻す on it, and
// every control reachable by scrolling.
TEST(DialogFit, TheModelDialogOnASmallScreen) {
    QScreen* small = ScreenOfSize({640, 480});
    ASSERT_NE(small, nullptr);
    TParentOn parent(small);
    ASSERT_TRUE(parent.Exposed());
    ModelDialog dialog(parent.Window());
    Ui::ModelDialog& ui = dialog.controls();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect area = small->availableGeometry();
    ASSERT_TRUE(WaitUntil([&] { return area.contains(dialog.frameGeometry()); }))
        << "frame " << dialog.frameGeometry().width() << " x " << dialog.frameGeometry().height();
    for (const QPushButton* button : {ui.OKButton, ui.CancelButton, ui.ResetButton})
        EXPECT_TRUE(Inside(area, button)) << button->objectName().toStdString();
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    scroll->ensureWidgetVisible(ui.BracketNote, 0, 0);
    EXPECT_TRUE(InSight(scroll, ui.BracketNote));
    // Tab into a control out of sight brings it into sight.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    ui.StandardMaterial->setFocus();
    QTest::keyClick(ui.StandardMaterial, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(InSight(scroll, QApplication::focusWidget()));
}

} // namespace
