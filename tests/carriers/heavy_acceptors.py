#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Charge neutrality of heavily doped p-type samples, solved at 40 digits
with mpmath, for tests/carriers/ModelNeutralityTest.cpp, which reads the
table this writes (heavy_acceptors.txt; the test never runs this script).

The model is the program's stated material (Eg 1.12 eV, masses 0.33 and
0.55, Nc = 4.83e15 m^1.5 T^1.5) with Fermi-Dirac statistics:
    p + N_D+ = n + N_A-
    n = Nc F1/2((Ef - Ec)/kT),  p = Nv F1/2((Ev - Ef)/kT),
    F1/2(eta) = -Li_{3/2}(-e^eta)  (the normalised Fermi-Dirac integral),
    N_D+ = N_D / (1 + g_D e^((Ef - Ed)/kT)),  Ed = Ec - E_D,
    N_A- = N_A / (1 + g_A e^((Ea - Ef)/kT)),  Ea = Ev + E_A.
With acceptors this heavy the Fermi level lies below Ev.

    python3 tests/carriers/heavy_acceptors.py > tests/carriers/heavy_acceptors.txt
"""
from mpmath import mp, mpf, polylog, exp, nstr, re

mp.dps = 40

K = mpf("8.617e-5")  # eV/K
C = mpf("4.83e15")  # cm^-3 K^-3/2
EV, EC = mpf(0), mpf("1.12")
ME, MH = mpf("0.33"), mpf("0.55")


def f_half(eta):
    return re(-polylog(mpf(3) / 2, -exp(eta)))


def solve(T, E_D, N_D, E_A, N_A, g_D=1, g_A=1):
    T = mpf(T)
    kT = K * T
    Nc = C * ME ** mpf(1.5) * T ** mpf(1.5)
    Nv = C * MH ** mpf(1.5) * T ** mpf(1.5)
    Ed = EC - mpf(E_D) / 1000
    Ea = EV + mpf(E_A) / 1000

    def charges(Ef):
        n = Nc * f_half((Ef - EC) / kT)
        p = Nv * f_half((EV - Ef) / kT)
        nd = mpf(N_D) / (1 + g_D * exp((Ef - Ed) / kT))
        na = mpf(N_A) / (1 + g_A * exp((Ea - Ef) / kT))
        return n, p, nd, na

    def balance(Ef):
        n, p, nd, na = charges(Ef)
        return (p + nd) - (n + na)

    # Bisection to a bracket of 1e-30 eV, then the values there.
    lo, hi = EV - 1, EC + 1
    assert balance(lo) > 0 > balance(hi)
    while hi - lo > mpf("1e-30"):
        mid = (lo + hi) / 2
        if balance(mid) > 0:
            lo = mid
        else:
            hi = mid
    Ef = (lo + hi) / 2
    return Ef, charges(Ef)


CASES = [
    # name, T [K], E_D [meV], N_D, E_A [meV], N_A [cm^-3]
    ("Acceptors1e20", 300, 39, "1e10", 45, "1e20"),
    ("Acceptors3e20", 300, 39, "0", 45, "3e20"),
]

print("# name T[K] E_D[meV] N_D E_A[meV] N_A   Ef[eV] n p N_A- (cm^-3), solved at 40 digits, printed to 17")
for name, T, E_D, N_D, E_A, N_A in CASES:
    Ef, (n, p, nd, na) = solve(T, E_D, N_D, E_A, N_A)
    print(name, T, E_D, N_D, E_A, N_A, nstr(Ef, 17), nstr(n, 17), nstr(p, 17), nstr(na, 17))
