#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine and runs every test: unit, window
# (offscreen) and end-to-end (Xvfb) tests, the sanitizer build and the
# fuzzers, and the licence check. The Debian package test builds the package
# with dpkg-buildpackage, runs lintian on it, and installs and removes it,
# so it runs only when asked with KELVARA_TEST_DEB=1 (CI does, in a
# brand-new Debian root: tests/fresh/in-fresh-debian.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# Runs one stage and says how long it took.
stage() {
    local name=$1 start=$SECONDS
    shift
    echo "== test.sh: $name"
    "$@"
    echo "== test.sh: $name took $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
}

jobs=$(nproc)
# The end-to-end tests spend most of their time waiting for the X server,
# the window manager and xdotool (each has a display of its own), so ctest
# runs four times as many tests at once as there are processors.
test_jobs=$((4 * jobs))
build_and_test() {
    # Without GoogleTest or Google Benchmark the build would leave the tests
    # out; here that is an error. Warnings are errors too.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_WERROR=ON \
        -DBUILD_TESTING=ON -DKELVARA_BUILD_BENCHMARKS=ON \
        -DCMAKE_REQUIRE_FIND_PACKAGE_GTest=ON -DCMAKE_REQUIRE_FIND_PACKAGE_benchmark=ON
    cmake --build build -j "$jobs"
    (cd build && ctest --output-on-failure -j "$test_jobs")
}

stage "set-up (scripts/setup.sh --test)" scripts/setup.sh --test
stage "format (scripts/check-format.sh)" bash scripts/check-format.sh
stage "licences (reuse lint)" reuse lint
stage "build and ctest in build/" build_and_test

# The same suite again with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, then a minute of fuzzing for each parser.
stage "sanitizer build and tests (scripts/sanitize.sh)" bash scripts/sanitize.sh
stage "fuzzing (scripts/fuzz.sh)" bash scripts/fuzz.sh

# The Debian package, built, checked by lintian, installed and started as a
# user would (it skips itself unless KELVARA_TEST_DEB=1).
stage "Debian package (tests/e2e/install_deb.sh)" bash tests/e2e/install_deb.sh build
