#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against a bare window of the same shape
# (bench/BareWindow.cpp), side by side in one run on Xvfb + openbox: the
# time from exec to the mapped window (hyperfine, median) and the resident
# memory once the window is up (median). Rounds alternate the two programs
# so that a change in the machine's load falls on both alike.
#   bench/startup.sh [build dir] [rounds]     (default: build, 5)
# Needs hyperfine, Xvfb, openbox and xdotool (scripts/setup.sh --test).
# Goals: at most 1.2x the bare window's time and 1.15x its memory; the exit
# status is 1 when either is missed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
rounds=${2:-5}
runs_per_round=3

export E2E_KELVARA=$build/app/kelvara
bare=$build/bench/bare_window
[ -x "$bare" ] || { echo "no $bare: build the bare_window target first" >&2; exit 1; }
source "$root/tests/e2e/lib.sh"
e2e_start_display

up=$root/bench/window_up.sh
kelvara_cmd="bash $up $E2E_KELVARA Form1"
bare_cmd="bash $up $bare BareWindow"

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

for round in $(seq "$rounds"); do
    hyperfine --style none --warmup 1 --runs "$runs_per_round" \
        --export-csv "$E2E_TMP/round-$round.csv" -n bare "$bare_cmd" -n kelvara "$kelvara_cmd" \
        >/dev/null 2>>"$E2E_TMP/hyperfine.log"
    # CSV: command,mean,stddev,median,... in seconds.
    awk -F, -v dir="$E2E_TMP" 'NR > 1 {print $4 * 1000 >>(dir "/time-" $1)}' "$E2E_TMP/round-$round.csv"
    bash "$up" "$bare" BareWindow "$E2E_TMP/rss-bare"
    bash "$up" "$E2E_KELVARA" Form1 "$E2E_TMP/rss-kelvara"
done

bare_ms=$(median <"$E2E_TMP/time-bare")
kelvara_ms=$(median <"$E2E_TMP/time-kelvara")
bare_kb=$(median <"$E2E_TMP/rss-bare")
kelvara_kb=$(median <"$E2E_TMP/rss-kelvara")
awk -v bt="$bare_ms" -v kt="$kelvara_ms" -v bm="$bare_kb" -v km="$kelvara_kb" -v n=$((rounds * runs_per_round)) 'BEGIN {
    printf "start-up to the mapped window, median of %d runs each (ms):\n", n
    printf "  bare window %7.1f   kelvara %7.1f   ratio %.2f (goal <= 1.20)\n", bt, kt, kt / bt
    printf "resident memory with the window up, median (MB):\n"
    printf "  bare window %7.1f   kelvara %7.1f   ratio %.2f (goal <= 1.15)\n", bm / 1024, km / 1024, km / bm
    exit !(kt / bt <= 1.2 && km / bm <= 1.15)
}'
