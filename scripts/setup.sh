#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building Kelvara needs on Debian 12, skipping what is there.
#   scripts/setup.sh          the build dependencies (debian/control's
#                             Build-Depends, less the tests' <!nocheck> ones,
#                             and the compiler cache) and what the program
#                             needs to run (the kelvara package's Depends and
#                             Recommends: the fonts its faces are mapped to,
#                             Qt's Japanese texts)
#   scripts/setup.sh --test   all of Build-Depends (GoogleTest, the tools
#                             that check the manual pages and metadata), the
#                             tools below that only the other tests use, and
#                             a locale with a decimal comma (de_DE.UTF-8) for
#                             the locale tests and the Japanese one
#                             (ja_JP.UTF-8) the window is checked in
# debian/control is the one list of build packages: apt-get build-dep reads
# it. A brand-new Debian 12 needs nothing else (tests/fresh/in-fresh-debian.sh
# checks that). Recommends are not installed, so list what is used even
# when another package usually brings it along.
set -euo pipefail
cd "$(dirname "$0")/.."

# What every build uses beyond Build-Depends: a compiler cache, through
# which a second build folder with the same options (scripts/run.sh's and
# the plain CMake build) reuses what the first compiled
# (cmake/BuildSpeed.cmake). Not in Build-Depends: the Debian package is
# built without it.
build_tools=(ccache)

# What the end-to-end tests, the sanitizer build, the fuzzers, the
# benchmarks and the Debian package test use beyond Build-Depends. None of
# these is in Build-Depends (packaging_setup_lists checks that).
test_packages=(
    libbenchmark-dev
    xvfb xauth openbox xdotool wmctrl x11-utils imagemagick
    dbus-daemon at-spi2-core python3-pyatspi # the window read as a screen reader reads it
    clang-14 libclang-rt-14-dev clang-format-14 valgrind
    locales
    hyperfine           # whole-process benchmarks (bench/*.sh)
    reuse               # the licence check (reuse lint)
    lintian man-db      # the Debian package test (tests/e2e/install_deb.sh)
)

# The locales the locale tests switch to: a decimal comma, and the Japanese
# one the window is checked in.
test_locales=(de_DE.UTF-8 ja_JP.UTF-8)

# The plain names in one field of the kelvara binary package's paragraph of
# debian/control, one a line: no ${substitutions}, versions, architectures
# or profiles, and the first of alternatives.
runtime_packages() {
    awk -v field="$1" '
        /^Package:/ { in_package = ($2 == "kelvara") }
        /^[^ #]/ { in_field = in_package && $1 == field ":"; sub(/^[^:]*:/, "") }
        /^#/ { next }
        in_field { print }
    ' debian/control | tr ',' '\n' | sed -E 's/\|.*//; s/[(<[].*//; s/^ +//; s/ +$//' | grep -v -e '^$' -e '^\$'
}

testing=0
profile=(-P nocheck)
if [ "${1:-}" = "--test" ]; then
    testing=1
    profile=()
fi
mapfile -t packages < <(runtime_packages Depends; runtime_packages Recommends)
packages+=("${build_tools[@]}")
if [ "$testing" -eq 1 ]; then packages+=("${test_packages[@]}"); fi

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
apt_get() { DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "$@"; }

# dpkg-checkbuilddeps (dpkg-dev, which build-essential brings) says whether
# Build-Depends is met; before the first run it is not there either.
build_deps_met=0
if command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps "${profile[@]}" 2>/dev/null; then
    build_deps_met=1
fi
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
# The package lists are fetched once: not again when apt changed them less
# than an hour ago (a second run, as CI makes one with --test after
# scripts/run.sh). apt moves the lists it fetched into their folder, which
# dates the folder.
lists_fresh() {
    [ -n "$(find /var/lib/apt/lists -maxdepth 0 -newermt '-1 hour' 2>/dev/null)" ]
}
if { [ "$build_deps_met" -eq 0 ] || [ ${#missing[@]} -gt 0 ]; } && ! lists_fresh; then
    apt_get update
fi
if [ "$build_deps_met" -eq 0 ]; then
    echo "Installing the build dependencies in debian/control${profile[*]:+ (${profile[*]})}"
    apt_get build-dep -y --no-install-recommends "${profile[@]}" ./
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt_get install -y --no-install-recommends "${missing[@]}"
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
