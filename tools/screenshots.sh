#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X server with a window manager and
# saves what a user would see into screenshots/:
#   01-startup.png             the main window as it opens
#   02..05-<page>.png          after pressing 「実 行」 on each of the four pages
#   06-about.png               ヘルプ > バージョン, the version dialog
#   06-about-closeup.png       the same dialog, enlarged, for checking pixels
#   07..12-model-<state>.png   設定 > 詳細設定…: the stated model, Si, Ge, GaAs,
#                              カスタム with and without Varshni
#   25-model-4h-sic.png, 26-model-gan.png
#                              the same with 4H-SiC and with GaN
#   13-model-bad-value.png     the message for a field that is not a number
#   14-model-si-example.png    Si, フェルミ・ディラック, g_D = 2, g_A = 4, 精密
#   35-model-species.png       a further donor typed into ほかのドナーとアクセプタ,
#                              its density a bad one, and 詳しい列を表示 on
#   36-details.png             the data page with the further donor and the
#                              detail columns, scrolled to them
#   37-levels-species.png      グラフ > 準位を表示 on the Fermi-level chart of
#                              that model: E_D1, E_D2, E_A1 among the edges
#   38-hover-rough.png, 39-english-hover-rough.png
#                              the whole screen with the mouse on the start-up
#                              run's hollow 10 K point, its tip saying why
#   15-status-with-model.png   the window after 「実 行」 under that model
#   16..17-dialog-<open|save>-<locale>.png
#                              ファイル > 開く and 保存, the file dialogs, in a
#                              folder with a subfolder, a text file and two
#                              other files, under the locales C, de_DE.UTF-8
#                              and ja_JP.UTF-8 (Japanese in all three) and in
#                              English
#   20-english-startup.png, 21-english-electrons.png, 22-english-data.png
#                              the English window (LANGUAGE=en), as it opens
#                              and after Run
#   23-english-about.png, 24-english-model.png
#                              Help > Version and Settings > Model… in English
#   25-graph-menu.png          グラフ(G) opened with Alt+G on the electron chart
#   26-after-taking-back.png, 27-after-undo.png
#                              グラフ > 最後の実行を消す, then Ctrl+Z, on the
#                              data page
#   28-help.png                ヘルプ > 使い方 (F1)
#   29-english-graph-menu.png, 30-english-help.png
#                              the same in English
#
#   31-older-runs-<chart>.png  nine runs typed and run with the keyboard, the
#                              first far from the rest: its pale line (「ほか 1
#                              件」) where its line would be, on each chart
#   charts/<ja|en>/…           with --charts: tools/chart-shots' pictures of
#                              1, 3, 9 and 1000 runs, runs of several models,
#                              hidden runs, a loaded file, twenty runs and the
#                              keyboard on the legend, on the screen and
#                              exported, in both languages
#
#   tools/screenshots.sh [--docs] [--charts] [path/to/kelvara]
# Without a path it configures and builds build-screenshots/ first (with
# --charts, chart_shots too). With --docs it also refreshes
# docs/what-you-see.png and docs/what-you-see-en.png, the README's pictures
# (the 電子濃度 page after 「実 行」, and the same in English); look at them
# before committing them.
# Needs what scripts/setup.sh --test installs (Xvfb, openbox, xdotool,
# wmctrl, ImageMagick).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
docs=0 charts=0
while [ "${1:-}" = --docs ] || [ "${1:-}" = --charts ]; do
    [ "$1" = --docs ] && docs=1
    [ "$1" = --charts ] && charts=1
    shift
done

