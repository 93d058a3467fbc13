// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/RootSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

using TMethod = TRootResult (*)(const TRootFunction&, const TRootBracket&, const TRootStopRule&, int);

// A textbook function on a bracket and its root, known independently.
struct TextbookCase {
    const char* name;
    double (*f)(double);
    double lo, hi;
    double root;
};
void PrintTo(const TextbookCase& c, std::ostream* out) { *out << c.name; }

const TextbookCase kTextbook[] = {
    // √2, correctly rounded by the C library.
    {"SquareRootOfTwo", [](double x) { return x * x - 2.0; }, 0.0, 2.0, std::sqrt(2.0)},
    // Falling through zero: ln 2, correctly rounded by the C library.
    {"FallingExponential", [](double x) { return 2.0 - std::exp(x); }, -1.0, 3.0, std::log(2.0)},
    // The Dottie number, cos x = x: 0.7390851332151606416553120876738734...
    // (OEIS A003957).
    {"DottieNumber", [](double x) { return std::cos(x) - x; }, 0.0, 1.0, 0.7390851332151606416553120876738734},
    // Wallis's cubic x³ − 2x − 5 = 0, the example Newton's method was first
    // shown on: 2.0945514815423265914823865405793029638573... (OEIS A007493).
    {"WallisCubic", [](double x) { return (x * x - 2.0) * x - 5.0; }, 2.0, 3.0, 2.0945514815423265914823865405793},
    // Steep on one side, flat on the other: x = 1e-3 for (x − 1e-3)·e^(10x).
    {"Lopsided", [](double x) { return (x - 1e-3) * std::exp(10.0 * x); }, -4.0, 5.0, 1e-3},
};

TRootFunction Plain(double (*f)(double)) {
    return [f](double x) -> std::optional<double> { return f(x); };
}

TRootBracket BracketOf(const TextbookCase& c) { return {c.lo, c.f(c.lo), c.hi, c.f(c.hi)}; }

struct MethodCase {
    const char* name;
    TMethod method;
};

class TextbookRoot : public ::testing::TestWithParam<std::tuple<MethodCase, TextbookCase>> {};

// To the last bit or two: the bracket holds the root and is at most a few
// ulps wide when the width rule stops it.
TEST_P(TextbookRoot, IsFoundWithinTheWidthTheStopRuleAsksFor) {
    const auto& [method, c] = GetParam();
    const TBracketWidth rule{4.0 * std::numeric_limits<double>::epsilon(), 1e-300};
    const TRootResult result = method.method(Plain(c.f), BracketOf(c), rule, 200);
    // Four epsilons are more than the two ulps of neighbouring doubles, so
    // the rule, not the closed bracket, ends it.
    ASSERT_TRUE(result.end == TRootEnd::StopRule || result.end == TRootEnd::ExactRoot) << static_cast<int>(result.end);
    // The function is rounded too: its sign may change an ulp away from the true root.
    const double ulp = std::numeric_limits<double>::epsilon() * std::fabs(c.root);
    EXPECT_LE(result.lo, c.root + ulp);
    EXPECT_GE(result.hi, c.root - ulp);
    EXPECT_NEAR(result.x, c.root, 8.0 * std::numeric_limits<double>::epsilon() * std::fabs(c.root));
    EXPECT_LE(result.hi - result.lo, 4.0 * std::numeric_limits<double>::epsilon() * std::fabs(c.root) * 1.0001);
}

// A looser rule stops earlier, with the bracket still round the root.
TEST_P(TextbookRoot, StopsAsSoonAsTheBracketIsNarrowEnough) {
    const auto& [method, c] = GetParam();
    const TBracketWidth rule{0.0, 1e-6};
    const TRootResult result = method.method(Plain(c.f), BracketOf(c), rule, 200);
    if (result.end == TRootEnd::ExactRoot)
        GTEST_SKIP() << "hit the root exactly";
    EXPECT_EQ(result.end, TRootEnd::StopRule);
    EXPECT_LE(result.hi - result.lo, 1e-6);
    EXPECT_LE(result.lo, c.root);
    EXPECT_GE(result.hi, c.root);
    // Bisection halves the bracket: exactly the passes needed to get below 1e-6.
    if (method.method == &Bisect) {
        EXPECT_EQ(result.evaluations, static_cast<int>(std::ceil(std::log2((c.hi - c.lo) / 1e-6))));
    }
}

INSTANTIATE_TEST_SUITE_P(RootSearch, TextbookRoot,
                         ::testing::Combine(::testing::Values(MethodCase{"Bisect", &Bisect},
                                                              MethodCase{"Brent", &Brent}),
                                            ::testing::ValuesIn(kTextbook)),
                         [](const auto& testCase) {
                             return std::string(std::get<0>(testCase.param).name) + "_"
                                    + std::get<1>(testCase.param).name;
                         });

