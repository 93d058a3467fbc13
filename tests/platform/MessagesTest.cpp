// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Messages.h"
#include "platform/NumberText.h"

namespace {

TEST(Substitute, PutsEachValueWhereItsNumberStands) {
    EXPECT_EQ(Substitute("%2 of %1", {"100", "3"}), "3 of 100");
    EXPECT_EQ(Substitute("'%1' は %2 以上", {"x", "0"}), "'x' は 0 以上");
    // A value is never read as a pattern.
    EXPECT_EQ(Substitute("%1%2", {"%2", "b"}), "%2b");
    // "%%" is a percent sign; a number without a value, and a lone "%",
    // stay as they are.
    EXPECT_EQ(Substitute("100%% %1 %3 %", {"a"}), "100% a %3 %");
    EXPECT_EQ(Substitute("", {"a"}), "");
}

// The catalogue the build made (po/en.po), as the programs find it.
class EnglishMessages : public ::testing::Test {
protected:
    void SetUp() override {
        const char* language = std::getenv("LANGUAGE");
        savedLanguage_ = language ? std::optional<std::string>(language) : std::nullopt;
    }
    void TearDown() override {
        UseJapaneseMessages();
        if (savedLanguage_)
            setenv("LANGUAGE", savedLanguage_->c_str(), 1);
        else
            unsetenv("LANGUAGE");
    }
    std::optional<std::string> savedLanguage_;
};

TEST_F(EnglishMessages, AreTheCataloguesOnceTurnedOnAndTheSourcesOtherwise) {
    const char* source = "'%1' は浮動小数点数ではありません";
    EXPECT_EQ(MessageLanguage(), TLanguage::Japanese);
    EXPECT_STREQ(Tr(source), source);
    EXPECT_STREQ(EConvertError("abc").what(), "'abc' は浮動小数点数ではありません");

    ASSERT_TRUE(UseEnglishMessages(KELVARA_LOCALE_DIR));
    EXPECT_EQ(MessageLanguage(), TLanguage::English);
    EXPECT_STREQ(Tr(source), "'%1' is not a valid floating point number");
    EXPECT_STREQ(EConvertError("abc").what(), "'abc' is not a valid floating point number");
    // Non-ASCII English stays UTF-8 whatever the character set of the locale.
    EXPECT_STREQ(Tr("フェルミ・ディラック"), "Fermi–Dirac");
    // A text the catalogue lacks is shown as it is.
    EXPECT_STREQ(Tr("カタログにない文"), "カタログにない文");

    UseJapaneseMessages();
    EXPECT_STREQ(Tr(source), source);
}

TEST_F(EnglishMessages, StayJapaneseWithoutTheCatalogue) {
    EXPECT_FALSE(UseEnglishMessages(std::string(KELVARA_LOCALE_DIR) + "/nowhere"));
    EXPECT_EQ(MessageLanguage(), TLanguage::Japanese);
    EXPECT_STREQ(EConvertError("abc").what(), "'abc' は浮動小数点数ではありません");
}

} // namespace
