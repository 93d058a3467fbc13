#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window without a display it can open: one line on standard error, in
# the user's language (Japanese, or English for an English first language),
# nothing on standard output, status 1 (Qt alone aborts with 134 after a
# screenful about plugins). On a platform other than X11 the check stays
# out of the way.
#   no_display.sh <kelvara>
set -euo pipefail
kelvara=$(realpath "${1:?usage: no_display.sh <kelvara>}")
tmp=$(mktemp -d /tmp/kelvara-no-display.XXXXXX)
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$tmp" # every run in the test's own folder

# Each run starts from an empty environment plus these: the sanitizer
# build's settings pass through (scripts/sanitize.sh sets them).
keep=(PATH="$PATH" HOME="$tmp")
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!name:-}" ] && keep+=("$name=${!name}")
done

# A display number no X server here answers on.
number=4711
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
free=":$number"

# Runs kelvara in a clean environment plus the given variables (VAR=value
# ... --) and arguments; expects status 1 and exactly the line given.
refused() {
    local name=$1 line=$2 code=0
    shift 2
    local vars=()
    while [ "$1" != -- ]; do vars+=("$1"); shift; done
    shift
    env -i "${keep[@]}" "${vars[@]}" "$kelvara" "$@" >"$tmp/out" 2>"$tmp/err" || code=$?
    [ "$code" = 1 ] || fail "$name: status $code, not 1; standard error: $(cat "$tmp/err")"
    [ ! -s "$tmp/out" ] || fail "$name: wrote to standard output: $(cat "$tmp/out")"
    [ "$(cat "$tmp/err")" = "$line" ] || fail "$name: standard error is not the one line
expected: $line
got:      $(cat "$tmp/err")"
}

cannot_open() {
    echo "kelvara: ディスプレイ「$1」を開けません。DISPLAY に動いている X サーバーを設定するか、仮想 X サーバーの下で起動してください: xvfb-run -a $kelvara"
}
no_display="kelvara: ウィンドウを表示するディスプレイがありません（DISPLAY が設定されていません）。デスクトップで起動するか、仮想 X サーバーの下で起動してください: xvfb-run -a $kelvara"
cannot_open_en() {
    echo "kelvara: cannot open the display \"$1\"; set DISPLAY to a running X server, or start it under a virtual one: xvfb-run -a $kelvara"
}
no_display_en="kelvara: there is no display to show the window on (DISPLAY is not set); start it on a desktop, or under a virtual X server: xvfb-run -a $kelvara"

refused "a display nobody answers on" "$(cannot_open "$free")" DISPLAY="$free" --
refused "no DISPLAY at all" "$no_display" --
refused "an empty DISPLAY" "$no_display" DISPLAY= --
refused "QT_QPA_PLATFORM=xcb" "$(cannot_open "$free")" QT_QPA_PLATFORM=xcb DISPLAY="$free" --
refused "a name that is no display" "$(cannot_open "no display")" DISPLAY="no display" --
refused "a control character in the name" "$(cannot_open ":1?2")" DISPLAY=":1"$'\n'"2" --
refused "-display wins over DISPLAY" "$(cannot_open "$free")" DISPLAY= -- -display "$free"
refused "--display as Qt reads it" "$(cannot_open "$free")" -- --display "$free"
refused "-platform xcb" "$(cannot_open "$free")" QT_QPA_PLATFORM=offscreen DISPLAY="$free" -- -platform xcb

# The language: English for an English first language, Japanese otherwise.
refused "LANGUAGE=en" "$(cannot_open_en "$free")" LANGUAGE=en LC_ALL=C.UTF-8 DISPLAY="$free" --
refused "LANG=en_US.UTF-8, no DISPLAY" "$no_display_en" LANG=en_US.UTF-8 --
refused "LANG=de_DE.UTF-8" "$(cannot_open "$free")" LANG=de_DE.UTF-8 DISPLAY="$free" --
refused "LANGUAGE=ja:en" "$no_display" LANGUAGE=ja:en LANG=en_US.UTF-8 --

# Offscreen (by the variable or the argument) needs no display: the window
# starts and keeps running, and no line about a display appears.
started() {
    local log=$tmp/started.$1
    shift
    local vars=()
    while [ "$1" != -- ]; do vars+=("$1"); shift; done
    shift
    env -i "${keep[@]}" "${vars[@]}" "$kelvara" "$@" >"$log" 2>&1 &
    pids+=($!)
}
started 1 QT_QPA_PLATFORM=offscreen DISPLAY="$free" --
started 2 DISPLAY="$free" -- -platform offscreen
sleep 2
for k in 1 2; do
    kill -0 "${pids[$((k - 1))]}" 2>/dev/null || fail "offscreen run $k ended at once: $(cat "$tmp/started.$k")"
    ! grep -q "display" "$tmp/started.$k" || fail "offscreen run $k spoke of a display: $(cat "$tmp/started.$k")"
done
echo "app_no_display: passed"
