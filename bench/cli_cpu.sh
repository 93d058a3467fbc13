#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The CPU time (user and system) kelvara-sweep takes as a whole process,
# against a C++ program that prints one line (bench/OneLine.cpp), side by
# side in one hyperfine run: --version, and a sweep at the start-up inputs
# written to /dev/null, each in Japanese and in English (gettext's
# catalogue found and mapped), the one-line program in the same locale.
# Goal: each within 1.5x the one-line program's CPU time; the exit status is
# 1 when one is missed.
#   bench/cli_cpu.sh [build dir] [runs]     (default: build, 1000)
# Needs hyperfine (scripts/setup.sh --test).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
runs=${2:-1000}
sweep=$build/cli/kelvara-sweep
one_line=$build/bench/one_line
for program in "$sweep" "$one_line"; do
    [ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }
done
command -v hyperfine >/dev/null || { echo "hyperfine is not installed (scripts/setup.sh --test)" >&2; exit 1; }
work=$(mktemp -d /tmp/kelvara-cli-cpu.XXXXXX)
trap 'rm -rf "$work"' EXIT

args="--donor-level 39 --donor-density 1e16 --acceptor-level 45 --acceptor-density 1e10"
# The language is set for hyperfine, which passes it on: an env in front of
# each command would add its own process to both.
for language in ja_JP.UTF-8 en_US.UTF-8; do
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$language \
        hyperfine --shell=none --style none --warmup 20 --runs "$runs" --export-json "$work/$language.json" \
        --command-name "one line" "$one_line" \
        --command-name "version" "$sweep --version" \
        --command-name "sweep" "$sweep $args" >/dev/null 2>&1
done

# Each command's mean user and system time, in the order run.
cat "$work/ja_JP.UTF-8.json" "$work/en_US.UTF-8.json" | tr ',' '\n' | awk -F': ' '
    /"user"/ { user = $2 } /"system"/ { printf "%.6f\n", user + $2 }' >"$work/cpu"
mapfile -t cpu <"$work/cpu"
awk -v runs="$runs" -v a="${cpu[0]}" -v b="${cpu[1]}" -v c="${cpu[2]}" \
    -v d="${cpu[3]}" -v e="${cpu[4]}" -v f="${cpu[5]}" 'BEGIN {
    printf "CPU time (user + system), mean of %d runs each, in ms:\n", runs
    printf "  one line %6.3f   --version %6.3f (%.2fx)   sweep %6.3f (%.2fx)\n", a * 1e3, b * 1e3, b / a, c * 1e3, c / a
    printf "  English: one line %6.3f   --version %6.3f (%.2fx)   sweep %6.3f (%.2fx)\n", d * 1e3, e * 1e3, e / d, f * 1e3, f / d
    printf "  goal: each at most 1.50x the one-line program\n"
    exit !(b / a <= 1.5 && c / a <= 1.5 && e / d <= 1.5 && f / d <= 1.5)
}'