if [ $# -ge 1 ]; then
    E2E_KELVARA=$(realpath "$1")
    chart_shots=$(dirname "$E2E_KELVARA")/../tools/chart-shots/chart_shots
else
    # The chart pictures' program is built with the benchmarks.
    benchmarks=OFF
    [ "$charts" -eq 1 ] && benchmarks=ON
    cmake -S "$root" -B "$root/build-screenshots" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF -DKELVARA_BUILD_BENCHMARKS=$benchmarks >/dev/null
    cmake --build "$root/build-screenshots" --target kelvara
    [ "$charts" -eq 1 ] && cmake --build "$root/build-screenshots" --target chart_shots
    E2E_KELVARA=$root/build-screenshots/app/kelvara
    chart_shots=$root/build-screenshots/tools/chart-shots/chart_shots
fi
export E2E_KELVARA
source "$root/tests/e2e/lib.sh"

out=$root/screenshots
mkdir -p "$out"

# The whole screen, for a menu (a window of its own) over the main window.
shoot_screen() {
    xdotool mousemove 0 0
    sleep 0.7
    import -window root "$out/$1.png"
    echo "saved screenshots/$1.png"
}

# The window with its title bar, as the window manager framed it.
shoot() {
    xdotool mousemove 0 0 # no hover highlight or tooltip in the picture
    sleep 0.7             # let the charts finish their first paint
    import -frame -window "$1" "$out/$2.png"
    echo "saved screenshots/$2.png"
}

# Where to click, in pixels from the main window's client area: the menu
# bar (about 20 px) sits above the designed coordinates, and the tab titles
# are as wide as their text in IPAPGothic.
menu_bar=${KELVARA_MENU_BAR_HEIGHT:-20}
# The whole screen with the mouse resting at x, y of the window: a tip is
# a window of its own.
shoot_hover() {
    xdotool mousemove --window "$1" "$(($2 - 4))" "$(($3 - 4))"
    sleep 0.3
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 1.5
    import -window root "$out/$4.png"
    echo "saved screenshots/$4.png"
}
# Where the start-up run's 10 K point (the right end of the electron
# chart's line, hollow) lies after one run, a pixel inside the plot.
rough_x=764 rough_y=475

tab_y=$((menu_bar + 24 + 10))
tab_x=(309 381 461 535)
button1_x=144 button1_y=$((menu_bar + 232 + 44))

e2e_start_display
e2e_start_kelvara
shoot "$KELVARA_WINDOW" 01-startup

pages=(electrons holes fermi-level data)
for index in 0 1 2 3; do
    xdotool mousemove --window "$KELVARA_WINDOW" "${tab_x[$index]}" "$tab_y" click 1
    xdotool mousemove --window "$KELVARA_WINDOW" "$button1_x" "$button1_y" click 1
    shoot "$KELVARA_WINDOW" "0$((index + 2))-${pages[$index]}"
    if [ "$index" -eq 0 ]; then
        shoot_hover "$KELVARA_WINDOW" "$rough_x" "$rough_y" 38-hover-rough
    fi
done

if [ "$docs" -eq 1 ]; then
    mkdir -p "$root/docs"
    cp "$out/02-electrons.png" "$root/docs/what-you-see.png"
    echo "saved docs/what-you-see.png"
fi

e2e_open_menu "$KELVARA_WINDOW" "$E2E_HELP_MENU_X" # ヘルプ, after ファイル, 設定, グラフ and 解析
xdotool key Down Down Return         # バージョン, after 使い方
about=$(e2e_wait_window '^バージョン情報$')
shoot "$about" 06-about
convert "$out/06-about.png" -filter point -resize 300% "$out/06-about-closeup.png"
echo "saved screenshots/06-about-closeup.png"
xdotool key Return
e2e_wait_no_window '^バージョン情報$'

# グラフ by keyboard, over the electron chart after four runs; then the last
# run taken back and brought back, seen on the data page.
e2e_activate "$KELVARA_WINDOW"
xdotool mousemove --window "$KELVARA_WINDOW" "${tab_x[0]}" "$tab_y" click 1
xdotool key alt+g
shoot_screen 25-graph-menu
xdotool key Escape Escape
xdotool mousemove --window "$KELVARA_WINDOW" "${tab_x[3]}" "$tab_y" click 1
xdotool key alt+g
sleep 0.5
xdotool key r
shoot "$KELVARA_WINDOW" 26-after-taking-back
xdotool key ctrl+z
shoot "$KELVARA_WINDOW" 27-after-undo
xdotool key F1
help=$(e2e_wait_window '^Kelvara の使い方$')
shoot "$help" 28-help
e2e_activate "$help"
xdotool key Escape
e2e_wait_no_window '^Kelvara の使い方$'

# The model dialog. Its controls are clicked at their places in the
# client area as laid out in IPAPGothic.
open_model_dialog() {
    e2e_activate "$KELVARA_WINDOW"
    e2e_open_menu "$KELVARA_WINDOW" 88 # 設定, after ファイル
    xdotool key Down Return
    model=$(e2e_wait_window '^詳細設定$')
    e2e_activate "$model"
}
click_model() { xdotool mousemove --window "$model" "$1" "$2" click 1; sleep 0.2; }
open_model_dialog
shoot "$model" 07-model-standard
click_model 30 72
shoot "$model" 08-model-si
click_model 72 72
shoot "$model" 09-model-ge
click_model 119 72
shoot "$model" 10-model-gaas
click_model 178 72
shoot "$model" 25-model-4h-sic
click_model 243 72
shoot "$model" 26-model-gan
click_model 305 72
shoot "$model" 11-model-custom-varshni
click_model 30 129
shoot "$model" 12-model-custom-constant-gap
click_model 80 155
e2e_type_field abc
xdotool key Return
box=$(e2e_wait_window '^Kelvara$')
shoot "$box" 13-model-bad-value
xdotool key Return
e2e_wait_no_window '^Kelvara$'
e2e_activate "$model"
xdotool key Escape
e2e_wait_no_window '^詳細設定$'

open_model_dialog
click_model 30 72   # Si
click_model 30 374  # フェルミ・ディラック
click_model 90 442  # g_D
e2e_type_field 2
click_model 260 442 # g_A
e2e_type_field 4
click_model 30 752  # 精密
shoot "$model" 14-model-si-example
xdotool key Return
e2e_wait_no_window '^詳細設定$'
e2e_activate "$KELVARA_WINDOW"
xdotool mousemove --window "$KELVARA_WINDOW" "$button1_x" "$button1_y" click 1
shoot "$KELVARA_WINDOW" 15-status-with-model

# A further donor in 詳細設定…'s table, typed as a user would, a bad
# density first, and 詳しい列を表示; then the data page with both.
open_model_dialog
click_model 472 546 # ドナーを追加: its level opens for typing
xdotool type --delay 50 52.1
xdotool key Return Right
xdotool type --delay 50 -- -5e15
xdotool key Return
click_model 20 789  # 詳しい列を表示
shoot "$model" 35-model-species
click_model 320 561 # the density again
xdotool type --delay 50 5e15
xdotool key Return
click_model 405 847 # OK
e2e_wait_no_window '^詳細設定$'
e2e_activate "$KELVARA_WINDOW"
xdotool mousemove --window "$KELVARA_WINDOW" "$button1_x" "$button1_y" click 1
xdotool mousemove --window "$KELVARA_WINDOW" "${tab_x[3]}" "$tab_y" click 1
xdotool mousemove --window "$KELVARA_WINDOW" 700 300 click 1
xdotool key ctrl+Home
for _ in 1 2 3 4 5 6 7; do xdotool key Right; done
shoot "$KELVARA_WINDOW" 36-details
xdotool mousemove --window "$KELVARA_WINDOW" "${tab_x[2]}" "$tab_y" click 1
xdotool key alt+g
sleep 0.3
xdotool key l
shoot "$KELVARA_WINDOW" 37-levels-species

wmctrl -c Form1
e2e_expect_exit 0

# Nine runs with the keyboard: the first of 20 meV and 1e14 donors, the
# other eight of 80 meV and 1e18. From the ninth on, the first is one of
# the older runs, drawn pale under the others where its own line would be.
e2e_start_kelvara
for run in 0 1 2 3 4 5 6 7 8; do
    e2e_activate "$KELVARA_WINDOW"
    xdotool mousemove --window "$KELVARA_WINDOW" 196 $((menu_bar + 80)) click 1 # Edit1
    if [ "$run" -eq 0 ]; then level=20 density=1e14; else level=80 density=1e18; fi
    e2e_type_field "$level"
    xdotool key Tab
    e2e_type_field "$density"
    xdotool key Return
    sleep 0.3
done
chart_names=(n p ef)
for index in 0 1 2; do
    xdotool mousemove --window "$KELVARA_WINDOW" "${tab_x[$index]}" "$tab_y" click 1
    shoot "$KELVARA_WINDOW" "31-older-runs-${chart_names[$index]}"
done
wmctrl -c Form1
e2e_expect_exit 0

# The file dialogs in a folder of their own, in each locale.
folder=$E2E_TMP/folder
mkdir -p "$folder/測定データ"
printf '10 1 2 3\n' >"$folder/results.txt"
printf 'x' >"$folder/notes.dat"
cp "$root/icons/kelvara-16.png" "$folder/picture.png"
shoot_dialog() { # item (1 開く, 2 保存), title, picture name
    local keys=() dialog
    for _ in $(seq "$1"); do keys+=(Down); done
    e2e_activate "$KELVARA_WINDOW"
    e2e_open_menu "$KELVARA_WINDOW" 30
    xdotool key "${keys[@]}" Return
    # Under C, Qt writes the Japanese title into WM_NAME as Latin-1, where
    # xdotool cannot find it: the dialog is the program's other window.
    dialog=""
    for _ in $(seq 100); do
        dialog=$(xdotool search --onlyvisible --classname kelvara 2>/dev/null | grep -vx "$KELVARA_WINDOW" | tail -n 1 || true)
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || e2e_fail "no file dialog ($2)"
    sleep 1 # the listing comes in
    shoot "$dialog" "$3"
    e2e_activate "$dialog"
    xdotool key Escape
    for _ in $(seq 100); do xdotool search --onlyvisible --classname kelvara | grep -qx "$dialog" || break; sleep 0.1; done
}
for locale in C de_DE.UTF-8 ja_JP.UTF-8 english; do
    tag=${locale%%.*}
    if [ "$locale" = english ]; then
        pushd "$folder" >/dev/null
        e2e_start_kelvara_in_english
        popd >/dev/null
        shoot_dialog 1 "Open File" "16-dialog-open-$tag"
        shoot_dialog 2 "Save As" "17-dialog-save-$tag"
    else
        pushd "$folder" >/dev/null
        e2e_start_kelvara LC_ALL="$locale"
        popd >/dev/null
        shoot_dialog 1 "ファイルを開く" "16-dialog-open-$tag"
        shoot_dialog 2 "名前を付けて保存" "17-dialog-save-$tag"
    fi
    wmctrl -c Form1
    e2e_expect_exit 0
done

# The English window. Its tab titles are wider than the Japanese ones.
e2e_start_kelvara_in_english
shoot "$KELVARA_WINDOW" 20-english-startup
english_tab_x=(330 435 524 592)
xdotool mousemove --window "$KELVARA_WINDOW" "${english_tab_x[0]}" "$tab_y" click 1
xdotool mousemove --window "$KELVARA_WINDOW" "$button1_x" "$button1_y" click 1
shoot "$KELVARA_WINDOW" 21-english-electrons
shoot_hover "$KELVARA_WINDOW" "$rough_x" "$rough_y" 39-english-hover-rough
if [ "$docs" -eq 1 ]; then
    cp "$out/21-english-electrons.png" "$root/docs/what-you-see-en.png"
    echo "saved docs/what-you-see-en.png"
fi
xdotool mousemove --window "$KELVARA_WINDOW" "${english_tab_x[3]}" "$tab_y" click 1
shoot "$KELVARA_WINDOW" 22-english-data
e2e_open_menu "$KELVARA_WINDOW" 226 # Help, after File, Settings, Graph and Analysis
xdotool key Down Down Return         # Version, after How to Use
about=$(e2e_wait_window '^Version information$')
shoot "$about" 23-english-about
xdotool key Return
e2e_wait_no_window '^Version information$'
e2e_activate "$KELVARA_WINDOW"
e2e_open_menu "$KELVARA_WINDOW" 68 # Settings
xdotool key Down Return
model=$(e2e_wait_window '^Model$')
shoot "$model" 24-english-model
xdotool key Escape
e2e_wait_no_window '^Model$'
e2e_activate "$KELVARA_WINDOW"
xdotool mousemove --window "$KELVARA_WINDOW" "${english_tab_x[0]}" "$tab_y" click 1
xdotool key alt+g
shoot_screen 29-english-graph-menu
xdotool key Escape Escape
xdotool key F1
help=$(e2e_wait_window '^How to use Kelvara$')
shoot "$help" 30-english-help
e2e_activate "$help"
xdotool key Escape
e2e_wait_no_window '^How to use Kelvara$'
wmctrl -c Form1
e2e_expect_exit 0

# The charts' own pictures, on this display, in both languages.
if [ "$charts" -eq 1 ]; then
    for language in ja en; do
        mkdir -p "$out/charts/$language"
        if [ "$language" = en ]; then
            LANGUAGE=en LC_ALL=C.UTF-8 "$chart_shots" "$out/charts/$language" >/dev/null
        else
            "$chart_shots" "$out/charts/$language" >/dev/null
        fi
        echo "saved screenshots/charts/$language/"
    done
fi
