#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# kelvara-sweep's manual pages name exactly the options its --help names:
# every option in the help appears in each page, and every option a page
# mentions is one the help lists. Options in the pages are written with
# \- (a hyphen-minus that can be copied into a shell), never a bare '-',
# which groff may set as a typographic hyphen.
#   check_manpage_options.sh <kelvara-sweep> <page>...
set -euo pipefail
sweep=${1:?usage: check_manpage_options.sh <kelvara-sweep> <page>...}
shift
[ $# -gt 0 ] || { echo "usage: check_manpage_options.sh <kelvara-sweep> <page>..." >&2; exit 2; }

# The option words in a text: - or -- and a lower-case letter, not inside a
# word (kelvara-sweep, fermi-dirac) and not a number (cm^-3, 4.73e-4).
options_in() {
    LC_ALL=C grep -oE -- '(^|[^A-Za-z0-9_-])--?[a-z][a-z0-9-]*' | LC_ALL=C sed -E 's/^[^-]*//' | LC_ALL=C sort -u
}

help=$("$sweep" --help)
help_options=$(options_in <<<"$help")
[ "$(wc -l <<<"$help_options")" -ge 10 ] || { echo "FAIL: --help names only: $help_options" >&2; exit 1; }

failed=0
for page in "$@"; do
    # The page's text: comments dropped, words in italics (placeholders
    # such as \fIfile\fR in \fB\-o\fIfile\fR) left out, font changes
    # and \- undone.
    text=$(grep -v '^\.\\"' "$page" |
        sed -E 's/\\fI[^\\]*//g; s/\\f(\[[^]]*\]|\(..|.)//g; s/\\-/-/g')
    page_options=$(options_in <<<"$text")
    missing=$(LC_ALL=C comm -23 <(echo "$help_options") <(echo "$page_options"))
    extra=$(LC_ALL=C comm -13 <(echo "$help_options") <(echo "$page_options"))
    if [ -n "$missing" ]; then
        echo "FAIL: $page lacks options that --help lists:" $missing >&2
        failed=1
    fi
    if [ -n "$extra" ]; then
        echo "FAIL: $page names options that --help does not list:" $extra >&2
        failed=1
    fi
    bare=$(grep -v '^\.\\"' "$page" | LC_ALL=C grep -nE -- '(^|[^A-Za-z0-9_\\-])--?[a-z]' || true)
    if [ -n "$bare" ]; then
        echo "FAIL: $page writes an option with a bare '-' (write \\-):" >&2
        echo "$bare" >&2
        failed=1
    fi
done
[ "$failed" = 0 ] || exit 1
echo "packaging_manpage_options: passed ($(wc -l <<<"$help_options") options, $# pages)"
