#!/usr/bin/env bash
# Installs what building Kelvara needs on Debian 12, skipping what is there.
#   scripts/setup.sh          the compiler, CMake, Ninja, Qt 6 and the fonts
#   scripts/setup.sh --test   also the X server, window manager and tools the
#                             end-to-end tests, fuzzers and benchmarks use
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-charts-dev qt6-svg-dev libgl-dev
    fonts-ipafont-gothic fonts-ipafont-mincho fonts-aoyagi-kouzan-t
    qt6-translations-l10n
)
if [ "${1:-}" = "--test" ]; then
    packages+=(
        libgtest-dev libgmock-dev libbenchmark-dev
        xvfb xauth openbox xdotool wmctrl x11-utils imagemagick
        clang-14 libclang-rt-14-dev valgrind hyperfine
        dpkg-dev file desktop-file-utils
        hyperfine
    )
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
