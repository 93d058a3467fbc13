// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/RunName.h"

#include <utility>

TRunName PlainName(std::string text) { return {TNamePart{"", std::move(text), 0, false, false}}; }

std::string JoinNameParts(const TRunName& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += parts[i].group == parts[i - 1].group ? "・" : " ／ ";
        text += parts[i].text;
    }
    return text;
}

std::string FullName(const TRunName& name) {
    TRunName said;
    for (const TNamePart& part : name)
        if (!part.quiet)
            said.push_back(part);
    return JoinNameParts(said);
}

std::string PartDetails(const TRunName& parts) {
    std::string details;
    for (const TNamePart& part : parts) {
        if (part.quiet || part.detail.empty())
            continue;
        if (!details.empty())
            details += '\n';
        details += part.detail;
    }
    return details;
}

std::string NameWithDetails(const TRunName& name) {
    std::string text = FullName(name);
    if (const std::string details = PartDetails(name); !details.empty())
        text += (text.empty() ? "" : "\n") + details;
    return text;
}
