#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when one of the given programs (the standard C++ libraries' test
# programs and kelvara-sweep) loads a Qt library.
#   CheckLinks.sh program...
set -euo pipefail
status=0
for program in "$@"; do
    if libraries=$(ldd "$program" | grep -i 'libQt'); then
        echo "FAIL: $program loads Qt:" >&2
        echo "$libraries" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "no Qt in: $*"
exit "$status"
