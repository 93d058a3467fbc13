# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes material_reference.tsv: the constants and what each material
preset's published values give, computed at 40 digits with mpmath, for
carriers_test (which reads the table and never runs this script).

    python3 tests/carriers/material_reference.py > tests/carriers/material_reference.tsv

The inputs are the sources' own numbers, typed here again from the
sources (see carriers/Model.cpp for the tables and pages): Varshni's
Eg(0), alpha and beta, and Nc and Nv at 300 K (or the prefactor A of
Nc = A*T^1.5 where the source gives that). With constant masses Nc and Nv
grow as T^1.5 from their 300 K values, and

    n_i(T) = sqrt(Nc(T) Nv(T)) exp(-Eg(T) / 2kT),
    Ei(T)  = Eg(T)/2 + (kT/2) ln(Nv(T)/Nc(T))  (above Ev).
"""

from mpmath import mp, mpf, pi, sqrt, exp, log, nstr

mp.dps = 40

# CODATA 2018 (Rev. Mod. Phys. 93, 025010 (2021)); h, e and kB exact.
h = mpf("6.62607015e-34")
e = mpf("1.602176634e-19")
kB = mpf("1.380649e-23")
m0 = mpf("9.1093837015e-31")
k = kB / e  # eV/K
prefactor = 2 * (2 * pi * m0 * kB / h**2) ** mpf("1.5") * mpf("1e-6")  # cm^-3 K^-1.5


def at300(a):
    return mpf(a) * mpf(300) ** mpf("1.5")


# name: Eg(0) [eV], alpha [eV/K], beta [K], Nc(300 K), Nv(300 K) [cm^-3]
PRESETS = [
    ("Si", "1.169", "4.9e-4", "655", mpf("2.8e19"), mpf("2.65e19")),
    ("Ge", "0.7437", "4.774e-4", "235", mpf("1.04e19"), mpf("6.0e18")),
    ("GaAs", "1.519", "5.405e-4", "204", mpf("4.7e17"), mpf("7.0e18")),
    ("4H-SiC", "3.265", "6.5e-4", "1300", at300("3.25e15"), at300("4.8e15")),
    ("GaN", "3.47", "7.7e-4", "600", at300("4.3e14"), at300("8.9e15")),
]

print("# SPDX-FileCopyrightText: 2026 Kelvara developers")
print("# SPDX-License-" + "Identifier: GPL-3.0-or-later")
print("# Written by tests/carriers/material_reference.py (mpmath, 40 digits); do not edit.")
print("# The row 'constants' holds k [eV/K] in the Eg column and 2(2 pi m0 kB/h^2)^1.5 [cm^-3 K^-1.5] in the Nc one.")
print("# name\tT [K]\tEg [eV]\tNc [cm^-3]\tNv [cm^-3]\tn_i [cm^-3]\tEi [eV]")
print("constants\t0\t%s\t%s\t0\t0\t0" % (nstr(k, 25), nstr(prefactor, 25)))
for name, gap0, alpha, beta, nc300, nv300 in PRESETS:
    for T in (100, 300, 600):
        T = mpf(T)
        gap = mpf(gap0) - mpf(alpha) * T**2 / (T + mpf(beta))
        nc = nc300 * (T / 300) ** mpf("1.5")
        nv = nv300 * (T / 300) ** mpf("1.5")
        kT = k * T
        ni = sqrt(nc * nv) * exp(-gap / (2 * kT))
        ei = gap / 2 + kT / 2 * log(nv / nc)
        print("\t".join([name, nstr(T, 5), nstr(gap, 20), nstr(nc, 20), nstr(nv, 20), nstr(ni, 20), nstr(ei, 20)]))
