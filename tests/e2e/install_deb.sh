#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build tree, installs it the way a user
# would (apt-get install ./kelvara_<version>_amd64.deb), starts the installed
# /usr/bin/kelvara on Xvfb, closes it, and removes the package again.
#   tests/e2e/install_deb.sh [build dir]      (default: build)
# It changes the system's packages, so it is not a ctest test and runs only
# when asked, with KELVARA_TEST_DEB=1 (CI asks, inside a brand-new Debian
# root made by tests/fresh/in-fresh-debian.sh); it then needs root or
# password-less sudo. It never touches a kelvara package that was installed
# before it started.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build}")

if [ "${KELVARA_TEST_DEB:-}" != 1 ]; then
    echo "install_deb: skipped (it installs and removes the kelvara package; KELVARA_TEST_DEB=1 runs it," \
         "best inside tests/fresh/in-fresh-debian.sh)"
    exit 0
fi
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif sudo -n true 2>/dev/null; then
    sudo=(sudo -n)
else
    echo "install_deb: FAIL: KELVARA_TEST_DEB=1, but installing packages needs root or password-less sudo" >&2
    exit 1
fi
if dpkg-query -W -f='${Status}' kelvara 2>/dev/null | grep -q 'ok installed'; then
    echo "install_deb: FAIL: a kelvara package is already installed here; this test would replace and" \
         "remove it, so it stops (remove it first, or run the test in tests/fresh/in-fresh-debian.sh)" >&2
    exit 1
fi
apt_get() { DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "$@"; }

export E2E_KELVARA=/usr/bin/kelvara
source "$root/tests/e2e/lib.sh"

# lib.sh's clean-up (display, temporary folder) plus taking the package off
# again, whatever happened in between.
installed=0
deb_cleanup() {
    e2e_cleanup
    if [ "$installed" -eq 1 ]; then apt_get remove -y kelvara >/dev/null || true; fi
}
trap deb_cleanup EXIT

# apt reads the package as its own unprivileged user.
chmod 0755 "$E2E_TMP"
(cd "$build" && cpack -G DEB -B "$E2E_TMP") >"$E2E_TMP/cpack.log" 2>&1 || { cat "$E2E_TMP/cpack.log" >&2; e2e_fail "cpack failed"; }
# The version is the project's own, project(VERSION) in CMakeLists.txt.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || e2e_fail "no project version in $build/CMakeCache.txt"
deb=$E2E_TMP/kelvara_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || e2e_fail "cpack made $(ls "$E2E_TMP"/*.deb 2>/dev/null || echo nothing), not $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kelvara ] || e2e_fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || e2e_fail "Version: $(field Version)"
[ "$(field Section)" = science ] || e2e_fail "Section: $(field Section)"
depends=$(field Depends)
for package in libqt6widgets6 libqt6charts6 libqt6gui6 libqt6core6 \
               fonts-ipafont-gothic fonts-ipafont-mincho fonts-aoyagi-kouzan-t; do
    grep -q "\b$package\b" <<<"$depends" || e2e_fail "Depends lacks $package: $depends"
done

installed=1
apt_get install -y "$deb" >"$E2E_TMP/apt.log" 2>&1 || { cat "$E2E_TMP/apt.log" >&2; e2e_fail "apt-get install failed"; }
for file in /usr/bin/kelvara /usr/share/applications/org.kelvara.kelvara.desktop \
            /usr/share/icons/hicolor/48x48/apps/kelvara.png /usr/share/icons/hicolor/scalable/apps/kelvara.svg; do
    [ -e "$file" ] || e2e_fail "the package did not install $file"
done

e2e_start_display
e2e_start_kelvara
wmctrl -c Form1
e2e_expect_exit 0

apt_get remove -y kelvara >"$E2E_TMP/apt.log" 2>&1 || { cat "$E2E_TMP/apt.log" >&2; e2e_fail "apt-get remove failed"; }
installed=0
[ ! -e /usr/bin/kelvara ] || e2e_fail "/usr/bin/kelvara is still there after removing the package"
echo "install_deb: passed"
