// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

#include "platform/Messages.h"

namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// Qt reads "--name" as "-name".
bool IsOption(std::string_view arg, std::string_view name) {
    if (arg.substr(0, 2) == "--")
        arg.remove_prefix(1);
    return arg.size() == name.size() + 1 && arg.front() == '-' && arg.substr(1) == name;
}

// The last value given to -name on the command line, as Qt takes it.
std::optional<std::string_view> ArgumentValue(int argc, const char* const argv[], std::string_view name) {
    std::optional<std::string_view> value;
    for (int k = 1; k + 1 < argc; ++k)
        if (IsOption(argv[k], name))
            value = argv[++k];
    return value;
}

// The text as one printable line: a control character becomes '?'.
std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return line;
}

// "xcb", "xcb:options" and "xcb;fallback" all start with the xcb platform.
bool NamesXcb(std::string_view platform) {
    const std::string_view first = platform.substr(0, platform.find_first_of(":;"));
    return first == "xcb";
}

} // namespace

std::optional<std::string> XDisplayToOpen(int argc, const char* const argv[]) {
    std::optional<std::string_view> platform = ArgumentValue(argc, argv, "platform");
    if (!platform && !Environment("QT_QPA_PLATFORM").empty())
        platform = Environment("QT_QPA_PLATFORM");
    if (platform ? !NamesXcb(*platform) : Environment("XDG_SESSION_TYPE") == "wayland")
        return std::nullopt;
    if (const std::optional<std::string_view> display = ArgumentValue(argc, argv, "display"))
        return std::string(*display);
    return std::string(Environment("DISPLAY"));
}

std::optional<std::string> DisplayProblem(int argc, const char* const argv[]) {
    const std::optional<std::string> display = XDisplayToOpen(argc, argv);
    if (!display)
        return std::nullopt;
    const std::string program = OneLine(argc > 0 && argv[0][0] != '\0' ? argv[0] : "kelvara");
    if (display->empty())
        return Substitute(Tr("kelvara: ウィンドウを表示するディスプレイがありません（DISPLAY が設定されていません）。"
                             "デスクトップで起動するか、仮想 X サーバーの下で起動してください: xvfb-run -a %1"),
                          {program});
    xcb_connection_t* connection = xcb_connect(display->c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (!failed)
        return std::nullopt;
    return Substitute(Tr("kelvara: ディスプレイ「%1」を開けません。DISPLAY に動いている X サーバーを設定するか、"
                         "仮想 X サーバーの下で起動してください: xvfb-run -a %2"),
                      {OneLine(*display), program});
}
