// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Messages.h"

#include <libintl.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace {

constexpr char kDomain[] = "kelvara";
// A text the catalogue must have: whether English was found at all.
constexpr char kProbe[] = "'%1' は浮動小数点数ではありません";

std::atomic<bool> english{false};

// The catalogue chosen from the environment is bound on the first text
// asked for, not at start-up: setting the messages' locale and mapping the
// catalogue cost a command like `kelvara-sweep --version`, which shows no
// translated text, a third of its run. The window's fit thread may ask for
// the first text, hence the lock; once bound, a text costs one atomic load.
// The pending catalogue is always the one beside the program.
std::mutex pendingMutex;
std::atomic<bool> pending{false};

bool BindEnglishCatalogue(const std::string& localeDir);

void BindPendingCatalogue() {
    if (!pending.load(std::memory_order_acquire))
        return;
    const std::lock_guard<std::mutex> lock(pendingMutex);
    if (pending.load(std::memory_order_relaxed))
        BindEnglishCatalogue(LocaleDirBesideProgram());
    pending.store(false, std::memory_order_release);
}

void DropPendingCatalogue() {
    const std::lock_guard<std::mutex> lock(pendingMutex);
    pending.store(false, std::memory_order_release);
}

bool IsCLocale(const char* name) {
    return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

} // namespace

const char* Tr(const char* source) {
    BindPendingCatalogue();
    return english.load(std::memory_order_relaxed) ? dgettext(kDomain, source) : source;
}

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

namespace {

bool BindEnglishCatalogue(const std::string& localeDir) {
    // gettext reads LANGUAGE only outside the C locale, and translates
    // nothing in it: the messages' locale becomes the user's own, or
    // C.UTF-8 where that is C or not installed.
    setenv("LANGUAGE", "en", 1);
    if (IsCLocale(std::setlocale(LC_MESSAGES, "")))
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    bindtextdomain(kDomain, localeDir.c_str());
    // Whatever the character set of the locale's text: the program writes UTF-8.
    bind_textdomain_codeset(kDomain, "UTF-8");
    const bool found = std::strcmp(dgettext(kDomain, kProbe), kProbe) != 0;
    english.store(found, std::memory_order_relaxed);
    return found;
}

} // namespace

bool UseEnglishMessages(const std::string& localeDir) {
    DropPendingCatalogue();
    return BindEnglishCatalogue(localeDir);
}

void UseJapaneseMessages() {
    DropPendingCatalogue();
    english.store(false, std::memory_order_relaxed);
}

TLanguage MessageLanguage() {
    BindPendingCatalogue();
    return english.load(std::memory_order_relaxed) ? TLanguage::English : TLanguage::Japanese;
}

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
    {
        const std::lock_guard<std::mutex> lock(pendingMutex);
        pending.store(true, std::memory_order_release);
    }
    return TLanguage::English;
}
