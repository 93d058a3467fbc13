#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What software centres and menus read: the AppStream metadata passes
# appstreamcli's checks with nothing to say (not even a pedantic remark),
# alone and installed beside the menu entry it launches; the menu entry
# passes desktop-file-validate without a word; the newest release is the
# project's version, as is debian/changelog's; the launchable is the
# installed entry; and the binaries it provides are the three the project
# installs.
#   check_metadata.sh <project version> <build dir>
set -euo pipefail
version=${1:?usage: check_metadata.sh <project version> <build dir>}
build=${2:?usage: check_metadata.sh <project version> <build dir>}
here=$(cd "$(dirname "$0")" && pwd)
id=org.kelvara.kelvara
metainfo=$here/$id.metainfo.xml
desktop=$here/$id.desktop
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in appstreamcli desktop-file-validate; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh --test installs it)"
done
tmp=$(mktemp -d /tmp/kelvara-metadata.XXXXXX)
trap 'rm -rf "$tmp"' EXIT

# appstreamcli prints one line of its own on success and a line per issue
# (E:, W:, I:, P:) otherwise. It speaks the user's language, so it runs in
# C.UTF-8; and its leading tick is a "?" where the locale has no UTF-8
# (a bare build root), so only the words after it are compared.
expect_clean() {
    local what=$1
    shift
    local report status=0
    report=$(LC_ALL=C.UTF-8 "$@" 2>&1) || status=$?
    [ "$status" = 0 ] && [[ "$report" =~ ^.?.?.?" Validation was successful."$ ]] ||
        fail "$what (status $status):"$'\n'"$report"
}
expect_clean "appstreamcli validate" appstreamcli validate --no-net --pedantic "$metainfo"

report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate:"$'\n'"$report"
[ -z "$report" ] || fail "desktop-file-validate had something to say:"$'\n'"$report"

# The installed tree, as a package holds it: the metadata must find the
# entry it launches.
DESTDIR=$tmp/root cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$tmp/install.log")"
expect_clean "appstreamcli validate-tree" appstreamcli validate-tree --no-net --pedantic "$tmp/root"

# The values the other files must agree with.
field() { grep -oP "$1" "$metainfo"; }
[ "$(field '(?<=<id>)[^<]*')" = "$id" ] || fail "the id is $(field '(?<=<id>)[^<]*'), not $id"
[ "$(field '(?<=<launchable type="desktop-id">)[^<]*')" = "$id.desktop" ] ||
    fail "the launchable is not $id.desktop"
newest=$(field '(?<=<release version=")[^"]*' | head -n 1)
[ "$newest" = "$version" ] ||
    fail "the newest release in $id.metainfo.xml is '$newest', but project(VERSION) is $version"
# debian/changelog's newest entry is the same version (a native package:
# no Debian revision).
changelog=$(sed -n '1s/^kelvara (\([^)]*\)).*/\1/p' "$here/../debian/changelog")
[ "$changelog" = "$version" ] ||
    fail "debian/changelog's newest version is '$changelog', but project(VERSION) is $version"
binaries=$(field '(?<=<binary>)[^<]*' | sort | tr '\n' ' ')
[ "$binaries" = "kelvara kelvara-fit kelvara-sweep " ] || fail "it provides the binaries '$binaries'"
for binary in kelvara kelvara-sweep kelvara-fit; do
    [ -x "$tmp/root/usr/bin/$binary" ] || fail "the install does not hold usr/bin/$binary"
done
echo "packaging_metadata: passed"
