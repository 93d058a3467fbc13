// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QTextBrowser;

// 「使い方」 (ヘルプ, F1): a short page on the program in its own language,
// beside the main window (not modal, so the window can be used while it is
// read): what the fields mean, what the charts show, what each menu does,
// what the status line says, and where the command line and the manual
// pages are. The pages are built in, one per language (ui/help/). On a
// small screen the dialog keeps within it (KeepDialogOnScreen) and the page
// scrolls.
class HelpDialog : public QDialog {
    Q_OBJECT

public:
    explicit HelpDialog(QWidget* parent = nullptr);

    QTextBrowser* Page() const { return page_; }
    void setVisible(bool visible) override;
    // The built-in page shown, in the interface's language.
    static QString PageSource();

private:
    QTextBrowser* page_;
};
