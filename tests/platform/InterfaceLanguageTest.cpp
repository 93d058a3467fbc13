// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "platform/InterfaceLanguage.h"

namespace {

struct TLanguageCase {
    const char* name;
    TLocaleVariables variables; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    TLanguage expected;
};

void PrintTo(const TLanguageCase& c, std::ostream* out) { *out << c.name; }

constexpr TLanguage en = TLanguage::English;
constexpr TLanguage ja = TLanguage::Japanese;

class LanguageChoice : public ::testing::TestWithParam<TLanguageCase> {};

TEST_P(LanguageChoice, FollowsTheVariablesAsGettextReadsThem) {
    EXPECT_EQ(ChooseLanguage(GetParam().variables), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(
        // Nothing set is the C locale: Japanese, as the program always was.
        TLanguageCase{"NothingSet", {"", "", "", ""}, ja},
        // Each variable alone.
        TLanguageCase{"LangEnglish", {"", "", "", "en_US.UTF-8"}, en},
        TLanguageCase{"LangBritish", {"", "", "", "en_GB.UTF-8"}, en},
        TLanguageCase{"LangPlainEn", {"", "", "", "en"}, en},
        TLanguageCase{"LangEnWithCodeset", {"", "", "", "en.UTF-8"}, en},
        TLanguageCase{"LangEnWithModifier", {"", "", "", "en@quot"}, en},
        TLanguageCase{"LangJapanese", {"", "", "", "ja_JP.UTF-8"}, ja},
        TLanguageCase{"LangGerman", {"", "", "", "de_DE.UTF-8"}, ja}, TLanguageCase{"LangC", {"", "", "", "C"}, ja},
        TLanguageCase{"LangPosix", {"", "", "", "POSIX"}, ja}, TLanguageCase{"LangCUtf8", {"", "", "", "C.UTF-8"}, ja},
        TLanguageCase{"LangNotEnglishThoughEnFirst", {"", "", "", "eng"}, ja},
        TLanguageCase{"LangNotEnglishEnInside", {"", "", "", "ja_JP.en"}, ja},
        TLanguageCase{"LcMessagesEnglish", {"", "", "en_US.UTF-8", ""}, en},
        TLanguageCase{"LcAllEnglish", {"", "en_US.UTF-8", "", ""}, en},
        // The order of precedence: LC_ALL, then LC_MESSAGES, then LANG.
        TLanguageCase{"LcMessagesBeatsLang", {"", "", "en_US.UTF-8", "ja_JP.UTF-8"}, en},
        TLanguageCase{"LcMessagesBeatsLangJapanese", {"", "", "ja_JP.UTF-8", "en_US.UTF-8"}, ja},
        TLanguageCase{"LcAllBeatsLcMessages", {"", "de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, ja},
        TLanguageCase{"LcAllBeatsLang", {"", "en_US.UTF-8", "", "ja_JP.UTF-8"}, en},
        TLanguageCase{"LcAllCBeatsEnglishLang", {"", "C", "", "en_US.UTF-8"}, ja},
        // LANGUAGE: its first entry decides, outside the C locale.
        TLanguageCase{"LanguageEnFirst", {"en:ja", "", "", "ja_JP.UTF-8"}, en},
        TLanguageCase{"LanguageEnGbFirst", {"en_GB:en", "", "", "de_DE.UTF-8"}, en},
        TLanguageCase{"LanguageJaFirst", {"ja:en", "", "", "en_US.UTF-8"}, ja},
        TLanguageCase{"LanguageGermanFirst", {"de:en", "", "", "en_US.UTF-8"}, ja},
        TLanguageCase{"LanguageEmptyEntriesSkipped", {"::en:ja", "", "", "ja_JP.UTF-8"}, en},
        TLanguageCase{"LanguageOnlyColons", {":::", "", "", "en_US.UTF-8"}, en},
        TLanguageCase{"LanguageWithCUtf8", {"en", "", "", "C.UTF-8"}, en},
        // ... and is ignored in the C locale, as gettext ignores it there.
        TLanguageCase{"LanguageIgnoredInC", {"en", "", "", "C"}, ja},
        TLanguageCase{"LanguageIgnoredInPosix", {"en", "POSIX", "", "en_US.UTF-8"}, ja},
        TLanguageCase{"LanguageIgnoredWithNothingSet", {"en", "", "", ""}, ja}),
    [](const ::testing::TestParamInfo<TLanguageCase>& testCase) { return std::string(testCase.param.name); });

} // namespace
