#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Kelvara and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVARA_BUILD_TESTS=OFF -DKELVARA_BUILD_BENCHMARKS=OFF
cmake --build build --target kelvara

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'MSG'
Built build/app/kelvara, but there is no display to show its window on.
On a machine without a desktop, start it under a virtual X server:
    sudo apt-get install -y xvfb && xvfb-run -a build/app/kelvara
MSG
    exit 1
fi
exec build/app/kelvara
