// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Measurements made by the program's own forward model from known
// parameters, with seeded multiplicative noise: what the fit must recover.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "fit/MeasurementFit.h"

// Gaussian numbers from a seeded Mersenne Twister by Box and Muller, the
// same on every standard library (std::normal_distribution is not).
class TSeededGauss {
public:
    explicit TSeededGauss(std::uint64_t seed) : engine_(seed) {}
    double Next() {
        const double u1 = (static_cast<double>(engine_() >> 11) + 0.5) * 0x1.0p-53;
        const double u2 = (static_cast<double>(engine_() >> 11) + 0.5) * 0x1.0p-53;
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
    }

private:
    std::mt19937_64 engine_;
};

// count temperatures from lowest to highest, evenly spaced.
inline std::vector<double> EvenTemperatures(double lowest, double highest, int count) {
    std::vector<double> T;
    for (int i = 0; i < count; ++i)
        T.push_back(lowest + (highest - lowest) * i / (count - 1));
    return T;
}

// The truth's densities at T (the precise rule), each times (1 + noise·z)
// for a seeded Gaussian z; when weighted, with the uncertainty a
// measurement states, noise times the reading. (Not noise times the true
// density, which no measurement knows: its σ/density would be smaller
// exactly where the reading fell low, and weight those points more.)
inline std::vector<TFitPoint> Measure(TSampleParameters truth, TCarrier carrier, const std::vector<double>& T,
                                      double noise, std::uint64_t seed, bool weighted = false) {
    truth.model.stopRule = TStopRule::Precise;
    TSeededGauss gauss(seed);
    std::vector<TFitPoint> points;
    for (double t : T) {
        const double exact = *MeasuredDensityOf(truth, carrier, t);
        const double reading = exact * (1.0 + noise * gauss.Next());
        points.push_back({t, reading, weighted ? noise * reading : 0.0});
    }
    return points;
}

inline const TParameter kE_D1{TFitQuantity::Level, TSpeciesKind::Donor, 1};
inline const TParameter kN_D1{TFitQuantity::Density, TSpeciesKind::Donor, 1};
inline const TParameter kE_A1{TFitQuantity::Level, TSpeciesKind::Acceptor, 1};
inline const TParameter kN_A1{TFitQuantity::Density, TSpeciesKind::Acceptor, 1};
inline const TParameter kE_D2{TFitQuantity::Level, TSpeciesKind::Donor, 2};
inline const TParameter kN_D2{TFitQuantity::Density, TSpeciesKind::Donor, 2};

// A compensated n-type sample of the stated material: a 45 meV donor at
// 1e16 cm^-3 with acceptors at 1e15 cm^-3, measured from 40 to 400 K,
// where freeze-out fixes E_D1 and N_A1 and saturation N_D1 − N_A1.
inline TSampleParameters CompensatedDonor() {
    TSampleParameters s;
    s.E_D1 = 45.0;
    s.N_D1 = 1e16;
    s.E_A1 = 45.0;
    s.N_A1 = 1e15;
    return s;
}

// 4H-SiC with nitrogen on its two sites, hexagonal (52.1 meV) and cubic
// (91.8 meV, a further donor), compensated by aluminium at 200 meV, with
// the preset's g_D = 2 and g_A = 4; measured from 40 to 600 K, where the
// shallow site freezes out below about 100 K and the deep one above.
inline TSampleParameters NitrogenOnTwoSites() {
    TSampleParameters s;
    s.model = PresetModel(TMaterial::SiC4H);
    s.E_D1 = 52.1;
    s.N_D1 = 4e15;
    s.E_A1 = 200.0;
    s.N_A1 = 1.5e15;
    s.model.furtherDonors.push_back({91.8, 6e15, s.model.donorDegeneracy});
    return s;
}
