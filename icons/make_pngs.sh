#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders kelvara.svg into the PNG sizes the desktop and the windows use.
# The PNGs are committed, so building needs none of this; run it again after
# editing the SVG. rsvg-convert (Debian: librsvg2-bin) is used because
# ImageMagick's own SVG reader outlines every shape.
set -euo pipefail
cd "$(dirname "$0")"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found: apt-get install librsvg2-bin" >&2; exit 1; }
for size in $(cat sizes); do
    rsvg-convert -w "$size" -h "$size" -o "kelvara-$size.png" kelvara.svg
done
