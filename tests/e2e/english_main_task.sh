#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main task in English, as a user whose first language is English
# does it: types the doping with real key presses, presses Run, saves
# through File > Save ("Save As"), looks at Help > Version and closes with
# Alt+C ("&Close"). The file is kelvara-sweep's for the same inputs, byte
# for byte: only the words change with the language.
source "$(dirname "$0")/lib.sh"
E2E_SWEEP=${E2E_SWEEP:?E2E_SWEEP must name the kelvara-sweep binary}
e2e_start_display
saved="$E2E_TMP/english run.txt"

e2e_start_kelvara_in_english
e2e_type_field 40          # Edit1 has the focus at start-up
xdotool key Tab; e2e_type_field 2e16
xdotool key Tab; e2e_type_field 45
xdotool key Tab; e2e_type_field 1e11
xdotool key Tab space      # Button1, "Run"
sleep 1
e2e_choose_file 2 "Save As" "$saved"
"$E2E_SWEEP" --donor-level 40 --donor-density 2e16 --acceptor-level 45 --acceptor-density 1e11 >"$E2E_TMP/expected.txt"
cmp "$saved" "$E2E_TMP/expected.txt" || e2e_fail "the saved file is not the sweep's"

# Help > Version, the fifth menu (File, Settings, Graph, Analysis, Help),
# its second item (after How to Use).
e2e_open_menu "$KELVARA_WINDOW" 226
xdotool key Down Down Return
about=$(e2e_wait_window '^Version information$')
e2e_activate "$about"
xdotool key Return
e2e_wait_no_window '^Version information$'

e2e_activate "$KELVARA_WINDOW"
xdotool key alt+c
e2e_expect_exit 0
echo "english_main_task: passed"
