// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sentences of the libraries below the windows and of the command line,
// in the user's language. Their source texts are the Japanese ones; the
// English ones come from GNU gettext's catalogue "kelvara" (po/en.po,
// installed as share/locale/en/LC_MESSAGES/kelvara.mo), which the C library
// reads without any other library. Until UseEnglishMessages() is called,
// every text is its Japanese source.
//
// A sentence with numbers or names in it is one pattern with %1, %2, …
// where they go (Substitute), so that each language orders its own words.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/InterfaceLanguage.h"

// The text in the chosen language (xgettext's keyword).
const char* Tr(const char* source);

// Marks a text for the catalogue where it is defined; it is translated
// with Tr() where it is shown.
constexpr const char* TrNoop(const char* source) { return source; }

// pattern with %1 … %9 replaced by values[0] … values[8]; "%%" is "%", and
// any other "%" stays as it is.
std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> values);

// Makes Tr() return the English texts of the catalogue under localeDir
// (localeDir/en/LC_MESSAGES/kelvara.mo). It sets LANGUAGE to "en" and the
// messages' locale from the environment, or to C.UTF-8 where that is "C"
// or cannot be set, so that gettext looks the texts up at all; the
// program's numbers keep their own locale. False when the catalogue was
// not found (the texts then stay Japanese).
bool UseEnglishMessages(const std::string& localeDir);
// Back to the Japanese sources (for tests).
void UseJapaneseMessages();
// What Tr() currently speaks.
TLanguage MessageLanguage();

// Where an installed program finds its catalogues: <its folder>/../share/locale.
// The build tree mirrors that, so the programs find them there too.
std::string LocaleDirBesideProgram();

// English or Japanese as ChooseLanguage() decides from the environment,
// with the catalogues beside the program. The English catalogue is bound
// on the first Tr() or MessageLanguage(), so that a run that shows no
// translated text never sets the locale or maps the catalogue.
TLanguage UseLanguageOfEnvironment();
