#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A target whose files cannot share a unity build's translation unit does
# not build, with the unity build on or off: the fixture's project
# (tests/unity/project) stops at cmake/CheckUnityNames.cmake, says which
# names meet, and compiles nothing.
#   tests/unity/build_stops.sh CMAKE GENERATOR
set -euo pipefail
cmake=$1 generator=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d /tmp/kelvara-unity.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "build_stops: FAIL: $*" >&2; exit 1; }

for unity in ON OFF; do
    build=$tmp/build-$unity
    "$cmake" -S "$root/tests/unity/project" -B "$build" -G "$generator" -DKELVARA_SOURCE_DIR="$root" \
        -DKELVARA_UNITY_BUILD=$unity >"$tmp/configure-$unity.log" 2>&1 ||
        { cat "$tmp/configure-$unity.log" >&2; fail "the fixture's project did not configure (unity build $unity)"; }
    if "$cmake" --build "$build" >"$tmp/build-$unity.log" 2>&1; then
        fail "the fixture's project built (unity build $unity)"
    fi
    grep -q "Second.cpp and .*First.cpp both define Scaled" "$tmp/build-$unity.log" ||
        { cat "$tmp/build-$unity.log" >&2; fail "the build did not stop at the unity check (unity build $unity)"; }
    objects=$(find "$build" -name '*.o' -o -name '*.obj')
    [ -z "$objects" ] || fail "the build compiled before the check stopped it (unity build $unity): $objects"
done
echo "build_stops: the fixture's build stops at the unity check, with the unity build on and off"
