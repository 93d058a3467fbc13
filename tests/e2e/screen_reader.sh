#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as a screen reader reads it, through AT-SPI on a real X server:
# every control that takes the focus has a name, the four fields say what
# they hold and in which unit, the table its columns, and a chart how many
# runs it shows, after one run and after a second. In the interface's
# language (E2E_LANGUAGE=en for English).
source "$(dirname "$0")/lib.sh"
e2e_start_display
e2e_start_accessibility_bus
e2e_start_kelvara QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

if [ "$E2E_LANGUAGE" = en ]; then
    fields=("Donor level E_D1 (meV)" "Donor density N_D1 (cm⁻³)" "Acceptor level E_A1 (meV)"
        "Acceptor density N_A1 (cm⁻³)")
    field_tip="Donor ionisation energy"
    table="Data table" columns="Columns: Temp. T [K], Fermi level Ef(T) [eV], Electron density n(T) [cm^-3]"
    chart="Electron density chart" one_run=" 1 run" two_runs=" 2 runs"
else
    fields=("ドナー準位 E_D1（meV）" "ドナー密度 N_D1（cm⁻³）" "アクセプタ準位 E_A1（meV）" "アクセプタ密度 N_A1（cm⁻³）")
    field_tip="ドナーのイオン化エネルギー"
    table="データの表" columns="列: 温度 T [K]、フェルミ準位 Ef(T) [eV]、電子濃度 n(T) [cm^-3]"
    chart="電子濃度のグラフ" one_run="。実行 1 件" two_runs="。実行 2 件"
fi

tree=$E2E_TMP/tree.tsv
e2e_read_accessible >"$tree"

# Every focusable object on the screen has a name (a table's cells are not
# read: they are the numbers).
unnamed=$(awk -F'\t' '$4 == 1 && $5 == 1 && $2 == "" { print $1 }' "$tree")
[ -z "$unnamed" ] || e2e_fail "focusable objects without a name: $(tr '\n' ' ' <<<"$unnamed")"

# The line of the object with this role and name (and its description).
object() { awk -F'\t' -v role="$1" -v name="$2" '$1 == role && $2 == name' "$tree"; }

for field in "${fields[@]}"; do
    [ -n "$(object text "$field")" ] || e2e_fail "no field named '$field'; the fields read: $(awk -F'\t' '$1 == "text" { printf "[%s] ", $2 }' "$tree")"
done
object text "${fields[0]}" | cut -f3 | grep -qF "$field_tip" || e2e_fail "the donor level's description: $(object text "${fields[0]}" | cut -f3)"
object table "$table" | cut -f3 | grep -qF "$columns" || e2e_fail "the table's description: $(object table "$table" | cut -f3)"

# Runs: Enter in the focused field runs, as 「実 行」 does.
chart_description() { e2e_read_accessible >"$tree"; object chart "$chart" | cut -f3; }
xdotool key Return
sleep 1
description=$(chart_description)
[[ "$description" == *"$one_run" ]] || e2e_fail "after one run the chart reads: $description"
xdotool key Return
sleep 1
description=$(chart_description)
[[ "$description" == *"$two_runs" ]] || e2e_fail "after two runs the chart reads: $description"

wmctrl -c Form1
e2e_expect_exit 0
echo "screen_reader ($E2E_LANGUAGE): passed"
