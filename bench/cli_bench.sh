#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process timing of kelvara-sweep: one sweep written to /dev/null,
# against `true` as the floor (what starting any process costs here).
# Goal: within 2 ms of the floor, in Japanese and in English.
#   bench/cli_bench.sh [path/to/kelvara-sweep]
# Needs hyperfine (scripts/setup.sh --test installs it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sweep=${1:-$root/build/cli/kelvara-sweep}
[ $# -gt 0 ] && shift # anything after the path goes to hyperfine
[ -x "$sweep" ] || { echo "no kelvara-sweep at $sweep; build it or pass its path" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is not installed (scripts/setup.sh --test)" >&2; exit 1; }

args="--donor-level 39 --donor-density 1e16 --acceptor-level 45 --acceptor-density 1e10"
# Standard output goes to /dev/null (hyperfine's default), so the sweep
# writes its 5 kB for real.
# In English the messages come from gettext's catalogue, found and mapped
# at start-up; env is in both the floor and the sweep of that pair.
english="env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8"
hyperfine --shell=none --warmup 50 --min-runs 500 \
    --command-name floor "true" \
    --command-name sweep "$sweep $args" \
    --command-name table "$sweep $args --table" \
    --command-name "floor (env)" "$english true" \
    --command-name "sweep (English)" "$english $sweep $args" \
    "$@"
