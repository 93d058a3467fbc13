#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's commands as a newcomer types them on a brand-new Debian 12,
# each checked against what the README promises:
#   1. bash scripts/run.sh: installs the build packages, builds
#      build-release/app/kelvara and build-release/cli/kelvara-sweep and,
#      with no display, says where both are and how to start the window,
#      and exits with status 0; then, with a source file broken on purpose
#      (and put back), the same command fails with the compiler's error and
#      a status other than 0;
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
bash scripts/run.sh >"$log/run.out" 2>&1 || status=$?
cat "$log/run.out"
[ "$status" -eq 0 ] || fail "scripts/run.sh without a display exited with status $status, not 0"
for program in build-release/app/kelvara build-release/cli/kelvara-sweep; do
    [ -x "$program" ] || fail "scripts/run.sh did not build $program"
    grep -qF "$program" "$log/run.out" || fail "scripts/run.sh did not say where $program is"
done
grep -qF "xvfb-run -a build-release/app/kelvara" "$log/run.out" ||
    fail "scripts/run.sh did not say how to start the window without a display"
[ "$(build-release/cli/kelvara-sweep --version)" = "Kelvara Version$(sed -n 's/^project(kelvara VERSION \([^ ]*\).*/\1/p' CMakeLists.txt)" ] ||
    fail "build-release/cli/kelvara-sweep --version printed $(build-release/cli/kelvara-sweep --version)"
echo "== readme-commands: bash scripts/run.sh took $(took "$start")"

# A build that fails must fail the command: one source file gets a line the
# compiler stops at, and is put back afterwards whatever happens.
echo "== readme-commands: bash scripts/run.sh with a broken source file"
start=$SECONDS
broken=app/main.cpp
cp "$broken" "$log/main.cpp"
trap 'cp "$log/main.cpp" "$broken"' EXIT
echo '#error broken on purpose by tests/fresh/readme-commands.sh' >>"$broken"
status=0
bash scripts/run.sh >"$log/broken.out" 2>&1 || status=$?
cp "$log/main.cpp" "$broken"
trap - EXIT
[ "$status" -ne 0 ] || { cat "$log/broken.out" >&2; fail "scripts/run.sh exited with status 0 after a failed build"; }
grep -qF "broken on purpose" "$log/broken.out" ||
    { cat "$log/broken.out" >&2; fail "scripts/run.sh failed (status $status) before the compiler reached the broken file"; }
if grep -q "^Built the window" "$log/broken.out"; then fail "scripts/run.sh said it built the programs after a failed build"; fi
git diff --quiet -- "$broken" || fail "$broken was not put back"
echo "== readme-commands: the failed build exited with status $status and took $(took "$start")"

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
