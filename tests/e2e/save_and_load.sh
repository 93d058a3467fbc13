#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Computes, saves through the real file dialog, checks the file's bytes,
# restarts, loads the file through the real dialog, saves again and
# compares: what was saved comes back unchanged.
source "$(dirname "$0")/lib.sh"
e2e_start_display
first="$E2E_TMP/first run.txt"
second="$E2E_TMP/second.txt"

e2e_start_kelvara
xdotool key Tab Tab Tab Tab space   # from Edit1 to "実 行"
sleep 1
e2e_choose_file 2 "$E2E_SAVE_TITLE" "$first"
[ -f "$first" ] || e2e_fail "nothing was saved"
[ "$(wc -l <"$first")" -eq 100 ] || e2e_fail "expected 100 lines, got $(wc -l <"$first")"
[ "$(head -n 1 "$first")" = "10       1.09375       1705.25       0" ] || e2e_fail "first line: $(head -n 1 "$first")"
head -n 100 "$first" | tail -n 1 | grep -q '^1000       ' || e2e_fail "last line does not start with 1000"
LC_ALL=C grep -q '[^0-9e.+ -]' <(tr -d '\n' <"$first") && e2e_fail "unexpected characters in the file"
wmctrl -c Form1
e2e_expect_exit 0

e2e_start_kelvara
e2e_choose_file 1 "$E2E_OPEN_TITLE" "$first"
e2e_choose_file 2 "$E2E_SAVE_TITLE" "$second"
cmp "$first" "$second" || e2e_fail "the reloaded table saved differently"
wmctrl -c Form1
e2e_expect_exit 0
echo "save_and_load: passed"
