#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens ヘルプ > バージョン with the mouse and keyboard, checks the version
# dialog as the window manager sees it (size, fixed size, icon, position),
# puts it away with Enter and then with its close box, and finally closes
# the main window: the program must end with status 0.
source "$(dirname "$0")/lib.sh"
e2e_start_display

ABOUT_TITLE="^$E2E_ABOUT_TITLE\$"

# Client-area geometry and frame extents, as "x y width height left right top bottom".
window_box() {
    local info extents
    info=$(xwininfo -id "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
    echo "$(awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                 /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}' <<<"$info") ${extents:-0 0 0 0}"
}

# grep reads all of xprop's output: -q would stop early, and the broken
# pipe would fail the pipeline.
has_icon() {
    xprop -id "$1" _NET_WM_ICON | grep 'Icon (16 x 16)' >/dev/null
}

# The designed client size, and the frame's centre on the screen's centre
# (compared doubled, to stay in integers). The first opening guesses its
# frame from the main window's, so a few pixels are allowed.
expect_fixed_and_centred() {
    local x y w h left right top bottom screen_w screen_h dx dy
    read -r x y w h left right top bottom < <(window_box "$1")
    [ "$w" -eq 298 ] && [ "$h" -eq 213 ] || e2e_fail "client area ${w}x${h}, expected 298x213"
    read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}')
    dx=$(( (x - left) * 2 + left + w + right - screen_w ))
    dy=$(( (y - top) * 2 + top + h + bottom - screen_h ))
    [ "${dx#-}" -le 12 ] && [ "${dy#-}" -le 12 ] ||
        e2e_fail "dialog frame not centred on the screen: client at $x,$y (doubled offsets $dx,$dy)"
}

open_about() {
    e2e_activate "$KELVARA_WINDOW"
    e2e_open_menu "$KELVARA_WINDOW" "$E2E_HELP_MENU_X" # "ヘルプ", after "ファイル", "設定", "グラフ" and "解析"
    xdotool key Down Down Return         # its second item, "バージョン" (after "使い方")
    ABOUT_WINDOW=$(e2e_wait_window "$ABOUT_TITLE")
}

e2e_start_kelvara
has_icon "$KELVARA_WINDOW" || e2e_fail "the main window has no icon"

# Out of the middle first, so a dialog centred on its parent would show.
xdotool windowmove --sync "$KELVARA_WINDOW" 0 0 || true
sleep 0.3

open_about
has_icon "$ABOUT_WINDOW" || e2e_fail "the version dialog has no icon"
actions=$(xprop -id "$ABOUT_WINDOW" _NET_WM_ALLOWED_ACTIONS)
grep -q _NET_WM_ACTION_RESIZE <<<"$actions" && e2e_fail "the version dialog can be resized: $actions"
grep -q _NET_WM_ACTION_MAXIMIZE <<<"$actions" && e2e_fail "the version dialog can be maximised: $actions"

expect_fixed_and_centred "$ABOUT_WINDOW"

e2e_activate "$ABOUT_WINDOW"
xdotool key Return
e2e_wait_no_window "$ABOUT_TITLE"

# Again, and away with the close box this time; it must come back the same.
open_about
expect_fixed_and_centred "$ABOUT_WINDOW"
wmctrl -i -c "$ABOUT_WINDOW"
e2e_wait_no_window "$ABOUT_TITLE"

# The main window is still there and still answers.
xdotool search --onlyvisible --name '^Form1$' >/dev/null || e2e_fail "the main window went away"
wmctrl -c Form1
e2e_expect_exit 0
echo "about_dialog: passed"
