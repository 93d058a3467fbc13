#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Independent values of charge neutrality, for the carriers tests.

Writes two tables next to this script, which the tests read (they never run
this script; run it by hand after changing a case, with python3-mpmath,
naming the tables to write or none for both; about three minutes):

  compensated.tsv  compensated and nearly compensated samples, deep and
                   shallow levels on either side, 1 K to 10 000 K, and
                   samples with several species
  random.tsv       100 samples drawn with a fixed seed, compensated and
                   not, at ten temperatures each

How the values are made, independently of the program: the neutrality
condition in its textbook form,

    n + sum N_A-  -  p - sum N_D+  =  0,
    n = Nc F(Ef - Ec),  p = Nv F(Ev - Ef),  Nc,v = 4.83e15 (m T)^1.5,
    N_D+ = N_D / (1 + g_D exp((Ef - E_D)/kT)),
    N_A- = N_A / (1 + g_A exp((E_A - Ef)/kT)),

with F = exp under Boltzmann statistics and the Fermi-Dirac integral of
order 1/2 otherwise (by quadrature, or by its alternating series far below
the band edge), is solved for Ef
by bisection on its sign in arbitrary precision, to 1e-32 kT: no rewriting
of the balance, the cancellation between N_D+ and N_A- simply carried at
enough digits. How many is worked out from the root found: the balance
rises by at least (n + p)/kT, so rounding its terms at d digits moves the
root by at most 10^-d (n + p + N_D+ + N_A-)/(n + p) kT; the solve is
repeated with more digits until that is below 1e-35 kT (a compensated
sample at 1 K needs about 2900). The program's constants are used as written: k = 8.617e-5 eV/K,
Ev = 0, Ec = 1.12 eV, masses 0.33 and 0.55; the densities are the exact
values of the doubles the tests pass (written with 17 digits).
"""

import os
import random

import mpmath as mp

HERE = os.path.dirname(os.path.abspath(__file__))

K = "8.617e-5"
GAP = "1.12"
ME = "0.33"
MH = "0.55"
C = "4.83e15"


def fermi_dirac_half(eta):
    """F_1/2(eta), normalised so that it tends to exp(eta) far below."""
    if eta < -2:
        # sum_k (-1)^(k+1) e^(k eta) / k^1.5, alternating and falling fast.
        z = mp.exp(eta)
        total, term, k = mp.mpf(0), z, 1
        while abs(term) > abs(total) * mp.mpf(10) ** (-mp.mp.dps - 5) or k == 1:
            total += term
            k += 1
            term = (-1) ** (k + 1) * z**k / mp.mpf(k) ** 1.5
        return total
    f = lambda x: mp.sqrt(x) / (1 + mp.exp(x - eta))
    top = max(eta, mp.mpf(0))
    return mp.quad(f, [0, top, top + 10, top + 60, mp.inf]) * 2 / mp.sqrt(mp.pi)


class Sample:
    def __init__(self, donors, acceptors, T, statistics="boltzmann"):
        # species: (level [meV] from its band, density [cm^-3] as a double, degeneracy)
        self.donors = donors
        self.acceptors = acceptors
        self.T = T
        self.statistics = statistics

    def balance(self, Ef, kT, Ec, Nc, Nv):
        band = mp.exp if self.statistics == "boltzmann" else fermi_dirac_half
        n = Nc * band((Ef - Ec) / kT)
        p = Nv * band((0 - Ef) / kT)
        ND = mp.mpf(0)
        for level, N, g in self.donors:
            Ed = Ec - mp.mpf(level) / 1000
            ND += mp.mpf(N) / (1 + mp.mpf(g) * mp.exp((Ef - Ed) / kT))
        NA = mp.mpf(0)
        for level, N, g in self.acceptors:
            Ea = mp.mpf(level) / 1000
            NA += mp.mpf(N) / (1 + mp.mpf(g) * mp.exp((Ea - Ef) / kT))
        return n + NA - p - ND, n, p, ND, NA

    def solve_at(self, dps):
        """Bisection on the sign of the balance, to 1e-32 kT."""
        with mp.workdps(dps):
            T = mp.mpf(self.T)
            kT = mp.mpf(K) * T
            Ec = mp.mpf(GAP)
            Nc = mp.mpf(C) * (mp.mpf(ME) * T) ** 1.5
            Nv = mp.mpf(C) * (mp.mpf(MH) * T) ** 1.5
            f = lambda E: self.balance(E, kT, Ec, Nc, Nv)[0]
            lo, hi = mp.mpf(-1), Ec + 1
            if not (f(lo) < 0 < f(hi)):
                raise ValueError("no sign change across the bracket")
            while hi - lo > mp.mpf("1e-32") * kT:
                mid = (lo + hi) / 2
                if f(mid) < 0:
                    lo = mid
                else:
                    hi = mid
            Ef = (lo + hi) / 2
            _, n, p, ND, NA = self.balance(Ef, kT, Ec, Nc, Nv)
            # Rounding the four terms at dps digits moves the root by at most
            # 10^-dps (n + p + N_D+ + N_A-) kT / (n + p), since the balance
            # rises by at least (n + p)/kT: the digits needed for n and p to
            # 35 digits.
            needed = int(mp.log10((n + p + ND + NA) / (n + p))) + 45
            return [+Ef, +n, +p, +ND, +NA], needed

    def solve(self):
        dps = 40
        while True:
            values, needed = self.solve_at(dps)
            if needed <= dps:
                return values
            dps = needed + 20


def species_text(species):
    return ",".join(f"{level!r}:{density!r}:{g!r}" for level, density, g in species)


def number_text(x):
    return mp.nstr(x, 25, min_fixed=1, max_fixed=0) if x != 0 else "0"


def write(path, rows, header):
    with open(path, "w", encoding="utf-8") as out:
        out.write(header)
        out.write("# name\tstatistics\tT [K]\tdonors\tacceptors\tEf [eV]\tn\tp\tN_D+\tN_A-\n")
        for name, sample in rows:
            values = sample.solve()
            out.write(
                "\t".join(
                    [name, sample.statistics, repr(sample.T), species_text(sample.donors),
                     species_text(sample.acceptors)]
                    + [number_text(v) for v in values]
                )
                + "\n"
            )
            print(name, mp.nstr(values[0], 12), mp.nstr(values[1], 6))


HEADER = """# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Written by neutrality_reference.py (mpmath, the textbook balance solved in
# arbitrary precision; see the script). Species: level [meV from its band]:
# density [cm^-3]:degeneracy, the first of each kind being the window's.
"""


def compensated_cases():
    rows = []
    # The examples of the report that found the fault.
    rows.append(("Report45And300meVAt100K", Sample([(45, 1e16, 1)], [(300, 1e16, 1)], 100)))
    rows.append(("Report45And300meVAt200K", Sample([(45, 1e16, 1)], [(300, 1e16, 1)], 200)))
    rows.append(("ReportEqual45meVAt300K", Sample([(45, 1e16, 1)], [(45, 1e16, 1)], 300)))
    rows.append(("Report1e13Against9.99e12At200K", Sample([(45, 1e13, 1)], [(45, 9.99e12, 1)], 200)))
    levels = {
        "Shallow": (45, 45),
        "ShallowDonorDeepAcceptor": (45, 300),
        "DeepDonorShallowAcceptor": (800, 30),
        "BothDeep": (400, 500),
    }
    deltas = [0.0, 1e-16, 1e-15, 1e-14, 1e-12, 1e-9, 1e-6, 1e-3]
    for label, (ED, EA) in levels.items():
        for T in (1, 10, 50, 300, 1000, 10000):
            for delta in deltas:
                ND = 1e16
                NA = ND * (1.0 - delta)
                if delta == 0.0:
                    rows.append((f"{label}Equal_{T}K", Sample([(ED, ND, 1)], [(EA, NA, 1)], T)))
                else:
                    tag = f"{delta:.0e}".replace("-", "m")
                    rows.append((f"{label}AcceptorsShortBy{tag}_{T}K", Sample([(ED, ND, 1)], [(EA, NA, 1)], T)))
                    if delta in (1e-16, 1e-12, 1e-3):
                        rows.append(
                            (f"{label}DonorsShortBy{tag}_{T}K", Sample([(ED, NA, 1)], [(EA, ND, 1)], T))
                        )
    # Degeneracies and Fermi-Dirac statistics, compensated.
    for T in (20, 300, 1000):
        rows.append((f"DegenerateLevelsEqual_{T}K", Sample([(45, 1e17, 2)], [(45, 1e17, 4)], T)))
        rows.append(
            (f"FermiDiracEqual_{T}K", Sample([(45, 1e18, 2)], [(300, 1e18, 4)], T, "fermi-dirac"))
        )
        rows.append(
            (f"FermiDiracShortBy1em12_{T}K", Sample([(45, 1e18, 2)], [(300, 1e18 * (1 - 1e-12), 4)], T, "fermi-dirac"))
        )
    # Several species: two donors, and two donors with two acceptors that
    # cancel them exactly.
    for T in (30, 100, 300, 1000):
        rows.append((f"TwoDonors_{T}K", Sample([(45, 1e16, 2), (150, 5e15, 2)], [(45, 1e12, 4)], T)))
        rows.append(
            (
                f"TwoAndTwoCancelling_{T}K",
                Sample([(45, 1e16, 2), (150, 5e15, 1)], [(45, 7e15, 4), (300, 8e15, 1)], T),
            )
        )
    rows.append(
        ("TwoDonorsFermiDirac_300K", Sample([(45, 3e18, 2), (150, 2e18, 2)], [(45, 1e16, 4)], 300, "fermi-dirac"))
    )
    # 0.3 cm^-3 more acceptors than donors, the 0.3 in a species of its
    # own between the two large ones: lost if 1e16 - 0.3 - 1e16 is summed
    # without its rounding error.
    for T in (100, 300):
        rows.append(
            (f"PointThreeLeftOver_{T}K", Sample([(45, 1e16, 1)], [(45, 0.3, 1), (300, 1e16, 1)], T))
        )
    return rows


def random_cases():
    generator = random.Random(20260514)
    rows = []
    temperatures = [10 + 110 * k for k in range(10)]  # 10, 120, ... 1000 K
    for index in range(100):
        ED = round(10 ** generator.uniform(0.5, 2.8), 3)  # 3 to 630 meV
        EA = round(10 ** generator.uniform(0.5, 2.8), 3)
        ND = float(f"{10 ** generator.uniform(10, 19):.4g}")
        kind = index % 4
        if kind == 0:
            NA = float(f"{10 ** generator.uniform(10, 19):.4g}")
        elif kind == 1:
            NA = ND
        elif kind == 2:
            NA = ND * (1.0 - 10 ** generator.uniform(-16, -1))
        else:
            NA, ND = ND, ND * (1.0 - 10 ** generator.uniform(-16, -1))
        statistics = "fermi-dirac" if index % 5 == 4 else "boltzmann"
        gD, gA = (2, 4) if index % 3 == 2 else (1, 1)
        for T in temperatures:
            rows.append((f"Random{index:03d}_{T}K", Sample([(ED, ND, gD)], [(EA, NA, gA)], T, statistics)))
    return rows


if __name__ == "__main__":
    import sys

    tables = {"compensated": compensated_cases, "random": random_cases}
    for table in sys.argv[1:] or tables:
        write(os.path.join(HERE, f"{table}.tsv"), tables[table](), HEADER)
