# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared pieces of the end-to-end tests: a real X server (Xvfb), a window
# manager (openbox) so windows get frames and close boxes, and the real
# program driven with xdotool. Source this file; call e2e_start_display once.
set -euo pipefail

E2E_KELVARA=${E2E_KELVARA:?E2E_KELVARA must name the kelvara binary}
E2E_TMP=$(mktemp -d /tmp/kelvara-e2e.XXXXXX)
E2E_PIDS=()
# The test and the programs it starts work in the test's own folder: a file
# dialog opens there, and a name that is not absolute lands there.
cd "$E2E_TMP"

# A desktop session runs in a UTF-8 locale. In the C locale (no LANG, as on a
# brand-new machine or a CI runner) Qt stores the Japanese window titles in
# WM_NAME as Latin-1 text, and xdotool, which searches WM_NAME, never finds
# the dialogs. Without a UTF-8 locale, the tests run in C.UTF-8.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then export LC_ALL=C.UTF-8; fi
# The tests drive the Japanese program, whatever language the caller's
# session asks for, or the English one with E2E_LANGUAGE=en (the same test
# in the other language); a test only of the English one asks for it
# itself (e2e_start_kelvara_in_english).
unset LANGUAGE
case "${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}" in en | en_* | en.* | en@*) export LC_ALL=C.UTF-8 ;; esac
E2E_LANGUAGE=${E2E_LANGUAGE:-ja}
# The titles the tests look for, and where the help menu's title is (the
# fifth, after ファイル(F), 設定(S), グラフ(G) and 解析(A)).
if [ "$E2E_LANGUAGE" = en ]; then
    E2E_SAVE_TITLE="Save As" E2E_OPEN_TITLE="Open File" E2E_ABOUT_TITLE="Version information" E2E_HELP_MENU_X=226
    E2E_HELP_TITLE="How to use Kelvara"
else
    E2E_SAVE_TITLE="名前を付けて保存" E2E_OPEN_TITLE="ファイルを開く" E2E_ABOUT_TITLE="バージョン情報" E2E_HELP_MENU_X=270
    E2E_HELP_TITLE="Kelvara の使い方"
fi

# The virtual screen, WIDTHxHEIGHTxDEPTH.
E2E_SCREEN=${E2E_SCREEN:-1280x900x24}

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        import -window root "/tmp/kelvara-e2e-failure-$$.png" 2>/dev/null && echo "screenshot: /tmp/kelvara-e2e-failure-$$.png" >&2
    fi
    exit 1
}

e2e_start_display() {
    # -displayfd picks a free display number and tells us which.
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 "$E2E_SCREEN" -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    local number=""
    read -r -t 20 number <&"$fd" || e2e_fail "Xvfb did not start"
    export DISPLAY=":$number"
    # On a loaded machine (the sanitizer run) openbox can take a while, and
    # it has been seen to give up once; start it again rather than fail.
    local attempt pid
    for attempt in 1 2 3; do
        openbox >>"$E2E_TMP/openbox.log" 2>&1 &
        pid=$!
        E2E_PIDS+=("$pid")
        for _ in $(seq 300); do
            wmctrl -m >/dev/null 2>&1 && return 0
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$pid" 2>/dev/null || true
    done
    cat "$E2E_TMP/openbox.log" >&2
    e2e_fail "openbox did not start"
}

# A session bus of the test's own with the accessibility bus behind it, as
# a desktop session has them, for reading the program as a screen reader
# does (e2e_read_accessible). D-Bus starts the accessibility bus
# (at-spi-bus-launcher, at-spi2-registryd) when it is first asked for; their
# sockets and caches go into the test's folder, and they end with the
# session bus. The program is started after this with
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1: Qt otherwise only speaks to the bus
# once a screen reader has said it runs.
e2e_start_accessibility_bus() {
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime XDG_CACHE_HOME=$E2E_TMP/cache XDG_CONFIG_HOME=$E2E_TMP/config
    export GSETTINGS_BACKEND=memory # no dconf database of the user's
    mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME"
    dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$E2E_TMP/bus" ||
        e2e_fail "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$E2E_TMP/bus")
    export DBUS_SESSION_BUS_ADDRESS
    E2E_PIDS+=("$(sed -n 2p "$E2E_TMP/bus")")
}

