#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main task with the keyboard alone: type the four fields, Tab to
# 「実 行」 and press Enter, then save through the menu (Alt, Enter, Down,
# Enter), typing the file's name and pressing Enter. The name is typed into
# a folder the dialog has not listed yet, and Enter comes before the
# listing does: afterwards no completion popup may be left over the main
# window, so one click on the menu bar opens the menu.
source "$(dirname "$0")/lib.sh"
e2e_start_display
results=$E2E_TMP/results
mkdir -p "$results"
# Enough names that listing them takes a while.
(cd "$results" && for i in $(seq 3000); do : >"result-$i.txt"; done)
saved=$results/res.txt

e2e_start_kelvara
e2e_type_field 40 # Edit1 has the focus at start-up
xdotool key Tab; e2e_type_field 2e16
xdotool key Tab; e2e_type_field 45
xdotool key Tab; e2e_type_field 1e11
xdotool key Tab Return # 「実 行」
sleep 1

xdotool key alt # to the menu bar
sleep 0.3
xdotool key Return Down Return # "ファイル" > "保存"
e2e_enter_file_name "$E2E_SAVE_TITLE" "$results/res" 5 # Enter before the listing
sleep 1.5 # the folder's listing comes in

[ -f "$saved" ] || e2e_fail "nothing was saved as $saved: $(ls "$results" | grep -v '^result-' || true)"
[ "$(wc -l <"$saved")" -eq 100 ] || e2e_fail "expected 100 lines, got $(wc -l <"$saved")"
# The typed doping, not the start-up one: 40 meV donors give another 10 K line.
first=$(head -n 1 "$saved")
[ "${first%% *}" = 10 ] || e2e_fail "first line: $first"
[ "$first" != "10       1.09375       1705.25       0" ] || e2e_fail "the start-up doping was computed, not the typed one"

# One click on "ファイル" opens its menu (a popup left open would take the
# click); Down and Enter then choose "開く", whose dialog shows.
e2e_activate "$KELVARA_WINDOW"
xdotool mousemove --window "$KELVARA_WINDOW" 30 10 click 1
sleep 0.5
xdotool key Down Return
open_dialog=$(e2e_wait_window "^$E2E_OPEN_TITLE\$") || true
[ -n "$open_dialog" ] || e2e_fail "one click on the menu bar did not open the menu"
xdotool key Escape
e2e_wait_no_window "^$E2E_OPEN_TITLE\$"

wmctrl -c Form1
e2e_expect_exit 0
echo "keyboard_only: passed"
