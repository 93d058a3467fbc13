// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/FitReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/Messages.h"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

const TParameter kE_D1{TFitQuantity::Level, TSpeciesKind::Donor, 1};
const TParameter kN_D1{TFitQuantity::Density, TSpeciesKind::Donor, 1};
const TParameter kg_D1{TFitQuantity::Degeneracy, TSpeciesKind::Donor, 1};

// A fit as FitMeasurement would give it, with round numbers.
TFitResult Fitted() {
    TFitResult r;
    r.outcome = TFitOutcome::Fitted;
    r.points = 40;
    r.degreesOfFreedom = 38;
    r.reducedChiSquared = 0.00081;
    TFitEstimate e;
    e.parameter = kE_D1;
    e.value = 45.123456;
    e.standardError = 0.4567;
    e.low = 44.2;
    e.high = 46.05;
    r.estimates.push_back(e);
    e.parameter = kN_D1;
    e.value = 1.0195e16;
    e.standardError = 1.65e14;
    e.low = 9.8665e15;
    e.high = 1.0535e16;
    r.estimates.push_back(e);
    r.correlation = {{1.0, -0.9812}, {-0.9812, 1.0}};
    r.strongestPair = TCorrelatedPair{0, 1, -0.9812};
    return r;
}

TEST(FitReport, FormatsNumbersWithTheirSignificantDigits) {
    EXPECT_EQ(FormatSignificant(45.123456, 5, '.'), "45.123");
    EXPECT_EQ(FormatSignificant(45.123456, 5, ','), "45,123");
    EXPECT_EQ(FormatSignificant(1.0195e16, 5, '.'), "1.0195E16");
    EXPECT_EQ(FormatSignificant(1e16, 5, '.'), "1E16");
    EXPECT_EQ(FormatSignificant(-0.9812, 2, '.'), "-0.98");
    EXPECT_EQ(FormatSignificant(0.00081, 4, '.'), "0.00081");
    EXPECT_EQ(FormatSignificant(0.000012345, 3, '.'), "1.23E-5");
    EXPECT_EQ(FormatSignificant(99999.6, 5, '.'), "1E5"); // rounds up into the next decade
    EXPECT_EQ(FormatSignificant(1234.0, 5, '.'), "1234");
    EXPECT_EQ(FormatSignificant(12340.0, 4, '.'), "1.234E4");
    EXPECT_EQ(FormatSignificant(0.0, 5, '.'), "0");
}

TEST(FitReport, TheTableHasARowPerFreeParameter) {
    const TTextTable table = FitResultsTable(Fitted(), '.');
    EXPECT_EQ(table.header,
              (std::vector<std::string>{"パラメータ", "値", "標準誤差", "95 % 下限", "95 % 上限", "単位"}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"E_D1", "45.123", "0.46", "44.2", "46.05", "meV"}));
    EXPECT_EQ(table.rows[1],
              (std::vector<std::string>{"N_D1", "1.0195E16", "1.6E14", "9.8665E15", "1.0535E16", "cm^-3"}));
}

TEST(FitReport, NoIntervalsShowAsDashes) {
    TFitResult r = Fitted();
    r.estimates[0].standardError = r.estimates[0].low = r.estimates[0].high = nan;
    r.estimates[1].parameter = kg_D1;
    const TTextTable table = FitResultsTable(r, '.');
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"E_D1", "45.123", "—", "—", "—", "meV"}));
    EXPECT_EQ(table.rows[1].back(), "");
}

// The JSON object, key for key as documented, numbers read back exactly.
TEST(FitReport, TheJsonObjectIsAsDocumented) {
    EXPECT_EQ(FitResultsJson(Fitted()),
              "{\"parameters\": {\"E_D1\": {\"value\": 45.123456, \"stderr\": 0.4567, \"ci95\": [44.2, 46.05], "
              "\"unit\": \"meV\"}, \"N_D1\": {\"value\": 1.0195e+16, \"stderr\": 1.65e+14, \"ci95\": "
              "[9.8665e+15, 1.0535e+16], \"unit\": \"cm^-3\"}}, \"chi2_reduced\": 0.00081, \"points\": 40, "
              "\"free\": 2, \"correlation\": [[1, -0.9812], [-0.9812, 1]], \"converged\": true}\n");
}

TEST(FitReport, AFitThatDidNotConvergeHasNullsAndFalse) {
    TFitResult r = Fitted();
    r.outcome = TFitOutcome::NotConverged;
    r.nonConvergence = TNonConvergence::IterationBudget;
    r.intervalProblem = TIntervalProblem::NotConverged;
    r.correlation.clear();
    r.strongestPair.reset();
    r.estimates.resize(1);
    r.estimates[0].standardError = r.estimates[0].low = r.estimates[0].high = nan;
    EXPECT_EQ(FitResultsJson(r), "{\"parameters\": {\"E_D1\": {\"value\": 45.123456, \"stderr\": null, \"ci95\": null, "
                                 "\"unit\": \"meV\"}}, \"chi2_reduced\": 0.00081, \"points\": 40, \"free\": 1, "
                                 "\"correlation\": null, \"converged\": false}\n");
}

