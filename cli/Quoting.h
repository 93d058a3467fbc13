// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Text from the command line quoted in a message: it stays on one line and
// shows what was given, control characters written as escapes ("\n", "\t",
// "\r", "\x1b", "\x7f").

#include <string>
#include <string_view>

std::string OneLine(std::string_view text);

// OneLine in single quotes.
std::string Quoted(std::string_view text);
