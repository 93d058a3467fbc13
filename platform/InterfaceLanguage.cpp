// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/InterfaceLanguage.h"

#include <cstdlib>
#include <string_view>

namespace {

bool IsEnglish(std::string_view name) {
    if (name.substr(0, 2) != "en")
        return false;
    return name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@';
}

std::string_view FirstSet(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (!name.empty())
            return name;
    return "C";
}

std::string_view FirstEntry(std::string_view list) {
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (!entry.empty())
            return entry;
        if (colon == std::string_view::npos)
            break;
        list.remove_prefix(colon + 1);
    }
    return {};
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

TLanguage ChooseLanguage(const TLocaleVariables& variables) {
    const std::string_view locale = FirstSet({variables.lcAll, variables.lcMessages, variables.lang});
    if (locale == "C" || locale == "POSIX")
        return TLanguage::Japanese;
    const std::string_view preferred = FirstEntry(variables.language);
    return IsEnglish(preferred.empty() ? locale : preferred) ? TLanguage::English : TLanguage::Japanese;
}

TLocaleVariables LocaleVariablesFromEnvironment() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}
