#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialogs on a screen of the given size and Qt scale factor: 設定 >
# 詳細設定…, ヘルプ > バージョン, ヘルプ > 使い方 (F1) and the message about a
# field too long to be a number each lie whole on the screen, title bar
# included. The model
# dialog's OK, キャンセル and 標準に戻す are where AT-SPI says, on the
# screen, and a click there works: キャンセル closes it, OK too.
#   dialogs_fit_screen.sh WIDTHxHEIGHT SCALE
source "$(dirname "$0")/lib.sh"
size=${1:?usage: dialogs_fit_screen.sh WIDTHxHEIGHT SCALE}
scale=${2:?usage: dialogs_fit_screen.sh WIDTHxHEIGHT SCALE}
E2E_SCREEN=${size}x24
screen_w=${size%x*} screen_h=${size#*x}
if [ "$E2E_LANGUAGE" = en ]; then
    model_title="Model" buttons=("OK" "Cancel" "Reset to Standard")
else
    model_title="詳細設定" buttons=("OK" "キャンセル" "標準に戻す")
fi
e2e_start_display
e2e_start_accessibility_bus
e2e_start_kelvara QT_SCALE_FACTOR="$scale" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

on_screen() { [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le "$screen_w" ] && [ $(($2 + $4)) -le "$screen_h" ]; }

# Waits until the window's outer frame lies on the screen (the window
# manager places and frames it a moment after it shows); prints it.
expect_frame_on_screen() {
    local outer="" x y w h
    for _ in $(seq 50); do
        outer=$(e2e_outer_geometry "$1")
        read -r x y w h <<<"$outer"
        on_screen "$x" "$y" "$w" "$h" && { echo "$outer"; return 0; }
        sleep 0.1
    done
    e2e_fail "$2: outer frame x y w h = $outer on a $size screen at scale $scale"
}
expect_frame_on_screen "$KELVARA_WINDOW" "the main window" >/dev/null

# 設定 > 詳細設定… with the keyboard: the menu bar, the second menu, its
# first item.
open_model_dialog() {
    e2e_activate "$KELVARA_WINDOW"
    xdotool key alt
    sleep 0.3
    xdotool key Right Return Return
    MODEL_DIALOG=$(e2e_wait_window "^$model_title\$")
}

# From Qt's pixels to the screen's: Qt's AT-SPI bridge gives extents in
# the former, which QT_SCALE_FACTOR makes larger on the screen.
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# The middle of a push button as AT-SPI places it on the screen, checked to
# lie on the screen and inside the dialog's frame.
button_middle() {
    local line x y w h
    line=$(awk -F'\t' -v name="$1" '$1 == "push button" && $2 == name && $5 == 1' "$E2E_TMP/tree.tsv" | head -n 1)
    [ -n "$line" ] || e2e_fail "no button '$1' is showing; the buttons: $(awk -F'\t' '$1 == "push button" { printf "[%s %s] ", $2, $5 }' "$E2E_TMP/tree.tsv")"
    read -r x y w h < <(cut -f6-9 <<<"$line")
    x=$(px "$x") y=$(px "$y") w=$(px "$w") h=$(px "$h")
    on_screen "$x" "$y" "$w" "$h" || e2e_fail "button '$1' at $x,$y ${w}x$h is off the $size screen"
    [ "$x" -ge "$dx" ] && [ "$y" -ge "$dy" ] && [ $((x + w)) -le $((dx + dw)) ] && [ $((y + h)) -le $((dy + dh)) ] ||
        e2e_fail "button '$1' at $x,$y ${w}x$h is outside the dialog at $dx,$dy ${dw}x$dh"
    echo "$((x + w / 2)) $((y + h / 2))"
}

open_model_dialog
read -r dx dy dw dh < <(expect_frame_on_screen "$MODEL_DIALOG" "the model dialog")
sleep 0.5
e2e_read_accessible >"$E2E_TMP/tree.tsv"
for button in "${buttons[@]}"; do button_middle "$button" >/dev/null; done
read -r cx cy < <(button_middle "${buttons[1]}")
xdotool mousemove "$cx" "$cy" click 1
e2e_wait_no_window "^$model_title\$"

open_model_dialog
read -r dx dy dw dh < <(expect_frame_on_screen "$MODEL_DIALOG" "the model dialog, opened again")
sleep 0.5
e2e_read_accessible >"$E2E_TMP/tree.tsv"
read -r ox oy < <(button_middle OK)
xdotool mousemove "$ox" "$oy" click 1
e2e_wait_no_window "^$model_title\$"

# ヘルプ(H) > バージョン(V), by their key letters.
e2e_activate "$KELVARA_WINDOW"
xdotool key alt+h
sleep 0.5
xdotool key v
about=$(e2e_wait_window "^$E2E_ABOUT_TITLE\$")
expect_frame_on_screen "$about" "the version dialog" >/dev/null
xdotool key Return
e2e_wait_no_window "^$E2E_ABOUT_TITLE\$"

# F1: 使い方, beside the window; Escape puts it away.
e2e_activate "$KELVARA_WINDOW"
xdotool key F1
help=$(e2e_wait_window "^$E2E_HELP_TITLE\$")
expect_frame_on_screen "$help" "the help page" >/dev/null
e2e_activate "$help"
xdotool key Escape
e2e_wait_no_window "^$E2E_HELP_TITLE\$"

# A field too long to be a number: the message quotes its beginning, and
# the box lies on the screen too.
e2e_activate "$KELVARA_WINDOW"
# Edit1 is laid out at (168, 72) 57 x 20 below a menu bar of about 20 pixels.
xdotool mousemove --window "$KELVARA_WINDOW" "$(px 196)" "$(px $((20 + 82)))" click 1
e2e_type_field 39
xdotool type --delay 1 "$(printf 'x%.0s' $(seq 700))"
xdotool key Return
box=$(e2e_wait_window '^Kelvara$')
expect_frame_on_screen "$box" "the message box" >/dev/null
xdotool key Return
e2e_wait_no_window '^Kelvara$'

wmctrl -c Form1
e2e_expect_exit 0
echo "dialogs_fit_screen $size at scale $scale ($E2E_LANGUAGE): passed"
