#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine, builds Kelvara's two programs, the
# window (build-release/app/kelvara) and the command line
# (build-release/cli/kelvara-sweep), and starts the window. Without a
# display it says where both are and how to start the window, and exits 0;
# a failed set-up or build exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."

window=build-release/app/kelvara
sweep=build-release/cli/kelvara-sweep

scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKELVARA_BUILD_BENCHMARKS=OFF
cmake --build build-release --target kelvara kelvara-sweep

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo "; fi
    cat <<MSG
Built the window, $window, and the command line, $sweep
($sweep --help lists its options).
There is no display here to show the window on. On a machine without a
desktop, start it under a virtual X server:
    ${sudo}apt-get install -y xvfb && xvfb-run -a $window
MSG
    exit 0
fi
exec "$window"
