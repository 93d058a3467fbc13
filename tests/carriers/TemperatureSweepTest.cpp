// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "carriers/TemperatureSweep.h"
#include "support/RecordingSink.h"

namespace {

TEST(RunSweep, FillsRowsOneToHundredAndOnePointPerTemperatureOnEachSeries) {
    TRecordingSink out;
    RunSweep(MakeDopingInput(39, 1e16, 45, 1e10), out);

    for (TSeries series : kAllSeries) {
        const auto& points = out.Series(series);
        ASSERT_EQ(points.size(), 100u);
        EXPECT_EQ(points.front().x, 100.0);
        EXPECT_EQ(points.back().x, 1.0);
    }
    EXPECT_EQ(out.DistinctCells(), 400u);
    for (int row = 1; row <= 100; ++row)
        EXPECT_EQ(out.Cell(TColumn::Temperature, row), std::to_string(10 * row));
    EXPECT_FALSE(out.WasWritten(TColumn::Temperature, 0));
    EXPECT_FALSE(out.WasWritten(TColumn::Temperature, 101));
}

TEST(RunSweep, WritesTheSolvedValuesAsTableText) {
    TRecordingSink out;
    RunSweep(MakeDopingInput(39, 1e16, 45, 1e10), out);

    // 10 K: an exact midpoint, electrons well below 1e15, holes underflowed.
    EXPECT_EQ(out.Cell(TColumn::FermiLevel, 1), "1.09375");
    EXPECT_EQ(out.Cell(TColumn::Electrons, 1), "1705.25235053131");
    EXPECT_EQ(out.Cell(TColumn::Holes, 1), "0");
    EXPECT_EQ(out.Series(TSeries::Holes).front().y, 0.0);
    // Concentrations of 1e15 and more switch to exponent notation.
    EXPECT_NE(out.Cell(TColumn::Electrons, 30).find('E'), std::string::npos);
    EXPECT_EQ(out.Cell(TColumn::Electrons, 30).find('+'), std::string::npos);
}

TEST(RunSweep, UsesTheGivenDecimalSeparatorButNeverInTheTemperature) {
    TRecordingSink out;
    RunSweep(MakeDopingInput(39, 1e16, 45, 1e10), out, ',');
    EXPECT_EQ(out.Cell(TColumn::FermiLevel, 1), "1,09375");
    for (int row = 1; row <= 100; ++row)
        EXPECT_EQ(out.Cell(TColumn::Temperature, row).find_first_of(".,"), std::string::npos);
}

} // namespace
