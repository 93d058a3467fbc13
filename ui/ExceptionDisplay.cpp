// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ExceptionDisplay.h"

#include <QApplication>

#include <new>

#include "ui/MessageDialogs.h"

void ShowException(const std::exception& error) {
    // The library's own text for this one is English and says nothing to a
    // user; every other exception the program raises carries Japanese text.
    const QString text = dynamic_cast<const std::bad_alloc*>(&error) != nullptr
                             ? QApplication::translate("ExceptionDisplay", "メモリが足りません。")
                             : QString::fromUtf8(error.what());
    ShowMessageBox(QMessageBox::Critical, QApplication::activeWindow(), text);
}
