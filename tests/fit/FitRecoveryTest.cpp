// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Are the intervals honest? Data made by the program's own model from
// known parameters, with 3 % multiplicative noise, for 100 seeds: the true
// value must lie inside the 95 % interval of each parameter in 90 to 99 of
// them, neither too narrow (fewer) nor too wide (all of them; binomially,
// 100 of 100 happens 0.6 % of the time at a true 95 %).

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "fit/MeasurementFit.h"
#include "fit/SyntheticData.h"

namespace {

constexpr int kSeeds = 100;
constexpr double kNoise = 0.03;

struct RecoveryCase {
    const char* name;
    TSampleParameters truth;
    TCarrier carrier;
    std::vector<TParameter> free;
    double lowestT, highestT;
    int points;
    bool weighted; // the data carry their uncertainties (3 % of each density)
};

void PrintTo(const RecoveryCase& c, std::ostream* out) { *out << c.name; }

class Recovery : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(Recovery, TheTrueValueLiesInsideTheIntervalIn90To99Of100) {
    const RecoveryCase& c = GetParam();
    const std::vector<double> T = EvenTemperatures(c.lowestT, c.highestT, c.points);
    std::vector<std::vector<int>> inside(kSeeds, std::vector<int>(c.free.size(), 0));
    std::vector<int> fitted(kSeeds, 0);
    // The seeds are independent fits: a few threads share them.
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int seed = next++; seed < kSeeds; seed = next++) {
            TFitRequest request;
            request.points =
                Measure(c.truth, c.carrier, T, kNoise, 1000 + static_cast<std::uint64_t>(seed), c.weighted);
            request.carrier = c.carrier;
            request.start = c.truth;
            request.free = c.free;
            const TFitResult result = FitMeasurement(request);
            fitted[static_cast<std::size_t>(seed)] =
                result.outcome == TFitOutcome::Fitted && result.intervalProblem == TIntervalProblem::None;
            for (std::size_t j = 0; j < c.free.size() && j < result.estimates.size(); ++j) {
                const double truth = ValueOf(c.truth, c.free[j]);
                inside[static_cast<std::size_t>(seed)][j] =
                    result.estimates[j].low <= truth && truth <= result.estimates[j].high;
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < threads; ++k)
        pool.emplace_back(work);
    for (std::thread& t : pool)
        t.join();

    EXPECT_EQ(std::count(fitted.begin(), fitted.end(), 1), kSeeds) << "every seed fitted, with intervals";
    for (std::size_t j = 0; j < c.free.size(); ++j) {
        int count = 0;
        for (const std::vector<int>& seed : inside)
            count += seed[j];
        RecordProperty(ParameterName(c.free[j]), count);
        std::cout << c.name << " " << ParameterName(c.free[j]) << ": " << count << " of " << kSeeds << '\n';
        EXPECT_GE(count, 90) << ParameterName(c.free[j]) << ": intervals too narrow";
        EXPECT_LE(count, 99) << ParameterName(c.free[j]) << ": intervals too wide";
    }
}

INSTANTIATE_TEST_SUITE_P(
    MeasurementFit, Recovery,
    ::testing::Values(
        RecoveryCase{
            "DonorAndAcceptor", CompensatedDonor(), TCarrier::Electrons, {kE_D1, kN_D1, kN_A1}, 40, 400, 40, false},
        RecoveryCase{"DonorAndAcceptorWeighted",
                     CompensatedDonor(),
                     TCarrier::Electrons,
                     {kE_D1, kN_D1, kN_A1},
                     40,
                     400,
                     40,
                     true},
        RecoveryCase{"TwoDonorsAndAcceptor",
                     NitrogenOnTwoSites(),
                     TCarrier::Electrons,
                     {kE_D1, kN_D1, kE_D2, kN_D2, kN_A1},
                     40,
                     600,
                     40,
                     false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