# Prints what a screen reader reads of the running program's windows, one
# object a line: role, name, description, focusable and showing (0/1) and
# the extents x y width height on the screen, tab-separated
# (tests/e2e/atspi_tree.py).
# Debian's python3 has pyatspi; a python3 of one's own earlier on the PATH
# may not.
e2e_read_accessible() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_tree.py" kelvara 30 ||
        e2e_fail "the program cannot be read through AT-SPI"
}

# Starts the program (with any NAME=value given set for it alone); sets
# KELVARA_PID and KELVARA_WINDOW.
e2e_start_kelvara() {
    local language=()
    [ "$E2E_LANGUAGE" = en ] && language=(LANGUAGE=en LC_ALL=C.UTF-8)
    env "${language[@]}" "$@" "$E2E_KELVARA" >"$E2E_TMP/kelvara.log" 2>&1 &
    KELVARA_PID=$!
    KELVARA_WINDOW=$(e2e_wait_window '^Form1$')
    e2e_activate "$KELVARA_WINDOW"
}

# The program in English, as a user whose first language is English starts it.
e2e_start_kelvara_in_english() {
    e2e_start_kelvara LANGUAGE=en LC_ALL=C.UTF-8 "$@"
}

# Gives a window the input focus and waits until it has it.
e2e_activate() {
    for _ in $(seq 50); do
        xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && { sleep 0.3; return 0; }
        sleep 0.1
    done
    e2e_fail "window $1 never got the focus"
}

# Prints the id of the first visible window whose title matches the regex.
e2e_wait_window() {
    local id=""
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    e2e_fail "no window titled $1"
}

e2e_wait_no_window() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    e2e_fail "window $1 is still open"
}

# Opens a menu-bar menu by clicking its title, x pixels from the window's
# left edge, and waits until its popup is there. A popup left open (a file
# name completer, say) would eat the click, so the form's empty lower-left
# corner is clicked first to close any.
e2e_open_menu() {
    local before
    xdotool mousemove --window "$1" 100 560
    sleep 0.2
    xdotool click 1
    sleep 0.3
    before=$(xdotool search --onlyvisible --classname kelvara 2>/dev/null | wc -l)
    for _ in 1 2 3; do
        xdotool mousemove --window "$1" "$2" 10
        sleep 0.3
        xdotool click 1
        sleep 0.5
        [ "$(xdotool search --onlyvisible --classname kelvara 2>/dev/null | wc -l)" -gt "$before" ] && return 0
    done
    e2e_fail "the menu at x=$2 did not open"
}

# Chooses "ファイル" ("File") > item (1 "開く", 2 "保存") with the mouse,
# types path into the file dialog titled title and presses Enter; returns
# once the dialog is gone.
e2e_choose_file() {
    local item=$1 title=$2 path=$3 keys=()
    for _ in $(seq "$item"); do keys+=(Down); done
    e2e_activate "$KELVARA_WINDOW"
    e2e_open_menu "$KELVARA_WINDOW" 30
    xdotool key "${keys[@]}" Return
    e2e_enter_file_name "$title" "$path"
}

# Types path into the file dialog titled title, however it was opened, one
# key every delay milliseconds (default 10), and presses Enter; returns once
# the dialog is gone.
e2e_enter_file_name() {
    local title=$1 path=$2 delay=${3:-10} dialog
    dialog=$(e2e_wait_window "^$title\$")
    e2e_activate "$dialog"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay "$delay" "$path"
    xdotool key Return
    e2e_wait_no_window "^$title\$"
}

# The outer frame of a top-level window as the window manager draws it,
# "x y width height": the window manager's own window that holds it.
e2e_outer_geometry() {
    local id=$1 root parent
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    for _ in $(seq 10); do
        parent=$(xwininfo -tree -id "$id" | awk '/Parent window id:/ {print $4}')
        [ "$((parent))" -eq "$((root))" ] && break
        id=$parent
    done
    xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                              /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# Replaces the focused line edit's text.
e2e_type_field() {
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$1"
}

# Waits for the program to end and checks its exit status.
e2e_expect_exit() {
    local expected=$1 status=0
    for _ in $(seq 100); do kill -0 "$KELVARA_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$KELVARA_PID" 2>/dev/null && e2e_fail "the program did not end"
    wait "$KELVARA_PID" || status=$?
    [ "$status" -eq "$expected" ] || { cat "$E2E_TMP/kelvara.log" >&2; e2e_fail "exit status $status, expected $expected"; }
}
