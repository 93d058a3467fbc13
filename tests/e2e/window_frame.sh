#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window as the window manager frames it: its outer frame is
# 837 x 600 at (182, 100) on the screen, and the inside is the frame's size
# less the window manager's own decorations, so no empty band is left below
# the tab control.
source "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_kelvara

# The frame is fitted once the window manager has told its size, a moment
# after the window first shows.
outer=""
for _ in $(seq 50); do
    outer=$(e2e_outer_geometry "$KELVARA_WINDOW")
    [ "$outer" = "182 100 837 600" ] && break
    sleep 0.1
done
[ "$outer" = "182 100 837 600" ] || e2e_fail "outer frame x y w h = $outer, expected 182 100 837 600"

# The same from the other side: the inside plus the frame extents the
# window manager publishes.
read -r left right top bottom < <(xprop -id "$KELVARA_WINDOW" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
read -r x y w h < <(xwininfo -id "$KELVARA_WINDOW" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                                       /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}')
[ "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))" = "182 100 837 600" ] ||
    e2e_fail "inside ${w}x$h at $x,$y with frame extents $left $right $top $bottom"

wmctrl -c Form1
e2e_expect_exit 0
echo "window_frame: passed"
