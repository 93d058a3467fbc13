#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A measurement fitted as a user does it, with the mouse and the keyboard:
# 「ファイル」→「測定データを開く…」 through the real file dialog puts the
# points on the n chart as markers; 「解析」→「フィット…」 and Enter fit them:
# the residuals appear in the dialog, the fitted curve on the chart. Read
# from the screen: the markers' red, the residuals' and the curve's blue.
# With E2E_SHOTS set to a folder, each state is saved there as a picture
# (shot-<language>-<state>.png) to be looked at.
source "$(dirname "$0")/lib.sh"
E2E_SWEEP=${E2E_SWEEP:?E2E_SWEEP must name the kelvara-sweep binary}
e2e_start_display

if [ "$E2E_LANGUAGE" = en ]; then
    open_title="Open Measured Data" fit_title="Fit" analysis_x=175
else
    open_title="測定データを開く" fit_title="フィット" analysis_x=207
fi

# The program's own n(T) of a compensated donor, 30 to 400 K.
data="$E2E_TMP/hall sample.txt"
"$E2E_SWEEP" --donor-level 45 --donor-density 1e16 --acceptor-level 45 --acceptor-density 1e15 \
    --precise --table --temperatures 30:400:10 2>/dev/null |
    awk -F'\t' 'NR == 1 { print "T n" } NR > 1 { print $1, $3 }' >"$data"

shot() {
    [ -n "${E2E_SHOTS:-}" ] && import -window root "$E2E_SHOTS/shot-$E2E_LANGUAGE-$1.png"
    return 0
}

# Pixels of a colour (within a few per cent) in a window.
count_colour() {
    import -window "$1" png:- | convert png:- -fuzz 6% -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(mean*w*h)]' info:
}

e2e_start_kelvara
[ "$(count_colour "$KELVARA_WINDOW" 'rgb(255,0,0)')" -lt 20 ] || e2e_fail "red on the screen before any data"
e2e_open_menu "$KELVARA_WINDOW" 30
xdotool key Down Down Down Return # 開く, 保存, then 測定データを開く… past the separator
e2e_enter_file_name "$open_title" "$data"
sleep 1
shot loaded
markers=$(count_colour "$KELVARA_WINDOW" 'rgb(255,0,0)')
[ "$markers" -gt 300 ] || e2e_fail "the measured points are not on the n chart ($markers red pixels)"

e2e_open_menu "$KELVARA_WINDOW" "$analysis_x"
xdotool key Down Return
dialog=$(e2e_wait_window "^$fit_title\$")
e2e_activate "$dialog"
shot dialog
[ "$(count_colour "$dialog" 'rgb(0,114,178)')" -lt 20 ] || e2e_fail "residuals shown before the fit"
xdotool key Return # 「フィット」, the dialog's default button
residuals=0
for _ in $(seq 100); do
    residuals=$(count_colour "$dialog" 'rgb(0,114,178)')
    [ "$residuals" -gt 200 ] && break
    sleep 0.1
done
[ "$residuals" -gt 200 ] || e2e_fail "no residuals after the fit ($residuals blue pixels)"
shot fitted

# The dialog aside, the chart shows the curve over the markers.
xdotool windowmove "$dialog" 1030 0
sleep 1
shot chart
curve=$(count_colour "$KELVARA_WINDOW" 'rgb(0,114,178)')
[ "$curve" -gt 120 ] || e2e_fail "no fitted curve on the chart ($curve blue pixels)"
[ "$(count_colour "$KELVARA_WINDOW" 'rgb(255,0,0)')" -gt 300 ] || e2e_fail "the markers went with the fit"

wmctrl -c "$fit_title"
e2e_wait_no_window "^$fit_title\$"
wmctrl -c Form1
e2e_expect_exit 0
echo "fit_measurement ($E2E_LANGUAGE): passed"
