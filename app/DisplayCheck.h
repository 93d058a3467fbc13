// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window needs a display. When Qt is going to show it through X11 (its
// xcb platform, the default), the display is tried before the application
// object is built, so that a missing one ends the program with one line on
// standard error and status 1 instead of Qt's abort.

#include <optional>
#include <string>

// The X display Qt's xcb platform would open for these arguments and this
// environment: "-display NAME" (or "--display NAME"), else $DISPLAY (empty
// when unset). nullopt when Qt will use another platform: "-platform NAME"
// or $QT_QPA_PLATFORM naming one (offscreen, wayland, …), or neither given
// in a Wayland session, where Qt picks its platform itself.
std::optional<std::string> XDisplayToOpen(int argc, const char* const argv[]);

// The one line (no newline) saying that the display cannot be opened, in
// the language Tr() speaks, or nullopt when it can, or when Qt will not use
// X11.
std::optional<std::string> DisplayProblem(int argc, const char* const argv[]);
