// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/InterfaceLanguage.h"

class QCoreApplication;

// The program's texts in the chosen language. English: the program's own
// English (translations/kelvara_en.ts, built into the program) for the
// windows, and Qt's own texts (file dialog buttons, the "replace?"
// question) as Qt writes them. Japanese: the program's texts as they are
// written, and Qt's own in Japanese (qtbase_ja from the Qt translations
// package; without it they stay in English), whatever the system's
// language. Call before any window is built; the translators belong to
// application.
void InstallQtTranslations(QCoreApplication& application, TLanguage language);

// The language the environment asks for (ChooseLanguage): the messages of
// the libraries below the windows (UseLanguageOfEnvironment) and the
// windows' texts (InstallQtTranslations) both in it. Returns it.
TLanguage InstallTranslations(QCoreApplication& application);
