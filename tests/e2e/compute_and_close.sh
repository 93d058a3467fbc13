#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Types doping values with real key presses, runs the computation, and
# closes the program in each of the three ways: the window's close box,
# "閉じる(&C)" and the menu's "終わり". Each must end it with status 0.
source "$(dirname "$0")/lib.sh"
e2e_start_display

# Close box, right after a computation with typed inputs.
e2e_start_kelvara
e2e_type_field 40          # Edit1 has the focus at start-up
xdotool key Tab; e2e_type_field 2e16
xdotool key Tab; e2e_type_field 45
xdotool key Tab; e2e_type_field 1e11
xdotool key Tab space      # Button1 "実 行"
sleep 1
wmctrl -c Form1            # what the close box does
e2e_expect_exit 0

# "閉じる(&C)": Alt+C.
e2e_start_kelvara
xdotool key alt+c
e2e_expect_exit 0

# "ファイル" > "終わり": click the menu title, then the fourth item (after
# "開く", "保存" and "測定データを開く…").
e2e_start_kelvara
e2e_open_menu "$KELVARA_WINDOW" 30
xdotool key Down Down Down Down Return
e2e_expect_exit 0
echo "compute_and_close: passed"
