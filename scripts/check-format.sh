#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the project differs from what clang-format makes
# of it with the repository's .clang-format. Fix with:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}
[ -n "$formatter" ] || { echo "clang-format not found (Debian: clang-format-14)" >&2; exit 1; }
git ls-files -z '*.cpp' '*.h' | xargs -0 "$formatter" --dry-run -Werror
echo "format: every C++ file matches .clang-format"
