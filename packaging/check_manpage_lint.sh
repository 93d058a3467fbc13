#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages pass mandoc's lint and groff's every warning (as man-db
# renders them for a UTF-8 terminal, which is what lintian checks) without
# a single message, and each names the project's version.
#   check_manpage_lint.sh <project version> <page>...
set -euo pipefail
version=${1:?usage: check_manpage_lint.sh <project version> <page>...}
shift
[ $# -gt 0 ] || { echo "usage: check_manpage_lint.sh <project version> <page>..." >&2; exit 2; }
for tool in mandoc groff; do
    command -v "$tool" >/dev/null ||
        { echo "FAIL: $tool is not installed (scripts/setup.sh --test installs it)" >&2; exit 1; }
done

failed=0
for page in "$@"; do
    # mandoc's lint: errors, warnings and style alike (exit status 0 only
    # when it has nothing to say).
    if ! report=$(mandoc -T lint "$page" 2>&1) || [ -n "$report" ]; then
        echo "FAIL: mandoc -T lint $page:" >&2
        echo "$report" >&2
        failed=1
    fi
    # groff with every warning on, through preconv (-k) and tbl (-t), for
    # the UTF-8 terminal device.
    report=$(groff -k -Tutf8 -man -t -ww -z "$page" 2>&1)
    if [ -n "$report" ]; then
        echo "FAIL: groff -k -Tutf8 -man -t -ww -z $page:" >&2
        echo "$report" >&2
        failed=1
    fi
    th=$(grep -m1 '^\.TH ' "$page")
    if ! grep -qF "\"Kelvara $version\"" <<<"$th"; then
        echo "FAIL: $page: the title line does not name Kelvara $version: $th" >&2
        failed=1
    fi
done
[ "$failed" = 0 ] || exit 1
echo "packaging_manpage_lint: passed ($# pages)"
