#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# kelvara-fit as a script sees it: exit statuses 0 to 2 (3, a fit that did
# not converge, is cli_test's FitCommandStatus), the results on
# standard output and the messages on standard error, in both languages,
# and no Qt among its libraries. The data are kelvara-sweep's own
# densities (the precise rule), so the fit must give their parameters back.
#   fit_exit_codes.sh <kelvara-fit> <kelvara-sweep>
set -euo pipefail
fit=${1:?usage: fit_exit_codes.sh <kelvara-fit> <kelvara-sweep>}
sweep=${2:?usage: fit_exit_codes.sh <kelvara-fit> <kelvara-sweep>}
tmp=$(mktemp -d /tmp/kelvara-fit-cli.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export LC_ALL=C
unset LANGUAGE

status() { set +e; "$@" >"$tmp/out" 2>"$tmp/err"; echo $?; set -e; }

# T and n of a compensated sample, 40 to 400 K, with a header.
"$sweep" --donor-level 45 --donor-density 1e16 --acceptor-level 45 --acceptor-density 1e15 \
    --precise --table --temperatures 40:400:10 2>/dev/null | awk -F'\t' 'NR == 1 { print "T n" } NR > 1 { print $1, $3 }' >"$tmp/n.txt"
[ "$(wc -l <"$tmp/n.txt")" = 38 ] || fail "the data have $(wc -l <"$tmp/n.txt") lines"

[ "$(status "$fit" "$tmp/n.txt" --free E_D1,N_D1,N_A1)" = 0 ] || fail "a fit did not exit 0: $(cat "$tmp/err")"
head -n 1 "$tmp/out" | grep -q '^パラメータ  値' || fail "the table starts: $(head -n 1 "$tmp/out")"
grep -q '^E_D1  *45  ' "$tmp/out" || fail "E_D1 is not 45: $(cat "$tmp/out")"
grep -q '^N_D1  *1E16  ' "$tmp/out" || fail "N_D1 is not 1E16: $(cat "$tmp/out")"
grep -q '^N_A1  *1E15  ' "$tmp/out" || fail "N_A1 is not 1E15: $(cat "$tmp/out")"
grep -q '^kelvara-fit: 警告: E_D1 と N_A1 の相関が強すぎます' "$tmp/err" || fail "no warning of the pair: $(cat "$tmp/err")"

[ "$(status "$fit" "$tmp/n.txt" --free E_D1,N_D1,N_A1 --json)" = 0 ] || fail "--json did not exit 0"
[ "$(wc -l <"$tmp/out")" = 1 ] || fail "--json wrote $(wc -l <"$tmp/out") lines"
grep -q '^{"parameters": {"E_D1": {"value": [0-9.e+-]*, "stderr": [0-9.e+-]*, "ci95": \[[0-9.e+-]*, [0-9.e+-]*\], "unit": "meV"}, "N_D1": ' "$tmp/out" ||
    fail "the JSON object starts otherwise: $(cat "$tmp/out")"
grep -q '"chi2_reduced": [0-9.e+-]*, "points": 37, "free": 3, "correlation": \[\[1, .*\]\], "converged": true}$' "$tmp/out" ||
    fail "the JSON object ends otherwise: $(cat "$tmp/out")"

# In English: the table's headers and the messages; the numbers the same.
LANG=en_US.UTF-8 LC_ALL= status "$fit" "$tmp/n.txt" --free E_D1,N_D1,N_A1 >/dev/null
head -n 1 "$tmp/out" | grep -q '^Parameter  Value' || fail "the English table starts: $(head -n 1 "$tmp/out")"
grep -q '^E_D1  *45  ' "$tmp/out" || fail "in English E_D1 is not 45"
grep -q '^kelvara-fit: warning: E_D1 and N_A1 are too strongly correlated' "$tmp/err" ||
    fail "the English warning: $(cat "$tmp/err")"

# 1: the file cannot be read; a named pipe is not waited for.
[ "$(status "$fit" "$tmp/missing.txt" --free E_D1)" = 1 ] || fail "a missing file did not exit 1"
mkfifo "$tmp/pipe"
[ "$(status timeout 10 "$fit" "$tmp/pipe" --free E_D1)" = 1 ] || fail "a named pipe did not exit 1 at once"
[ -s "$tmp/out" ] && fail "an unreadable file wrote to standard output"

# 2: a bad option, bad data.
[ "$(status "$fit" "$tmp/n.txt" --free E_X1)" = 2 ] || fail "a bad --free did not exit 2"
[ "$(wc -l <"$tmp/err")" = 1 ] || fail "a bad --free gave $(wc -l <"$tmp/err") lines on standard error"
printf '100 1e16\n200 -3\n' >"$tmp/bad.txt"
[ "$(status "$fit" "$tmp/bad.txt" --free E_D1)" = 2 ] || fail "bad data did not exit 2"
[ "$(cat "$tmp/err")" = "kelvara-fit: $tmp/bad.txt: 2 行目: 密度 '-3' は 0 より大きくしてください" ] ||
    fail "bad data said: $(cat "$tmp/err")"
[ -s "$tmp/out" ] && fail "bad data wrote to standard output"


if ldd "$fit" | grep -i 'libQt'; then fail "kelvara-fit links Qt"; fi
echo "cli_fit_exit_codes: passed"
