#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package from start to end: dpkg-buildpackage -us -uc -b on a
# copy of the source (debian/), lintian on the .deb (no error or warning;
# everything it says is printed), then the package installed the way a user
# would (apt-get install ./kelvara_<version>_<arch>.deb), the installed
# window started on Xvfb and closed, the installed kelvara-sweep run against
# the build tree's, the manual pages opened in both languages with man, and
# the package removed again.
#   tests/e2e/install_deb.sh [build dir]      (default: build)
# The build dir gives the project's version and the reference
# kelvara-sweep. The package is built with nocheck: ctest has run the same
# tests in the build dir already.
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

# The version is the project's own, project(VERSION) in CMakeLists.txt;
# debian/changelog must agree (packaging_metadata checks that too).
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || e2e_fail "no project version in $build/CMakeCache.txt"
arch=$(dpkg --print-architecture)

# dpkg-buildpackage writes the .deb (and .buildinfo, .changes) into the
# parent of the source: a copy of the checked-in files in the test's own
# folder, so that nothing lands beside the checkout. apt reads the package
# as its own unprivileged user, hence the folder's mode.
chmod 0755 "$E2E_TMP"
source=$E2E_TMP/src/kelvara-$version
mkdir -p "$source"
(cd "$root" && git ls-files -z | while IFS= read -r -d '' file; do
    [ -e "$file" ] && printf '%s\0' "$file"
done | tar --null -T - -cf -) | tar -xf - -C "$source"
start=$SECONDS
(cd "$source" && DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b --build-profiles=nocheck -jauto) \
    >"$E2E_TMP/build.log" 2>&1 || { tail -n 60 "$E2E_TMP/build.log" >&2; e2e_fail "dpkg-buildpackage failed"; }
echo "install_deb: dpkg-buildpackage -us -uc -b took $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
deb=$E2E_TMP/src/kelvara_${version}_$arch.deb
[ -f "$deb" ] ||
    e2e_fail "dpkg-buildpackage made $(cd "$E2E_TMP/src" && ls ./*.deb 2>/dev/null || echo nothing), not $(basename "$deb")"

# lintian: nothing of error or warning level. Whatever it says (info and
# overridden tags included) goes into the log.
status=0
lintian --fail-on error,warning --display-info --show-overrides "$deb" >"$E2E_TMP/lintian.log" 2>&1 || status=$?
echo "install_deb: lintian --fail-on error,warning --display-info --show-overrides $(basename "$deb"):"
if [ -s "$E2E_TMP/lintian.log" ]; then sed 's/^/    /' "$E2E_TMP/lintian.log"; else echo "    (nothing)"; fi
[ "$status" = 0 ] || e2e_fail "lintian found errors or warnings (status $status)"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kelvara ] || e2e_fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || e2e_fail "Version: $(field Version), not project(VERSION) $version"
[ "$(field Section)" = science ] || e2e_fail "Section: $(field Section)"
[ "$(field Maintainer)" = "Kelvara developers <developers@kelvara.org>" ] || e2e_fail "Maintainer: $(field Maintainer)"
depends=$(field Depends)
for package in libqt6widgets6 libqt6charts6 libqt6gui6 libqt6core6 libxcb1 \
               fonts-ipafont-gothic fonts-ipafont-mincho fonts-aoyagi-kouzan-t fonts-dejavu-core; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || e2e_fail "Depends lacks $package: $depends"
done
grep -qE "(^|, )qt6-translations-l10n( |,|$)" <<<"$(field Recommends)" ||
    e2e_fail "Recommends lacks qt6-translations-l10n: $(field Recommends)"

installed=1
apt_get install -y "$deb" >"$E2E_TMP/apt.log" 2>&1 || { cat "$E2E_TMP/apt.log" >&2; e2e_fail "apt-get install failed"; }
for file in /usr/bin/kelvara /usr/bin/kelvara-sweep \
            /usr/share/applications/org.kelvara.kelvara.desktop /usr/share/metainfo/org.kelvara.kelvara.metainfo.xml \
            /usr/share/icons/hicolor/48x48/apps/kelvara.png /usr/share/icons/hicolor/scalable/apps/kelvara.svg \
            /usr/share/doc/kelvara/copyright /usr/share/doc/kelvara/changelog.gz; do
    [ -e "$file" ] || e2e_fail "the package did not install $file"
done

e2e_start_display
e2e_start_kelvara
wmctrl -c Form1
e2e_expect_exit 0

# The installed kelvara-sweep writes the same bytes as the build tree's.
args=(--donor-level 39 --donor-density 1e16 --acceptor-level 45 --acceptor-density 1e10)
/usr/bin/kelvara-sweep "${args[@]}" >"$E2E_TMP/installed.txt" 2>/dev/null ||
    e2e_fail "the installed kelvara-sweep failed"
"$build/cli/kelvara-sweep" "${args[@]}" >"$E2E_TMP/built.txt" 2>/dev/null
cmp -s "$E2E_TMP/installed.txt" "$E2E_TMP/built.txt" || e2e_fail "the installed kelvara-sweep writes other bytes"
[ "$(wc -l <"$E2E_TMP/installed.txt")" = 100 ] || e2e_fail "the installed kelvara-sweep wrote $(wc -l <"$E2E_TMP/installed.txt") lines"

# The manual pages, found by name as a user opens them, in English and (with
# -L ja) in Japanese, rendered by man-db without a warning.
page_check() {
    local language=$1 page=$2 expected=$3 path text
    path=$(LC_ALL=C.UTF-8 man -L "$language" -w "$page") || e2e_fail "man -L $language -w $page found nothing"
    case $language in
    C) [ "$path" = "/usr/share/man/man1/$page.1.gz" ] || e2e_fail "man -w $page: $path" ;;
    ja) [ "$path" = "/usr/share/man/ja/man1/$page.1.gz" ] || e2e_fail "man -L ja -w $page: $path" ;;
    esac
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -L "$language" -P cat "$page" 2>"$E2E_TMP/man.err") ||
        e2e_fail "man -L $language $page failed: $(cat "$E2E_TMP/man.err")"
    [ ! -s "$E2E_TMP/man.err" ] || e2e_fail "man -L $language $page warned: $(cat "$E2E_TMP/man.err")"
    # Lines are justified: runs of spaces count as one.
    grep -qF -- "$expected" <<<"$(tr -s ' ' <<<"$text")" || e2e_fail "man -L $language $page does not show '$expected'"
}
page_check C kelvara "kelvara - carrier densities and Fermi level"
page_check C kelvara-sweep "--acceptor-density N"
page_check ja kelvara "ドープした半導体のキャリア濃度とフェルミ準位の"
page_check ja kelvara-sweep "終了ステータス"

apt_get remove -y kelvara >"$E2E_TMP/apt.log" 2>&1 || { cat "$E2E_TMP/apt.log" >&2; e2e_fail "apt-get remove failed"; }
installed=0
for file in /usr/bin/kelvara /usr/bin/kelvara-sweep /usr/share/man/man1/kelvara.1.gz; do
    [ ! -e "$file" ] || e2e_fail "$file is still there after removing the package"
done
echo "install_deb: passed"
