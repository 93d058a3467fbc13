#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One list of build packages: debian/control's Build-Depends names each
# package once, and scripts/setup.sh's own lists (the tools only the other
# tests use, and the compiler cache) name none of them, nor one of the
# package's run-time dependencies, which setup.sh reads from debian/control
# too.
#   check_setup_lists.sh <source tree>
set -euo pipefail
tree=${1:?usage: check_setup_lists.sh <source tree>}
fail() { echo "FAIL: $*" >&2; exit 1; }

# The package names of one field of debian/control, one a line (the field
# in every paragraph that has it).
control_names() {
    awk -v field="$1" '
        /^#/ { next }
        /^[^ ]/ { in_field = ($1 == field ":"); sub(/^[^:]*:/, "") }
        in_field { print }
    ' "$tree/debian/control" | tr ',' '\n' | sed -E 's/\|.*//; s/[(<[].*//; s/^ +//; s/ +$//' |
        grep -v -e '^$' -e '^\$'
}
build=$(control_names Build-Depends)
runtime=$(control_names Depends; control_names Recommends)
# The words inside test_packages=( ... ) and build_tools=( ... ) in
# setup.sh, comments dropped (a list on one line, or over several).
setup_list() {
    sed -n -e "/^$1=([^#]*)/p" -e "/^$1=([^)]*\$/,/^)/p" "$tree/scripts/setup.sh" |
        sed -e 's/#.*//' -e "s/^$1=(//" -e 's/^)//' -e 's/)[ \t]*$//' | tr -s ' ' '\n' | grep -v '^$'
}
setup=$(setup_list test_packages; setup_list build_tools)

[ "$(wc -l <<<"$build")" -ge 10 ] || fail "Build-Depends has only: $build"
[ "$(wc -l <<<"$setup")" -ge 5 ] || fail "setup.sh's own lists have only: $setup"
grep -qx qt6-base-dev <<<"$build" || fail "Build-Depends does not name qt6-base-dev: $build"

twice=$(sort <<<"$build" | uniq -d)
[ -z "$twice" ] || fail "Build-Depends names these twice:" $twice
twice=$(sort <<<"$setup" | uniq -d)
[ -z "$twice" ] || fail "setup.sh's own lists name these twice:" $twice
both=$(comm -12 <(sort -u <<<"$setup") <(sort -u <<<"$build"))
[ -z "$both" ] || fail "in both Build-Depends and setup.sh's own lists (name each in one of them):" $both
both=$(comm -12 <(sort -u <<<"$setup") <(sort -u <<<"$runtime"))
[ -z "$both" ] || fail "in both the package's Depends/Recommends and setup.sh's own lists:" $both
# setup.sh keeps no other list of packages for apt-get install.
others=$(grep -nE '^[a-z_]*packages=\(' "$tree/scripts/setup.sh" | grep -v '^[0-9]*:test_packages=(' || true)
[ -z "$others" ] || fail "setup.sh has another package list: $others"
echo "packaging_setup_lists: passed ($(wc -l <<<"$build") build packages, $(wc -l <<<"$setup") tools of setup.sh's own)"
