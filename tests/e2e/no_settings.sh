#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A run keeps nothing for the next one: with HOME, XDG_CONFIG_HOME and
# XDG_CACHE_HOME in empty folders, compute, save, load and close through
# the real dialogs; the three folders are still empty afterwards.
source "$(dirname "$0")/lib.sh"
e2e_start_display # the X server and window manager keep files of their own
home=$E2E_TMP/home config=$E2E_TMP/config cache=$E2E_TMP/cache results=$E2E_TMP/results
mkdir -p "$home" "$config" "$cache" "$results"
export HOME=$home XDG_CONFIG_HOME=$config XDG_CACHE_HOME=$cache

e2e_start_kelvara
xdotool key Tab Tab Tab Tab space # from Edit1 to "実 行"
sleep 1
e2e_choose_file 2 "$E2E_SAVE_TITLE" "$results/run.txt"
[ "$(wc -l <"$results/run.txt")" -eq 100 ] || e2e_fail "the save did not write 100 lines"
e2e_choose_file 1 "$E2E_OPEN_TITLE" "$results/run.txt"
wmctrl -c Form1
e2e_expect_exit 0

left=$(find "$home" "$config" "$cache" -mindepth 1)
[ -z "$left" ] || e2e_fail "the run left files in the user's folders: $left"
echo "no_settings: passed"
