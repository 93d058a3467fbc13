#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# kelvara-sweep in English and in Japanese: standard output is the same
# bytes in both (the result file, the table's texts), and only the
# messages on standard error change language, as the environment asks.
#   languages.sh <kelvara-sweep>
set -euo pipefail
sweep=$(realpath "${1:?usage: languages.sh <kelvara-sweep>}")
tmp=$(mktemp -d /tmp/kelvara-cli-languages.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" # every run in the test's own folder
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the sweep with exactly the given locale variables; out and err
# files are named after tag.
run() {
    local tag=$1; shift
    local vars=("$@") args=()
    while [ "${vars[-1]}" != -- ]; do args=("${vars[-1]}" "${args[@]}"); unset 'vars[-1]'; done
    unset 'vars[-1]'
    set +e
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${vars[@]}" "$sweep" "${args[@]}" >"$tmp/$tag.out" 2>"$tmp/$tag.err"
    echo $? >"$tmp/$tag.status"
    set -e
}

english=(LANG=en_US.UTF-8)
japanese=(LANG=C)
# Unsolved temperatures at the cold end: a warning on standard error.
inputs=(--donor-level 0 --donor-density 1e17 --acceptor-level 45 --acceptor-density 1e10)

for mode in file table; do
    extra=()
    [ "$mode" = table ] && extra=(--table)
    run "en-$mode" "${english[@]}" -- "${inputs[@]}" "${extra[@]}"
    run "ja-$mode" "${japanese[@]}" -- "${inputs[@]}" "${extra[@]}"
    cmp "$tmp/en-$mode.out" "$tmp/ja-$mode.out" || fail "standard output ($mode) differs between the languages"
    [ "$(cat "$tmp/en-$mode.status") $(cat "$tmp/ja-$mode.status")" = "0 0" ] || fail "$mode: exit statuses differ"
done
# The table's headers are the same Japanese bytes in both: other programs read them.
head -n 1 "$tmp/en-table.out" | grep -qF "温度 T [K]" || fail "the table's headers changed: $(head -n 1 "$tmp/en-table.out")"

# Columns chosen with --columns are labelled in the user's language; the
# numbers below them are the same bytes.
run en-columns "${english[@]}" -- "${inputs[@]}" --table --columns T,ND+
run ja-columns "${japanese[@]}" -- "${inputs[@]}" --table --columns T,ND+
[ "$(head -n 1 "$tmp/en-columns.out")" = "Temp. T [K]"$'\t'"Ionised donor density N_D+(T) [cm^-3]" ] ||
    fail "English column headers: $(head -n 1 "$tmp/en-columns.out")"
[ "$(head -n 1 "$tmp/ja-columns.out")" = "温度 T [K]"$'\t'"イオン化ドナー濃度 N_D+(T) [cm^-3]" ] ||
    fail "Japanese column headers: $(head -n 1 "$tmp/ja-columns.out")"
cmp <(tail -n +2 "$tmp/en-columns.out") <(tail -n +2 "$tmp/ja-columns.out") || fail "the columns' numbers differ between the languages"

grep -qF "kelvara-sweep: warning: Temperatures where charge neutrality was not met: 10"$'\xc2\xa0'"K" "$tmp/en-file.err" ||
    fail "no English warning: $(cat "$tmp/en-file.err")"
grep -qF "kelvara-sweep: 警告: 中性条件を満たせなかった温度: 10"$'\xc2\xa0'"K" "$tmp/ja-file.err" ||
    fail "no Japanese warning: $(cat "$tmp/ja-file.err")"

# A bad option, in each case of the language choice: the message's words
# tell the language.
bad=(--donor-level 39 --donor-density abc)
english_message="kelvara-sweep: --donor-density: 'abc' is not a valid floating point number"
japanese_message="kelvara-sweep: --donor-density: 'abc' は浮動小数点数ではありません"
while read -r expected vars; do
    read -r -a assignments <<<"$vars"
    run bad "${assignments[@]}" -- "${bad[@]}"
    [ "$(cat "$tmp/bad.status")" = 2 ] || fail "$vars: exit status $(cat "$tmp/bad.status")"
    [ -s "$tmp/bad.out" ] && fail "$vars: wrote to standard output"
    if [ "$expected" = en ]; then want=$english_message; else want=$japanese_message; fi
    [ "$(cat "$tmp/bad.err")" = "$want" ] || fail "$vars: expected $expected, got: $(cat "$tmp/bad.err")"
done <<'CASES'
en LANG=en_US.UTF-8
en LANG=en_GB.UTF-8 LC_ALL=en_US.UTF-8
en LC_MESSAGES=en_US.UTF-8 LANG=ja_JP.UTF-8
en LANGUAGE=en:ja LANG=ja_JP.UTF-8
en LANGUAGE=en LANG=C.UTF-8
ja LANG=ja_JP.UTF-8
ja LANG=C
ja LANG=POSIX
ja LANGUAGE=en LANG=C
ja LANGUAGE=ja:en LANG=en_US.UTF-8
ja LANGUAGE=de LANG=en_US.UTF-8
ja LC_ALL=de_DE.UTF-8 LANG=en_US.UTF-8
ja LANGUAGE=en LC_ALL=POSIX LANG=en_US.UTF-8
CASES

# The help is a message too: English words in English.
run help LANG=en_US.UTF-8 -- --help
grep -q "^Usage: kelvara-sweep --donor-level" "$tmp/help.out" || fail "no English help: $(head -n 2 "$tmp/help.out")"
if LC_ALL=C.UTF-8 grep -qP '[\p{Han}\p{Hiragana}\p{Katakana}]' "$tmp/help.out"; then
    fail "Japanese left in the English help: $(LC_ALL=C.UTF-8 grep -P '[\p{Han}\p{Hiragana}\p{Katakana}]' "$tmp/help.out")"
fi
echo "cli_languages: passed"
