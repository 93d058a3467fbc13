// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Application.h"

#include "platform/ProjectInfo.h"
#include "ui/ExceptionDisplay.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
        return false;
    }
}

namespace {

QIcon IconUpTo(int largest) {
    QIcon icon;
    for (int size : kIconSizes)
        if (size <= largest)
            icon.addFile(QStringLiteral(":/icons/kelvara-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

QIcon KelvaraWindowIcon() { return IconUpTo(kLargestWindowIcon); }
