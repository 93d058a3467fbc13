#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine, builds Kelvara and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKELVARA_BUILD_BENCHMARKS=OFF
cmake --build build-release --target kelvara

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo "; fi
    cat >&2 <<MSG
Built build-release/app/kelvara, but there is no display to show its window on.
On a machine without a desktop, start it under a virtual X server:
    ${sudo}apt-get install -y xvfb && xvfb-run -a build-release/app/kelvara
MSG
    exit 1
fi
exec build-release/app/kelvara
