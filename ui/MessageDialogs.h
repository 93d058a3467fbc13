// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

class QWidget;

// A modal box with an OK button, titled with the program's name.
void ShowMessageBox(QMessageBox::Icon icon, QWidget* parent, const QString& text);

// A plain message with an OK button, modal over parent.
inline void ShowMessage(QWidget* parent, const QString& text) { ShowMessageBox(QMessageBox::NoIcon, parent, text); }

// The title of the program's message and error boxes.
inline const QString kProgramTitle = QStringLiteral("Kelvara");

// The file messages, in the language of the installed translator.
inline QString OpenFailedMessage() {
    return QCoreApplication::translate("Messages", "ファイルのオープンに失敗しました。！！");
}
inline QString WriteFailedMessage() {
    return QCoreApplication::translate("Messages", "ファイルの書き込みに失敗しました。");
}
inline QString ReadFailedMessage() {
    return QCoreApplication::translate("Messages", "ファイルの読み込みに失敗しました。");
}
