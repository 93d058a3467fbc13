#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and every test with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (at -O1: CMakeLists.txt) in a folder of its
# own, and runs the whole test suite there, end-to-end tests included (they
# start the instrumented program). Any report fails the run: ASan and UBSan
# stop at the first error, and LeakSanitizer fails every program that still
# leaks when it exits.
#   scripts/sanitize.sh                      build folder build-sanitize
#   SANITIZE_BUILD=my-build scripts/sanitize.sh
set -euo pipefail
cd "$(dirname "$0")/.."

build=${SANITIZE_BUILD:-build-sanitize}
jobs=$(nproc)

# The only leaks tolerated are inside system libraries (see the file); the
# settings are exported before building because the build already runs the
# test programs to list their tests.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# KELVARA_SANITIZE (CMakeLists.txt) holds the list of sanitizers. Each
# GoogleTest program runs in four processes, each with its share of the
# tests, not one process a test (KELVARA_TESTS_PER_PROGRAM,
# tests/CMakeLists.txt): the instrumented programs start slowly.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKELVARA_SANITIZE=ON -DKELVARA_BUILD_BENCHMARKS=OFF -DKELVARA_TESTS_PER_PROGRAM=ON \
    -DBUILD_TESTING=ON -DCMAKE_REQUIRE_FIND_PACKAGE_GTest=ON
cmake --build "$build" -j "$jobs"
# Four times as many tests at once as processors: the end-to-end tests
# mostly wait (scripts/test.sh).
(cd "$build" && ctest --output-on-failure -j "$((4 * jobs))" --timeout 900)
