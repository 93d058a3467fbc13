#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One start-up: runs PROGRAM, waits until a window titled TITLE is mapped,
# optionally writes the process's resident memory then (kB) to RSS_FILE,
# and ends the program. bench/startup.sh times this whole script.
#   bench/window_up.sh PROGRAM TITLE [RSS_FILE]
set -euo pipefail
program=$1 title=$2 rss_file=${3:-}

# `xdotool search --sync` polls twice a second, too coarse for a start-up
# of some 100 ms. The window manager updates these root properties as it
# takes the window on and focuses it, so each look is made the moment
# something changed (and every 20 ms besides, in case a change was missed).
coproc SPY { exec xprop -root -spy _NET_CLIENT_LIST _NET_ACTIVE_WINDOW; }
spy_pid=$SPY_PID
read -r -u "${SPY[0]}" _ # the properties as they are now
"$program" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" "$spy_pid" 2>/dev/null || true' EXIT
until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    read -r -t 0.02 -u "${SPY[0]}" _ || true
done
if [ -n "$rss_file" ]; then
    sleep 0.5 # the first paint, which is part of what a user waits for
    awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" >>"$rss_file"
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
