// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/SweepReport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/RecordingSink.h"

namespace {

std::vector<double> Kelvins(int first, int last) {
    std::vector<double> temperatures;
    for (int T = first; T <= last; T += 10)
        temperatures.push_back(T);
    return temperatures;
}

TRecordingSink Shown(const TDopingInput& doping, char decimalSeparator = '.') {
    TRecordingSink out;
    ShowSweep(RunSweep(doping), out, decimalSeparator);
    return out;
}

// Each point not to take at face value flags its row, at its points' x,
// with the words of its standing; the others none.
TEST(ShowSweep, FlagsTheRowsOfPointsNotToTakeAtFaceValue) {
    TSweepResult sweep;
    const TPointStanding standings[] = {TPointStanding::Solved, TPointStanding::Rough, TPointStanding::Unsolved,
                                        TPointStanding::NoSignChange, TPointStanding::NotComputable};
    for (TPointStanding standing : standings) {
        TCarrierPoint point;
        point.T = 100.0 * static_cast<double>(sweep.points.size() + 1);
        sweep.points.push_back(point);
        sweep.summary.standing.push_back(standing);
    }
    TRecordingSink out;
    ShowSweep(sweep, out, '.');
    const std::vector<TFlaggedRow> expected{
        {2, 5.0,
         "概算の点です（精密な解から n か p が 1 % を超えて、または Ef が 1 meV を超えてずれます）。"
         "収束条件を「精密」にすると正しく解けます"},
        {3, 1000.0 / 300.0, "中性条件を満たせなかった点です（許容誤差に届く前に探索が止まりました）"},
        {4, 2.5, "解のない点です（探索範囲 Ev − 1 eV〜Ec + 1 eV で電荷の釣り合いの符号が変わりません）"},
        {5, 2.0, "計算できなかった点です（密度が負か数でない、またはフェルミ・ディラック積分が求まらない）"},
    };
    EXPECT_EQ(out.Flagged(), expected);

    // The start-up inputs: 10 K alone, as the status line says.
    const TRecordingSink startup = Shown(MakeDopingInput(39, 1e16, 45, 1e10));
    ASSERT_EQ(startup.Flagged().size(), 1u);
    EXPECT_EQ(startup.Flagged()[0].row, 1);
    EXPECT_EQ(startup.Flagged()[0].x, 100.0);
    EXPECT_EQ(startup.Flagged()[0].why, expected[0].why);
}

TEST(ShowSweep, FillsRowsOneToHundredAndOnePointPerTemperatureOnEachSeries) {
    TRecordingSink out = Shown(MakeDopingInput(39, 1e16, 45, 1e10));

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

TEST(ShowSweep, WritesTheSolvedValuesAsTableText) {
    TRecordingSink out = Shown(MakeDopingInput(39, 1e16, 45, 1e10));

    // 10 K: an exact midpoint, electrons well below 1e15, holes underflowed.
    EXPECT_EQ(out.Cell(TColumn::FermiLevel, 1), "1.09375");
    EXPECT_EQ(out.Cell(TColumn::Electrons, 1), "1705.25235053131");
    EXPECT_EQ(out.Cell(TColumn::Holes, 1), "0");
    EXPECT_EQ(out.Series(TSeries::Holes).front().y, 0.0);
    // Concentrations of 1e15 and more switch to exponent notation.
    EXPECT_NE(out.Cell(TColumn::Electrons, 30).find('E'), std::string::npos);
    EXPECT_EQ(out.Cell(TColumn::Electrons, 30).find('+'), std::string::npos);
}

TEST(ShowSweep, UsesTheGivenDecimalSeparatorButNeverInTheTemperature) {
    TRecordingSink out = Shown(MakeDopingInput(39, 1e16, 45, 1e10), ',');
    EXPECT_EQ(out.Cell(TColumn::FermiLevel, 1), "1,09375");
    for (int row = 1; row <= 100; ++row)
        EXPECT_EQ(out.Cell(TColumn::Temperature, row).find_first_of(".,"), std::string::npos);
}

struct RangesCase {
    const char* name;
    std::vector<double> temperatures;
    const char* text;
};

void PrintTo(const RangesCase& c, std::ostream* out) { *out << c.name; }

class TemperatureRangesText : public ::testing::TestWithParam<RangesCase> {};

TEST_P(TemperatureRangesText, JoinsRunsOfNeighbouringTemperatures) {
    EXPECT_EQ(TemperatureRanges(GetParam().temperatures), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(SweepReport, TemperatureRangesText,
                         ::testing::Values(RangesCase{"None", {}, ""}, RangesCase{"One", {200}, "200\u00A0K"},
                                           RangesCase{"OneRun", Kelvins(10, 90), "10–90\u00A0K"},
                                           RangesCase{"Pair", {990, 1000}, "990–1000\u00A0K"},
                                           // One step missing: two temperatures, not a run.
                                           RangesCase{"TwentyKelvinApart", {10, 30}, "10、30\u00A0K"},
                                           RangesCase{"SeveralRuns",
                                                      {10, 20, 30, 200, 300, 310, 320, 1000},
                                                      "10–30、200、300–320、1000\u00A0K"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DescribeSweep, SaysHowManyWereSolvedThenNamesTheFlaggedRanges) {
    TSweepSummary clean;
    clean.temperatures = 100;
    EXPECT_EQ(DescribeSweep(clean), "全 100 点で中性条件を満たしました");
    EXPECT_TRUE(SweepWarnings(clean).empty());

    TSweepSummary flagged;
    flagged.temperatures = 100;
    flagged.unsolved = Kelvins(10, 90);
    flagged.rough = {100, 110, 500};
    EXPECT_EQ(DescribeSweep(flagged), "91/100 点で中性条件を満たしました\n"
                                      "中性条件を満たせなかった温度: 10–90\u00A0K\n"
                                      "概算の温度（許容誤差がキャリア密度に比べて大きい）: 100–110、500\u00A0K");
    EXPECT_EQ(SweepWarnings(flagged),
              (std::vector<std::string>{"中性条件を満たせなかった温度: 10–90\u00A0K",
                                        "概算の温度（許容誤差がキャリア密度に比べて大きい）: 100–110、500\u00A0K"}));
}

// Boltzmann statistics where they do not hold are named last, with the way
// out.
TEST(DescribeSweep, NamesTheTemperaturesWhereTheBoltzmannApproximationFails) {
    TSweepSummary summary;
    summary.temperatures = 100;
    summary.rough = {10};
    for (int T = 300; T <= 650; T += 10)
        summary.nearBandEdge.push_back(T);
    EXPECT_EQ(DescribeSweep(summary), "全 100 点で中性条件を満たしました\n"
                                      "概算の温度（許容誤差がキャリア密度に比べて大きい）: 10\u00A0K\n"
                                      "ボルツマン近似が使えない温度（Ef がバンド端から 3kT 以内）: 300–650\u00A0K。"
                                      "フェルミ・ディラック統計を使ってください");
}

TEST(ShowSweep, WritesATemperatureThatIsNotAWholeNumberAsItIs) {
    TModel precise;
    precise.stopRule = TStopRule::Precise;
    TRecordingSink out;
    ShowSweep(RunSweep(MakeDopingInput(39, 1e16, 45, 1e10), precise, {299.5, 301.0, 0.5}), out, ',');
    EXPECT_EQ(out.Cell(TColumn::Temperature, 1), "299,5");
    EXPECT_EQ(out.Cell(TColumn::Temperature, 2), "300");
    EXPECT_EQ(out.Cell(TColumn::Temperature, 4), "301");
    EXPECT_EQ(out.Series(TSeries::Electrons)[1].x, 1000.0 / 300.0);
}

TEST(ShowSweep, APointWithoutASolutionIsShownAsNotANumber) {
    TModel degenerate;
    degenerate.statistics = TStatistics::FermiDirac;
    TRecordingSink out;
    ShowSweep(RunSweep(MakeDopingInput(-2000, 1e22, 45, 0), degenerate, {300.0, 300.0, 1.0}), out, '.');
    EXPECT_EQ(out.Cell(TColumn::Temperature, 1), "300");
    EXPECT_EQ(out.Cell(TColumn::FermiLevel, 1), "NAN");
    EXPECT_EQ(out.Cell(TColumn::Electrons, 1), "NAN");
    EXPECT_EQ(out.Cell(TColumn::Holes, 1), "NAN");
}

TEST(TemperatureRanges, JoinsNeighboursOfAnyStep) {
    // 0.1 + 6·0.1 is not 0.1 + 5·0.1 + 0.1 in doubles; they are neighbours all the same.
    EXPECT_EQ(TemperatureRanges({0.1 + 5 * 0.1, 0.1 + 6 * 0.1, 1.0}, 0.1), "0.6–0.7、1\u00A0K");
    EXPECT_EQ(TemperatureRanges({10, 15, 20, 30}, 5), "10–20、30\u00A0K");
    // With the sweep's 10 K step, 10 and 15 are no neighbours.
    EXPECT_EQ(TemperatureRanges({10, 15, 20}), "10、15、20\u00A0K");
}

TEST(DescribeSweep, NamesTheModelAfterTheCountAndPointsWithoutASolution) {
    TSweepSummary summary;
    summary.temperatures = 20;
    summary.step = 5;
    summary.noSignChange = {100, 105, 110};
    summary.notComputable = {200};
    TModel model = PresetModel(TMaterial::Si);
    model.stopRule = TStopRule::Precise;
    EXPECT_EQ(DescribeSweep(summary, model),
              "16/20 点で中性条件を満たしました\n"
              "モデル: Si（Eg(T)）、g_D = 2、g_A = 4、精密\n"
              "探索範囲（Ev − 1 eV〜Ec + 1 eV）で電荷の釣り合いの符号が変わらなかった温度: 100–110\u00A0K\n"
              "計算できなかった温度（密度が負か数でない、またはフェルミ・ディラック積分が求まらない）: 200\u00A0K");
    // The stated model adds no line.
    summary.noSignChange.clear();
    summary.notComputable.clear();
    EXPECT_EQ(DescribeSweep(summary, TModel{}), "全 20 点で中性条件を満たしました");
}

} // namespace
