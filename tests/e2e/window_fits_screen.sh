#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window on a screen of the given size and Qt scale factor: its
# whole outer frame, title bar included, lies on the screen (at the stated
# 837 x 600 at (182, 100) where that fits), and 「実 行」 can be reached
# and pressed: the file saved afterwards is kelvara-sweep's for the
# start-up inputs.
#   window_fits_screen.sh WIDTHxHEIGHT SCALE
source "$(dirname "$0")/lib.sh"
size=${1:?usage: window_fits_screen.sh WIDTHxHEIGHT SCALE}
scale=${2:?usage: window_fits_screen.sh WIDTHxHEIGHT SCALE}
E2E_SWEEP=${E2E_SWEEP:?E2E_SWEEP must name the kelvara-sweep binary}
E2E_SCREEN=${size}x24
screen_w=${size%x*} screen_h=${size#*x}
e2e_start_display
e2e_start_kelvara QT_SCALE_FACTOR="$scale"

on_screen() { [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le "$screen_w" ] && [ $(($2 + $4)) -le "$screen_h" ]; }

# The frame is fitted once the window manager has told its size, a moment
# after the window first shows.
outer=""
for _ in $(seq 50); do
    outer=$(e2e_outer_geometry "$KELVARA_WINDOW")
    read -r x y w h <<<"$outer"
    if [ "$size $scale" = "1280x900 1" ]; then
        [ "$outer" = "182 100 837 600" ] && break
    elif on_screen "$x" "$y" "$w" "$h"; then
        break
    fi
    sleep 0.1
done
read -r x y w h <<<"$outer"
on_screen "$x" "$y" "$w" "$h" || e2e_fail "outer frame x y w h = $outer on a ${size} screen"
if [ "$size $scale" = "1280x900 1" ]; then
    [ "$outer" = "182 100 837 600" ] || e2e_fail "outer frame x y w h = $outer, expected 182 100 837 600"
fi

# The same from the other side: the inside plus the frame extents the
# window manager publishes (the title bar is the top extent).
read -r left right top bottom < <(xprop -id "$KELVARA_WINDOW" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
read -r ix iy iw ih < <(xwininfo -id "$KELVARA_WINDOW" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                                        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}')
[ "$top" -gt 0 ] || e2e_fail "no title bar: frame extents $left $right $top $bottom"
on_screen $((ix - left)) $((iy - top)) $((iw + left + right)) $((ih + top + bottom)) ||
    e2e_fail "inside ${iw}x$ih at $ix,$iy with frame extents $left $right $top $bottom lies off the screen"

# 「実 行」 is laid out at (48, 232) 193 x 89 below a menu bar of about 20
# pixels: its middle, in the screen's pixels.
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }'; }
button_x=$(px 144) button_y=$(px $((20 + 276)))
[ "$button_x" -lt "$iw" ] && [ "$button_y" -lt "$ih" ] || e2e_fail "「実 行」 at $button_x,$button_y is outside the ${iw}x$ih window"
xdotool mousemove --window "$KELVARA_WINDOW" "$button_x" "$button_y" click 1
sleep 1

# ファイル > 保存, the menu's title clicked near the window's top left.
saved="$E2E_TMP/after run.txt"
xdotool mousemove --window "$KELVARA_WINDOW" "$(px 20)" "$(px 10)" click 1
sleep 0.5
xdotool key Down Down Return
e2e_enter_file_name "$E2E_SAVE_TITLE" "$saved"
"$E2E_SWEEP" --donor-level 39 --donor-density 1e16 --acceptor-level 45 --acceptor-density 1e10 >"$E2E_TMP/expected.txt"
cmp "$saved" "$E2E_TMP/expected.txt" || e2e_fail "the file saved after pressing 「実 行」 is not the sweep's"

wmctrl -c Form1
e2e_expect_exit 0
echo "window_fits_screen $size at scale $scale: passed"
