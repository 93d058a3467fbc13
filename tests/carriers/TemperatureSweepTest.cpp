#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "TemperatureSweep.h"

namespace {

struct Point {
    double x, y;
};

class RecordingOutput : public TSweepOutput {
public:
    void AppendPoint(int series, double x, double y) override { series_[series].push_back({x, y}); }
    void WriteCell(int column, int row, const std::string& text) override { cells[{column, row}] = text; }

    const std::vector<Point>& Series(int s) { return series_[s]; }
    std::map<std::pair<int, int>, std::string> cells;

private:
    std::map<int, std::vector<Point>> series_;
};

TEST(RunSweep, FillsRowsOneToHundredAndOnePointPerTemperatureOnEachSeries) {
    RecordingOutput out;
    RunSweep(MakeDopingInput(39, 1e16, 45, 1e10), out);

    for (int series = 1; series <= 3; ++series) {
        const auto& points = out.Series(series);
        ASSERT_EQ(points.size(), 100u);
        EXPECT_EQ(points.front().x, 100.0);
        EXPECT_EQ(points.back().x, 1.0);
    }
    EXPECT_EQ(out.cells.size(), 400u);
    for (int row = 1; row <= 100; ++row)
        EXPECT_EQ(out.cells[std::make_pair(0, row)], std::to_string(10 * row));
    EXPECT_EQ(out.cells.count(std::make_pair(0, 0)), 0u);
    EXPECT_EQ(out.cells.count(std::make_pair(0, 101)), 0u);
}

TEST(RunSweep, WritesTheSolvedValuesAsTableText) {
    RecordingOutput out;
    RunSweep(MakeDopingInput(39, 1e16, 45, 1e10), out);

    // 10 K: an exact midpoint, electrons well below 1e15, holes underflowed.
    EXPECT_EQ(out.cells[std::make_pair(1, 1)], "1.09375");
    EXPECT_EQ(out.cells[std::make_pair(2, 1)], "1705.25235053131");
    EXPECT_EQ(out.cells[std::make_pair(3, 1)], "0");
    EXPECT_EQ(out.Series(TSweepOutput::HoleSeries).front().y, 0.0);
    // Concentrations of 1e15 and more switch to exponent notation.
    EXPECT_NE(out.cells[std::make_pair(2, 30)].find('E'), std::string::npos);
    EXPECT_EQ(out.cells[std::make_pair(2, 30)].find('+'), std::string::npos);
}

TEST(RunSweep, UsesTheGivenDecimalSeparatorButNeverInTheTemperature) {
    RecordingOutput out;
    RunSweep(MakeDopingInput(39, 1e16, 45, 1e10), out, ',');
    EXPECT_EQ(out.cells[std::make_pair(1, 1)], "1,09375");
    for (int row = 1; row <= 100; ++row)
        EXPECT_EQ(out.cells[std::make_pair(0, row)].find_first_of(".,"), std::string::npos);
}

} // namespace
