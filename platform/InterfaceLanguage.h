// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which language the program speaks: English for a user whose first
// interface language is English, Japanese for everyone else, the C and
// POSIX locales included. The window, its dialogs and the command line
// all follow the one choice made here.

#include <string>

enum class TLanguage { Japanese, English };

// The variables the choice is made from, as the environment holds them;
// an empty one counts as not set, as it does for the C library.
struct TLocaleVariables {
    std::string language;   // LANGUAGE: "en:ja", a list of languages by preference
    std::string lcAll;      // LC_ALL
    std::string lcMessages; // LC_MESSAGES
    std::string lang;       // LANG
};

// The choice, read the way the C library's gettext reads these variables:
// the messages' locale is the first of LC_ALL, LC_MESSAGES and LANG that is
// set ("C" when none is). Where that locale is "C" or "POSIX", LANGUAGE is
// ignored, as gettext ignores it there, and the program speaks Japanese.
// Otherwise the first entry of LANGUAGE decides when it is set, and the
// locale itself when it is not. English is "en", or "en" followed by "_",
// "." or "@" ("en_GB.UTF-8", "en.UTF-8", "en@quot"); everything else is
// Japanese. A locale such as "C.UTF-8" is not "C": LANGUAGE counts there.
TLanguage ChooseLanguage(const TLocaleVariables& variables);

// The four variables of this process's environment.
TLocaleVariables LocaleVariablesFromEnvironment();
