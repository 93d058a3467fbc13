// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Window tests run offscreen with a real QApplication; GoogleTest drives them.

#include <gtest/gtest.h>

#include <QApplication>

#include "ui/FontSubstitutions.h"
#include "ui/NoQtSettings.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    StoreNoQtSettings(); // no test leaves Qt's dialog settings in the user's folders
    InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