TEST(RootSearch, BrentNeedsFarFewerEvaluationsThanBisectionOnASmoothFunction) {
    const TextbookCase& dottie = kTextbook[2];
    const TBracketWidth rule{4.0 * std::numeric_limits<double>::epsilon(), 0.0};
    const TRootResult bisected = Bisect(Plain(dottie.f), BracketOf(dottie), rule, 200);
    const TRootResult brent = Brent(Plain(dottie.f), BracketOf(dottie), rule, 200);
    EXPECT_GE(bisected.evaluations, 50);
    EXPECT_LE(brent.evaluations, 12);
}

class EachMethod : public ::testing::TestWithParam<MethodCase> {};

// The budget is the caller's: spent, the search says so and hands back the
// bracket it has, still round the root.
TEST_P(EachMethod, StopsWhenTheBudgetIsSpent) {
    const TextbookCase& c = kTextbook[0];
    const TRootResult result = GetParam().method(
        Plain(c.f), BracketOf(c), [](const TRootStep&) { return false; }, 3);
    EXPECT_EQ(result.end, TRootEnd::BudgetSpent);
    EXPECT_EQ(result.evaluations, 3);
    EXPECT_LE(result.lo, c.root);
    EXPECT_GE(result.hi, c.root);
    EXPECT_LT(result.hi - result.lo, c.hi - c.lo);
}

// A rule that never holds ends on neighbouring doubles round the root.
TEST_P(EachMethod, EndsWhenNoDoubleIsLeftBetweenTheEnds) {
    const TextbookCase& c = kTextbook[0];
    const TRootResult result = GetParam().method(
        Plain(c.f), BracketOf(c), [](const TRootStep&) { return false; }, 2000);
    EXPECT_EQ(result.end, TRootEnd::BracketClosed);
    EXPECT_LE(result.lo, c.root);
    EXPECT_GE(result.hi, c.root);
    EXPECT_LE(result.hi, std::nextafter(std::nextafter(std::nextafter(result.lo, 3.0), 3.0), 3.0));
    EXPECT_LT(result.evaluations, 2000);
}

// Where the function cannot be computed the search ends there and says so.
TEST_P(EachMethod, EndsWhereTheFunctionCannotBeComputed) {
    const TRootFunction holed = [](double x) -> std::optional<double> {
        if (x > 1.2 && x < 1.6)
            return std::nullopt;
        return x * x - 2.0;
    };
    const TRootResult result = GetParam().method(holed, {0.0, -2.0, 2.0, 2.0}, TBracketWidth{0.0, 1e-9}, 100);
    EXPECT_EQ(result.end, TRootEnd::NotComputable);
    EXPECT_GT(result.x, 1.2);
    EXPECT_LT(result.x, 1.6);

    const TRootFunction notANumber = [](double x) -> std::optional<double> {
        return x > 0.5 ? std::numeric_limits<double>::quiet_NaN() : x - 0.75;
    };
    EXPECT_EQ(GetParam().method(notANumber, {0.0, -0.75, 2.0, 1.0}, TBracketWidth{0.0, 1e-9}, 100).end,
              TRootEnd::NotComputable);
}

// The stop rule sees every evaluated point and the bracket as it stands.
TEST_P(EachMethod, ShowsTheStopRuleEachStep) {
    const TextbookCase& c = kTextbook[3];
    int steps = 0;
    bool inside = true;
    const TRootResult result = GetParam().method(
        Plain(c.f), BracketOf(c),
        [&](const TRootStep& step) {
            ++steps;
            inside = inside && step.lo <= step.x && step.x <= step.hi && step.lo <= c.root && c.root <= step.hi;
            return std::fabs(c.f(step.x)) < 1e-3;
        },
        100);
    EXPECT_EQ(result.end, TRootEnd::StopRule);
    EXPECT_EQ(steps, result.evaluations);
    EXPECT_TRUE(inside);
    EXPECT_LT(std::fabs(c.f(result.x)), 1e-3);
}

TEST_P(EachMethod, AnExactZeroEndsTheSearchThere) {
    // x − 1 on [0, 2]: bisection's first midpoint is the root; Brent's
    // secant through the ends lands on it too.
    const TRootResult result = GetParam().method([](double x) -> std::optional<double> { return x - 1.0; },
                                                 {0.0, -1.0, 2.0, 1.0}, [](const TRootStep&) { return false; }, 100);
    EXPECT_EQ(result.end, TRootEnd::ExactRoot);
    EXPECT_EQ(result.x, 1.0);
    EXPECT_EQ(result.lo, 1.0);
    EXPECT_EQ(result.hi, 1.0);
}

INSTANTIATE_TEST_SUITE_P(RootSearch, EachMethod,
                         ::testing::Values(MethodCase{"Bisect", &Bisect}, MethodCase{"Brent", &Brent}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
