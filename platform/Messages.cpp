// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Messages.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr char kDomain[] = "kelvara";
// A text the catalogue must have: whether English was found at all.
constexpr char kProbe[] = "'%1' は浮動小数点数ではありません";

bool english = false;

bool IsCLocale(const char* name) {
    return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

} // namespace

const char* Tr(const char* source) { return english ? dgettext(kDomain, source) : source; }

std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == '%') {
                text += '%';
                ++i;
                continue;
            }
            if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
                text += values.begin()[next - '1'];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

bool UseEnglishMessages(const std::string& localeDir) {
    // gettext reads LANGUAGE only outside the C locale, and translates
    // nothing in it: the messages' locale becomes the user's own, or
    // C.UTF-8 where that is C or not installed.
    setenv("LANGUAGE", "en", 1);
    if (IsCLocale(std::setlocale(LC_MESSAGES, "")))
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    bindtextdomain(kDomain, localeDir.c_str());
    // Whatever the character set of the locale's text: the program writes UTF-8.
    bind_textdomain_codeset(kDomain, "UTF-8");
    english = std::strcmp(dgettext(kDomain, kProbe), kProbe) != 0;
    return english;
}

void UseJapaneseMessages() { english = false; }

TLanguage MessageLanguage() { return english ? TLanguage::English : TLanguage::Japanese; }

std::string LocaleDirBesideProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "/usr/share/locale";
    return (program.parent_path().parent_path() / "share" / "locale").string();
}

TLanguage UseLanguageOfEnvironment() {
    if (ChooseLanguage(LocaleVariablesFromEnvironment()) != TLanguage::English)
        return TLanguage::Japanese;
    UseEnglishMessages(LocaleDirBesideProgram());
    return TLanguage::English;
}
