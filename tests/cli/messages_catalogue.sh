#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text marked with Tr() or TrNoop() in platform/, plot/, report/, cli/ and app/
# has an English translation in po/en.po.
#   messages_catalogue.sh <source tree>
set -euo pipefail
root=${1:?usage: messages_catalogue.sh <source tree>}
tmp=$(mktemp -d /tmp/kelvara-po.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
cd "$root"
# xgettext reads the Japanese source texts only in a UTF-8 locale.
export LC_ALL=C.UTF-8
xgettext --from-code=UTF-8 --language=C++ --keyword=Tr --keyword=TrNoop --no-location \
    -o "$tmp/kelvara.pot" platform/*.cpp platform/*.h plot/*.cpp report/*.cpp report/*.h cli/*.cpp app/*.cpp 2>"$tmp/xgettext.log" ||
    { cat "$tmp/xgettext.log" >&2; exit 1; }
[ "$(grep -c '^msgid' "$tmp/kelvara.pot")" -gt 1 ] || { echo "FAIL: no marked text found" >&2; exit 1; }
msgcmp po/en.po "$tmp/kelvara.pot"
echo "messages_catalogue: passed"
