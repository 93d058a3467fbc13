#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine and runs every test: unit, window
# (offscreen) and end-to-end (Xvfb) tests, the sanitizer build, the fuzzers
# and the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --test
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

# The same suite again with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, then a minute of fuzzing for each parser.
bash scripts/sanitize.sh
bash scripts/fuzz.sh

# The Debian package, installed and started as a user would; this changes
# the system's packages, so it runs only as root or with password-less sudo
# (it says so and skips otherwise).
bash tests/e2e/install_deb.sh build
