#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menus by keyboard alone, as the X server delivers the keys: with the
# focus in a field, Alt+S opens 設定 and types nothing into it; Alt+G opens
# グラフ, whose R (最後の実行を消す) takes the run back, so that 保存
# writes the start-up table (nothing); Ctrl+Z in the field brings the run
# back, and 保存 writes its 100 lines again.
source "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_kelvara

# Edit1 has the focus at start-up. A letter typed into it would make the
# run fail with a message box.
xdotool key alt+s
sleep 0.5
xdotool key Escape Escape # the menu, then the menu bar
sleep 0.3
xdotool key Return # 「実 行」 from the field
sleep 1
xdotool search --onlyvisible --name '^Kelvara$' >/dev/null 2>&1 &&
    e2e_fail "a message box came up: Alt+S typed into the field"

save_as() {
    e2e_activate "$KELVARA_WINDOW"
    xdotool key ctrl+s
    e2e_enter_file_name "$E2E_SAVE_TITLE" "$1"
    sleep 0.5
}
save_as "$E2E_TMP/one-run.txt"
[ "$(wc -l <"$E2E_TMP/one-run.txt")" -eq 100 ] || e2e_fail "the run was not in the table"

e2e_activate "$KELVARA_WINDOW"
xdotool key alt+g
sleep 0.5
xdotool key r # 最後の実行を消す(R)
sleep 1
save_as "$E2E_TMP/taken-back.txt"
[ -f "$E2E_TMP/taken-back.txt" ] && [ ! -s "$E2E_TMP/taken-back.txt" ] ||
    e2e_fail "after taking the run back the table was not the start-up one: $(wc -c <"$E2E_TMP/taken-back.txt") bytes"

e2e_activate "$KELVARA_WINDOW"
xdotool key ctrl+z
sleep 1
save_as "$E2E_TMP/undone.txt"
cmp "$E2E_TMP/undone.txt" "$E2E_TMP/one-run.txt" || e2e_fail "Ctrl+Z did not bring the run's table back"

wmctrl -c Form1
e2e_expect_exit 0
echo "menu_keys: passed"
