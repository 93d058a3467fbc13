// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/HelpDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/DialogFit.h"

namespace {

// The page reads best some forty characters wide; on a small screen (or at
// a large scale factor) it asks for no more than most of the screen, and
// scrolls inside, so that the dialog never needs a scroll bar of its own.
class THelpPage : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QSize sizeHint() const override {
        const int line = fontMetrics().height();
        QSize wanted(line * 38, line * 28);
        if (const QScreen* where = Screen())
            wanted = wanted.boundedTo(where->availableGeometry().size() * 3 / 4);
        return wanted;
    }

private:
    // The screen the page is on, or, until it is shown, the one its
    // dialog's parent is on, where the dialog opens.
    const QScreen* Screen() const {
        const QWidget* dialog = window();
        if (!dialog->isVisible() && dialog->parentWidget() != nullptr)
            return dialog->parentWidget()->window()->screen();
        return screen();
    }
};

} // namespace

void HelpDialog::setVisible(bool visible) {
    // The page's size depends on the screen it opens on, which may not be
    // the one it was last shown on.
    if (visible)
        page_->updateGeometry();
    QDialog::setVisible(visible);
}

QString HelpDialog::PageSource() {
    // The page of the language whose translator is installed.
    return tr("qrc:/help/usage.ja.html", "the built-in help page in this language");
}

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpDialog"));
    setWindowTitle(tr("Kelvara の使い方"));
    page_ = new THelpPage(this);
    page_->setObjectName(QStringLiteral("HelpPage"));
    page_->setOpenExternalLinks(false); // only the page's own anchors
    page_->setSource(QUrl(PageSource()));
    page_->setAccessibleName(windowTitle());
    page_->setAccessibleDescription(tr("入力、グラフ、メニュー、状態の表示、コマンドラインとマニュアルの説明"));

    auto* close = new QPushButton(tr("閉じる(&C)"), this);
    close->setObjectName(QStringLiteral("HelpClose"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_, 1);
    layout->addLayout(buttons);
    KeepDialogOnScreen(this, layout->itemAt(1));
}
