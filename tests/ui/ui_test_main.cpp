// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/FontSubstitutions.h"
#include "ui/NoQtSettings.h"

int main(int argc, char** argv) {
    // Offscreen, two screens: a primary one the stated window fits on
    // (offscreen's own is 800 x 600), and a small one to its right for the
    // placement tests.
    QTemporaryDir screens;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        QFile config(screens.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [
                {"name": "Large", "x": 0, "y": 0, "width": 1280, "height": 1024},
                {"name": "Small", "x": 1280, "y": 0, "width": 640, "height": 480}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    // Where Qt would keep settings were they not sent nowhere: a folder of
    // the tests' own, which the settings test checks stays empty.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QApplication application(argc, argv);
    StoreNoQtSettings(); // as main() does, before any dialog
    InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
