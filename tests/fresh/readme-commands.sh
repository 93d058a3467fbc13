#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's commands as a newcomer types them on a brand-new Debian 12,
# each checked against what the README promises:
#   1. bash scripts/run.sh: installs the build packages, builds
#      build-release/app/kelvara and, with no display, says how to start it
#      and exits with status 1;
#   2. the plain CMake line, with only those packages installed: builds
#      build/app/kelvara and says that the tests and benchmarks are skipped;
#   3. bash scripts/test.sh, with CI=1 (a missing decimal-comma locale fails
#      the locale tests) and KELVARA_TEST_DEB=1 (the Debian package is
#      installed, started and removed).
# It installs and removes packages, so it runs only in the root that
# tests/fresh/in-fresh-debian.sh makes; .ci/run does that:
#   tests/fresh/in-fresh-debian.sh 'bash tests/fresh/readme-commands.sh'
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ "${KELVARA_FRESH_ROOT:-}" != 1 ]; then
    echo "readme-commands: run this through tests/fresh/in-fresh-debian.sh (it installs and removes packages)" >&2
    exit 2
fi

fail() { echo "readme-commands: FAIL: $*" >&2; exit 1; }
took() { echo "$(((SECONDS - $1) / 60)) min $(((SECONDS - $1) % 60)) s"; }
log=$(mktemp -d /tmp/readme-commands.XXXXXX)

echo "== readme-commands: bash scripts/run.sh"
start=$SECONDS
status=0
bash scripts/run.sh 2>"$log/run.err" || status=$?
cat "$log/run.err" >&2
[ "$status" -eq 1 ] || fail "scripts/run.sh without a display exited with status $status, not 1"
[ -x build-release/app/kelvara ] || fail "scripts/run.sh did not build build-release/app/kelvara"
grep -q "there is no display" "$log/run.err" &&
    grep -qF "xvfb-run -a build-release/app/kelvara" "$log/run.err" ||
    fail "scripts/run.sh did not say how to start the program without a display"
echo "== readme-commands: bash scripts/run.sh took $(took "$start")"

echo "== readme-commands: cmake -S . -B build -G Ninja && cmake --build build"
start=$SECONDS
cmake -S . -B build -G Ninja | tee "$log/configure.out" && cmake --build build
[ -x build/app/kelvara ] || fail "the plain CMake build did not make build/app/kelvara"
for what in tests benchmarks; do
    grep -q "the $what are skipped" "$log/configure.out" ||
        fail "with only scripts/setup.sh's packages, CMake did not say that the $what are skipped"
done
echo "== readme-commands: the plain CMake build took $(took "$start")"

echo "== readme-commands: bash scripts/test.sh"
start=$SECONDS
CI=1 KELVARA_TEST_DEB=1 bash scripts/test.sh
echo "== readme-commands: bash scripts/test.sh took $(took "$start")"
rm -rf "$log"
