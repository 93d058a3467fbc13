// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NoQtSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>

namespace {

// ui_test_main points XDG_CONFIG_HOME, where Qt keeps the user's settings,
// at a folder of the tests' own and sends Qt's settings nowhere, as main()
// does: what Qt's file dialog writes on its way out must not reach it.
TEST(NoQtSettings, AWriteOfEitherFormatPersistsNothing) {
    const QDir home(QFile::decodeName(qgetenv("XDG_CONFIG_HOME")));
    ASSERT_TRUE(home.exists());
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings settings(format, QSettings::UserScope, QStringLiteral("QtProject"), QStringLiteral("KelvaraProbe"));
        settings.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///home/someone"));
        settings.sync();
        EXPECT_EQ(settings.status(), QSettings::AccessError);
        EXPECT_TRUE(settings.fileName().startsWith(QStringLiteral(":/"))) << settings.fileName().toStdString();
    }
    EXPECT_TRUE(home.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        << home.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(' ').toStdString();
}

} // namespace