class FitReportWords : public ::testing::Test {
protected:
    void TearDown() override { UseJapaneseMessages(); }
};

// The words of the example, in both languages.
TEST_F(FitReportWords, AStrongPairIsNamedWithWhatToDo) {
    TFitResult r = Fitted();
    r.strongestPair->r = 0.98;
    EXPECT_EQ(FitWarnings(r, '.'),
              std::vector<std::string>{"E_D1 と N_D1 の相関が強すぎます（r = 0.98）：どちらかを固定してください"});
    ASSERT_TRUE(UseEnglishMessages(KELVARA_LOCALE_DIR));
    EXPECT_EQ(FitWarnings(r, '.'),
              std::vector<std::string>{"E_D1 and N_D1 are too strongly correlated (r = 0.98): hold one of them"});
}

TEST_F(FitReportWords, ASingularCovarianceNamesWhatTheDataDoNotFix) {
    TFitResult r = Fitted();
    r.intervalProblem = TIntervalProblem::SingularCovariance;
    r.undetermined = {1, 0};
    r.strongestPair.reset();
    EXPECT_EQ(FitWarnings(r, '.'), std::vector<std::string>{"共分散行列が特異です: データからは N_D1 と E_D1 "
                                                            "の組み合わせが決まりません。どれかを固定してください。"
                                                            "誤差と信頼区間は出せません"});
    r.undetermined = {1};
    ASSERT_TRUE(UseEnglishMessages(KELVARA_LOCALE_DIR));
    EXPECT_EQ(FitWarnings(r, '.'), std::vector<std::string>{"The covariance matrix is singular: the data do not fix "
                                                            "N_D1. Hold it; no errors or confidence intervals can be "
                                                            "given"});
}

TEST_F(FitReportWords, NonConvergenceSaysWhyAndThatThereAreNoIntervals) {
    TFitResult r = Fitted();
    r.outcome = TFitOutcome::NotConverged;
    r.nonConvergence = TNonConvergence::NotSolvable;
    r.notSolvableT = 40.0;
    r.intervalProblem = TIntervalProblem::NotConverged;
    r.strongestPair.reset();
    EXPECT_EQ(FitWarnings(r, '.'),
              (std::vector<std::string>{"フィットが収束しませんでした: 40 K で電荷中性条件が解けない値になりました",
                                        "信頼区間は出せません。表の値は最後の反復のものです"}));
}

TEST_F(FitReportWords, ARefusalSaysWhy) {
    TFitRequest request;
    request.free = {kE_D1, kN_D1, kg_D1};
    TFitResult r;
    r.outcome = TFitOutcome::Refused;
    r.refusal = TFitRefusal::TooFewPoints;
    r.points = 2;
    EXPECT_EQ(DescribeFitRefusal(r, request),
              "フィットする範囲の測定点が 2 個で、自由なパラメータ 3 個より少ないのでフィットできません");
    r.refusal = TFitRefusal::RepeatedParameter;
    r.refusedParameter = 2;
    ASSERT_TRUE(UseEnglishMessages(KELVARA_LOCALE_DIR));
    EXPECT_EQ(DescribeFitRefusal(r, request), "g_D1 is given twice");
}

TEST(FitReport, TheCopyIsTabSeparated) {
    const std::string copy = FitResultsTabSeparated(Fitted(), '.');
    EXPECT_EQ(copy, "パラメータ\t値\t標準誤差\t95 % 下限\t95 % 上限\t単位\n"
                    "E_D1\t45.123\t0.46\t44.2\t46.05\tmeV\n"
                    "N_D1\t1.0195E16\t1.6E14\t9.8665E15\t1.0535E16\tcm^-3\n"
                    "換算 χ²: 0.00081（不確かさなし: ln の残差の分散。誤差はこれで換算）\n"
                    "点の数: 40、自由なパラメータ: 2、自由度: 38\n"
                    "相関行列\n"
                    "\tE_D1\tN_D1\n"
                    "E_D1\t1\t-0.98\n"
                    "N_D1\t-0.98\t1\n"
                    "E_D1 と N_D1 の相関が強すぎます（r = -0.98）：どちらかを固定してください\n");
}

// Japanese headers take two columns each in a terminal.
TEST(FitReport, TheTextLinesUpTheColumns) {
    TFitResult r = Fitted();
    r.correlation.clear();
    const std::string text = FitResultsText(r);
    EXPECT_EQ(text.substr(0, text.find("\n\n")), "パラメータ  値         標準誤差  95 % 下限  95 % 上限  単位\n"
                                                 "E_D1        45.123     0.46      44.2       46.05      meV\n"
                                                 "N_D1        1.0195E16  1.6E14    9.8665E15  1.0535E16  cm^-3");
}

TEST(FitReport, MeasuredRowsBecomeFitPoints) {
    const std::vector<TFitPoint> points = FitPointsOf(ParseMeasuredData("100 1e16 1e14\n50 2e15 3e13\n"));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].T, 50.0);
    EXPECT_EQ(points[1].density, 2e15);
    EXPECT_EQ(points[1].uncertainty, 3e13);
}

} // namespace
