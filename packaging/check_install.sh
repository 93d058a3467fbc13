#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree into a scratch prefix, as a user's
# `cmake --install build --prefix ...` would, and checks that the program,
# its menu entry, its icons and its English messages are where desktops
# and the programs look for them.
#   check_install.sh <build dir>
set -euo pipefail
build=${1:?usage: check_install.sh <build dir>}
prefix=$(mktemp -d /tmp/kelvara-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install failed"; }
rm -f "$prefix.log"

[ -x "$prefix/bin/kelvara" ] || fail "bin/kelvara is missing or not executable"
[ -x "$prefix/bin/kelvara-sweep" ] || fail "bin/kelvara-sweep is missing or not executable"
[ -x "$prefix/bin/kelvara-fit" ] || fail "bin/kelvara-fit is missing or not executable"
desktop=$prefix/share/applications/org.kelvara.kelvara.desktop
[ -f "$desktop" ] || fail "share/applications/org.kelvara.kelvara.desktop is missing"
[ -f "$prefix/share/metainfo/org.kelvara.kelvara.metainfo.xml" ] || fail "share/metainfo/org.kelvara.kelvara.metainfo.xml is missing"
for size in $(cat "$(dirname "$0")/../icons/sizes"); do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/kelvara.png
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8}')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "${size}x${size}/apps/kelvara.png is ${width}x${height}"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/kelvara.svg" || fail "no scalable icon"
# The manual pages, English and Japanese, as written in packaging/man.
for language in "" ja/; do
    for page in kelvara.1 kelvara-sweep.1 kelvara-fit.1; do
        cmp -s "$prefix/share/man/${language}man1/$page" "$(dirname "$0")/man/$language$page" ||
            fail "share/man/${language}man1/$page is missing or not packaging/man/$language$page"
    done
done

# The English messages, where the installed programs look for them
# (<bin>/../share/locale): the installed kelvara-sweep speaks English.
[ -f "$prefix/share/locale/en/LC_MESSAGES/kelvara.mo" ] || fail "share/locale/en/LC_MESSAGES/kelvara.mo is missing"
message=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$prefix/bin/kelvara-sweep" --donor-level x 2>&1 || true)
[ "$message" = "kelvara-sweep: --donor-level: 'x' is not a valid floating point number" ] ||
    fail "the installed kelvara-sweep said: $message"
message=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$prefix/bin/kelvara-fit" --carrier x 2>&1 || true)
[ "$message" = "kelvara-fit: --carrier: 'x' must be one of n, p" ] ||
    fail "the installed kelvara-fit said: $message"

# The entry must start the installed program by name, with the installed icon.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = kelvara ] || fail "Exec=$(entry Exec)"
[ "$(entry Icon)" = kelvara ] || fail "Icon=$(entry Icon)"
[ "$(entry Name)" = Kelvara ] || fail "Name=$(entry Name)"
[ -n "$(entry 'Name\[ja\]')" ] && [ -n "$(entry 'Comment\[ja\]')" ] || fail "no Japanese name or comment"
[ "$(entry Terminal)" = false ] || fail "Terminal=$(entry Terminal)"
[ "$(entry Categories)" = "Education;Physics;" ] || fail "Categories=$(entry Categories)"
echo "packaging_install: passed"
