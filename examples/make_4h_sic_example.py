#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes examples/4h-sic-nitrogen-hall.txt: the electron density of an
n-type 4H-SiC sample as kelvara-sweep computes it, with 3 % measurement
noise, for the fit's worked example in the README.

    python3 examples/make_4h_sic_example.py build/cli/kelvara-sweep

The sample: nitrogen on the hexagonal site (52.1 meV, 4e15 cm^-3) and on
the cubic site (91.8 meV, 6e15 cm^-3), compensated by aluminium (200 meV,
1.5e15 cm^-3), with kelvara-sweep's 4H-SiC preset (g_D = 2, g_A = 4),
solved with the precise rule from 40 to 600 K every 10 K. Each density is
multiplied by (1 + 0.03 z), z standard normal from Python's
random.Random(2026), and carries the uncertainty a measurement would state,
3 % of the reading.
"""
import random
import subprocess
import sys
from pathlib import Path

SAMPLE = [
    "--material", "4h-sic",
    "--donor-level", "52.1", "--donor-density", "4e15",
    "--donor", "91.8:6e15:2",
    "--acceptor-level", "200", "--acceptor-density", "1.5e15",
    "--precise", "--temperatures", "40:600:10", "--table",
]
NOISE = 0.03
SEED = 2026


def main():
    sweep = sys.argv[1] if len(sys.argv) > 1 else "kelvara-sweep"
    table = subprocess.run([sweep, *SAMPLE], check=True, capture_output=True, text=True,
                           env={"LC_ALL": "C", "PATH": "/usr/bin:/bin"}).stdout
    rng = random.Random(SEED)
    lines = [
        # (written in two halves, so that the licence check reads this
        # script's own header and not these lines)
        "# SPDX-" "FileCopyrightText: 2026 Kelvara developers",
        "# SPDX-" "License-Identifier: GPL-3.0-or-later",
        "#",
        "# An n-type 4H-SiC sample, as a Hall measurement would give it: made by",
        "# Kelvara itself (examples/make_4h_sic_example.py), not measured.",
        "#   kelvara-sweep " + " ".join(SAMPLE),
        "# that is, nitrogen on the hexagonal site at 52.1 meV (4e15 cm^-3) and on the",
        "# cubic site at 91.8 meV (6e15 cm^-3), aluminium at 200 meV (1.5e15 cm^-3),",
        "# g_D = 2, g_A = 4. Each density times (1 + 0.03 z), z standard normal",
        "# (Python's random.Random(2026)); the uncertainty is 3 % of the reading.",
        "T [K], n [cm^-3], sigma [cm^-3]",
    ]
    for row in table.splitlines()[1:]:
        cells = row.split("\t")
        temperature, density = cells[0], float(cells[2])
        reading = density * (1.0 + NOISE * rng.gauss(0.0, 1.0))
        lines.append(f"{temperature}, {reading:.4e}, {NOISE * reading:.2e}")
    out = Path(__file__).with_name("4h-sic-nitrogen-hall.txt")
    out.write_text("\n".join(lines) + "\n")
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
