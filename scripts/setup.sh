#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building Kelvara needs on Debian 12, skipping what is there.
#   scripts/setup.sh          the compiler, CMake, Ninja, Qt 6 and the fonts
#   scripts/setup.sh --test   also GoogleTest, Google Benchmark, the X server,
#                             window manager and tools the end-to-end tests,
#                             fuzzers and benchmarks use, a locale with a
#                             decimal comma (de_DE.UTF-8) for the locale tests
#                             and the Japanese one (ja_JP.UTF-8) the window is
#                             checked in
# Every package is named here: a brand-new Debian 12 needs nothing else
# (tests/fresh/in-fresh-debian.sh checks that). Recommends are not
# installed, so list what the build uses even when another package usually
# brings it along.
set -euo pipefail

# Building and running the program.
build_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-charts-dev qt6-svg-dev libgl-dev
    libqt6opengl6-dev   # Qt6Charts' CMake files need Qt6OpenGL's
    fonts-ipafont-gothic fonts-ipafont-mincho fonts-aoyagi-kouzan-t
    fonts-dejavu-core   # subscripts and superscripts (mₑ, N_D⁺, F₁/₂) the IPA faces lack
    qt6-translations-l10n
    qt6-l10n-tools qt6-tools-dev   # lupdate, lrelease and qt_add_translations: the windows' English
    gettext             # msgfmt: the English messages of kelvara-sweep and the status line
    libgsl-dev          # F½ for Fermi–Dirac statistics (carriers/FermiDirac.cpp)
    libxcb1-dev         # the display check before Qt starts (app/DisplayCheck.cpp)
)

# The tests, sanitizer build, fuzzers, benchmarks and the Debian package.
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth openbox xdotool wmctrl x11-utils imagemagick
    clang-14 libclang-rt-14-dev clang-format-14 valgrind
    dpkg-dev file desktop-file-utils appstream mandoc groff-base
    locales
    hyperfine           # whole-process benchmarks (bench/*.sh)
)

# The locales the locale tests switch to.
test_locales=(de_DE.UTF-8 ja_JP.UTF-8)

packages=("${build_packages[@]}")
testing=0
if [ "${1:-}" = "--test" ]; then
    testing=1
    packages+=("${test_packages[@]}")
fi

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Listed in /etc/locale.gen so that a later locale-gen keeps them.
if [ "$testing" -eq 1 ]; then
    generate=0
    for test_locale in "${test_locales[@]}"; do
        locale -a 2>/dev/null | grep -qix "${test_locale/UTF-8/utf8}" && continue
        echo "Generating the locale $test_locale"
        generate=1
        if grep -q "^# *$test_locale UTF-8" /etc/locale.gen; then
            "${sudo[@]}" sed -i "s/^# *$test_locale UTF-8/$test_locale UTF-8/" /etc/locale.gen
        else
            echo "$test_locale UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
        fi
    done
    [ "$generate" -eq 0 ] || "${sudo[@]}" locale-gen
fi
