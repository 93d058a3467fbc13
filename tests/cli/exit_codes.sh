#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# kelvara-sweep as a script sees it: exit statuses, what goes to standard
# output and what to standard error, and no Qt among its libraries.
#   exit_codes.sh <kelvara-sweep>
set -euo pipefail
sweep=$(realpath "${1:?usage: exit_codes.sh <kelvara-sweep>}")
tmp=$(mktemp -d /tmp/kelvara-cli.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
# Every run in the test's own folder.
cd "$tmp"
fail() { echo "FAIL: $*" >&2; exit 1; }
# The messages checked below are the Japanese ones (languages.sh checks
# the English).
export LC_ALL=C
unset LANGUAGE

status() { set +e; "$@" >"$tmp/out" 2>"$tmp/err"; echo $?; set -e; }
# The window's start-up inputs.
startup=(--donor-level 39 --donor-density 1e16 --acceptor-level 45 --acceptor-density 1e10)

[ "$(status "$sweep" --version)" = 0 ] || fail "--version did not exit 0"
[ "$(cat "$tmp/out")" = "Kelvara Version1.0" ] || fail "--version printed: $(cat "$tmp/out")"

[ "$(status "$sweep" "${startup[@]}")" = 0 ] ||
    fail "a sweep did not exit 0: $(cat "$tmp/err")"
[ "$(wc -l <"$tmp/out")" = 100 ] || fail "a sweep wrote $(wc -l <"$tmp/out") lines"

[ "$(status "$sweep" --donor-level 39 --donor-density abc)" = 2 ] || fail "a bad number did not exit 2"
[ -s "$tmp/out" ] && fail "a bad number wrote to standard output"
[ "$(wc -l <"$tmp/err")" = 1 ] || fail "a bad number gave $(wc -l <"$tmp/err") lines on standard error"
grep -q -- "--donor-density: 'abc'" "$tmp/err" || fail "the message does not name the option: $(cat "$tmp/err")"

# "-o -" is standard output, and "-o=" a usage error, not files named "-"
# and "=" (run in a folder of their own, where they would appear).
mkdir "$tmp/run"
cd "$tmp/run"
[ "$(status "$sweep" "${startup[@]}" -o -)" = 0 ] || fail "-o - did not exit 0: $(cat "$tmp/err")"
[ "$(wc -l <"$tmp/out")" = 100 ] || fail "-o - wrote $(wc -l <"$tmp/out") lines to standard output"
[ "$(status "$sweep" "${startup[@]}" -o=)" = 2 ] || fail "-o= did not exit 2"
[ "$(wc -l <"$tmp/err")" = 1 ] || fail "-o= gave $(wc -l <"$tmp/err") lines on standard error"
[ -z "$(ls -A)" ] || fail "the runs made files: $(ls -A)"
cd - >/dev/null

[ "$(status "$sweep" --donor-level 0 --donor-density 1e17 --acceptor-level 45 --acceptor-density 1e10)" = 0 ] ||
    fail "an unsolved temperature changed the exit status"
# A no-break space keeps the number with its unit; matched as bytes, so
# that the test does not depend on the caller's locale.
grep -qF "中性条件を満たせなかった温度: 10"$'\xc2\xa0'"K" "$tmp/err" || fail "no warning: $(cat "$tmp/err")"

# Standard output that cannot take the bytes (a full disk) is a failure.
# The full device is a node with /dev/full's numbers in the test's own
# folder, never the real one; making it needs root (as in CI), so
# elsewhere this check is skipped.
if mknod "$tmp/full" c 1 7 2>"$tmp/err" && [ -w "$tmp/full" ]; then
    set +e
    "$sweep" "${startup[@]}" >"$tmp/full" 2>"$tmp/err"
    code=$?
    set -e
    [ "$code" = 1 ] || fail "a full standard output exited $code"
else
    echo "cli_exit_codes: no device node for a full standard output here: $(cat "$tmp/err")" >&2
fi

if ldd "$sweep" | grep -i 'libQt'; then fail "kelvara-sweep links Qt"; fi
echo "cli_exit_codes: passed"
