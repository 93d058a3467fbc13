// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's handlers do not catch what they raise: an error the user
// caused (text that is not a number, say) leaves the handler, is shown in an
// error box, and the program carries on with its data as it was. This is
// the one place that does the showing.

#include <exception>
#include <utility>

// Shows the exception's message in a modal error box.
void ShowException(const std::exception& error);

// Wraps a handler for connect(): runs it and shows whatever escapes it.
// Exceptions must not unwind through Qt's own frames, so they stop here.
template <typename Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&...) {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowException(error);
        }
    };
}
