#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's worked example as a user runs it: kelvara-fit on
# examples/4h-sic-nitrogen-hall.txt (made by kelvara-sweep from known
# parameters, with 3 % noise) gives back each of the five parameters it was
# made from inside its 95 % interval, weighted by the file's uncertainties.
#   fit_example.sh <kelvara-fit> <source tree>
set -euo pipefail
fit=${1:?usage: fit_example.sh <kelvara-fit> <source tree>}
root=${2:?usage: fit_example.sh <kelvara-fit> <source tree>}
export LC_ALL=C
unset LANGUAGE
fail() { echo "FAIL: $*" >&2; exit 1; }

json=$("$fit" "$root/examples/4h-sic-nitrogen-hall.txt" --material 4h-sic \
    --donor-level 50 --donor-density 5e15 --donor 100:5e15:2 \
    --acceptor-level 200 --acceptor-density 1e15 \
    --free E_D1,N_D1,E_D2,N_D2,N_A1 --json 2>/dev/null) || fail "kelvara-fit exited $?"
grep -q '"points": 57, "free": 5,' <<<"$json" || fail "not 57 points and 5 parameters: $json"
grep -q '"converged": true}$' <<<"$json" || fail "did not converge: $json"

# Each parameter's interval, "low high", from the JSON object.
interval() {
    sed -E "s/.*\"$1\": \\{[^}]*\"ci95\": \\[([^],]*), ([^]]*)\\].*/\\1 \\2/" <<<"$json"
}
for truth in E_D1:52.1 N_D1:4e15 E_D2:91.8 N_D2:6e15 N_A1:1.5e15; do
    name=${truth%%:*} value=${truth#*:}
    read -r low high < <(interval "$name")
    awk -v l="$low" -v h="$high" -v v="$value" 'BEGIN { exit !(l <= v && v <= h) }' ||
        fail "$name = $value lies outside its interval [$low, $high]"
done
echo "fit_example: passed"
