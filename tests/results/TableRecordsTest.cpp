#include "TableRecords.h"

#include "NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Row = std::array<std::string, 4>;

const Row kHeaders{"T [K]", "Ef [eV]", "n [cm^-3]", "p [cm^-3]"};

// The result table as texts, row 0 being the headers; it remembers which
// cells were asked for.
class FakeTable {
public:
    explicit FakeTable(std::vector<Row> rowsAfterHeaders) : rows_{kHeaders}
    {
        rows_.insert(rows_.end(), rowsAfterHeaders.begin(), rowsAfterHeaders.end());
    }

    TCellReader Reader()
    {
        return [this](int column, int row) {
            readRows_.push_back(row);
            const auto r = static_cast<std::size_t>(row);
            return r < rows_.size() ? rows_[r][static_cast<std::size_t>(column)] : std::string();
        };
    }

    bool WasRead(int row) const
    {
        return std::find(readRows_.begin(), readRows_.end(), row) != readRows_.end();
    }

private:
    std::vector<Row> rows_;
    std::vector<int> readRows_;
};

std::vector<std::array<double, 4>> FieldsOf(const std::vector<TResultRecord>& records)
{
    std::vector<std::array<double, 4>> fields;
    for (const TResultRecord& r : records)
        fields.push_back({r.T, r.Ef, r.n, r.p});
    return fields;
}

constexpr int kTableRows = kRecordsPerFile + 1;

TEST(RecordsFromTable, TakesRowsUntilTheFirstEmptyFermiCell)
{
    FakeTable table({{"10", "1.09375", "1705.25", "0"},
                     {"20", "-0.5", "1E16", "2.41102354234988E-260"},
                     {"30", "", "7", "8"},
                     {"40", "1", "2", "3"}});
    const std::vector<TResultRecord> records = RecordsFromTable(table.Reader(), kTableRows, '.');

    EXPECT_EQ(FieldsOf(records),
              (std::vector<std::array<double, 4>>{{10, 1.09375, 1705.25, 0},
                                                  {20, -0.5, 1e16, 2.41102354234988e-260}}));
    EXPECT_FALSE(table.WasRead(0)) << "the header row was read";
    EXPECT_FALSE(table.WasRead(4)) << "read on past the empty cell";
}

TEST(RecordsFromTable, StopsAtTheRowCount)
{
    FakeTable table({{"10", "1", "2", "3"}, {"20", "4", "5", "6"}, {"30", "7", "8", "9"}});
    const std::vector<TResultRecord> records = RecordsFromTable(table.Reader(), 3, '.');

    EXPECT_EQ(FieldsOf(records),
              (std::vector<std::array<double, 4>>{{10, 1, 2, 3}, {20, 4, 5, 6}}));
    EXPECT_FALSE(table.WasRead(3));
}

TEST(RecordsFromTable, EmptyTableGivesNoRecords)
{
    FakeTable empty({});
    EXPECT_TRUE(RecordsFromTable(empty.Reader(), kTableRows, '.').empty());

    FakeTable headersOnly({{"10", "1", "2", "3"}});
    EXPECT_TRUE(RecordsFromTable(headersOnly.Reader(), 1, '.').empty());
    EXPECT_FALSE(headersOnly.WasRead(1));
}

TEST(RecordsFromTable, CellsUseTheDecimalSeparator)
{
    FakeTable table({{"10,5", "0,25", "1,5E16", "2"}});
    EXPECT_EQ(FieldsOf(RecordsFromTable(table.Reader(), kTableRows, ',')),
              (std::vector<std::array<double, 4>>{{10.5, 0.25, 1.5e16, 2}}));
}

// A row with bad cells after a good one: the whole save fails, and the
// message names the rightmost bad cell.
struct BadCellCase {
    const char* name;
    std::map<int, std::string> badCells; // column -> text
    std::string reported;
};

void PrintTo(const BadCellCase& c, std::ostream* out) { *out << c.name; }

class BadCell : public testing::TestWithParam<BadCellCase> {};

TEST_P(BadCell, FirstBadCellFromTheRightIsReported)
{
    const BadCellCase& c = GetParam();
    Row second{"20", "4", "5", "6"};
    for (const auto& [column, text] : c.badCells)
        second[static_cast<std::size_t>(column)] = text;
    FakeTable table({{"10", "1", "2", "3"}, second, {"30", "7", "8", "9"}});

    try {
        RecordsFromTable(table.Reader(), kTableRows, '.');
        FAIL() << "no error raised";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), EConvertError(c.reported).what());
    }
}

INSTANTIATE_TEST_SUITE_P(
    TableRecords, BadCell,
    testing::Values(BadCellCase{"InfinityInColumn3", {{3, "INF"}}, "INF"},
                    BadCellCase{"InfinityInColumn0", {{0, "INF"}}, "INF"},
                    BadCellCase{"NaNInColumn1", {{1, "NAN"}}, "NAN"},
                    BadCellCase{"EmptyTemperature", {{0, ""}}, ""},
                    BadCellCase{"Column3Before0", {{0, "zero"}, {3, "three"}}, "three"},
                    BadCellCase{"Column2Before1", {{1, "one"}, {2, "two"}}, "two"},
                    BadCellCase{"Column1Before0", {{0, "zero"}, {1, "one"}}, "one"},
                    BadCellCase{"AllBad", {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}}, "d"}),
    [](const testing::TestParamInfo<BadCellCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- loading

struct Point {
    double x;
    double y;
    bool operator==(const Point&) const = default;
};

class FakeOutput : public TSweepOutput {
public:
    void AppendPoint(int series, double x, double y) override { series_[series].push_back({x, y}); }
    void WriteCell(int column, int row, const std::string& text) override
    {
        cells_[{column, row}] = text;
        ++cellWrites_;
    }

    const std::vector<Point>& Series(int series) { return series_[series]; }
    const std::string& Cell(int column, int row) { return cells_[{column, row}]; }
    int CellWrites() const { return cellWrites_; }

private:
    std::map<int, std::vector<Point>> series_;
    std::map<std::pair<int, int>, std::string> cells_;
    int cellWrites_ = 0;
};

TLoadedResults NumberedResults()
{
    TLoadedResults loaded;
    for (int r = 1; r <= kRecordsPerFile; ++r)
        loaded.records[static_cast<std::size_t>(r - 1)] = {10.0 * r, 0.5 + r, 1e15 * r, 0.25 * r};
    loaded.numbersRead = 4 * kRecordsPerFile;
    return loaded;
}

TEST(ShowLoadedResults, EachRecordGoesToItsRowAndThreeSeries)
{
    FakeOutput output;
    ShowLoadedResults(NumberedResults(), output, '.');

    EXPECT_EQ(output.CellWrites(), 4 * kRecordsPerFile);
    EXPECT_EQ(output.Cell(0, 1), "10");
    EXPECT_EQ(output.Cell(0, 100), "1000");
    EXPECT_EQ(output.Cell(1, 1), "1.5");

    ASSERT_EQ(output.Series(TSweepOutput::ElectronSeries).size(), 100u);
    ASSERT_EQ(output.Series(TSweepOutput::HoleSeries).size(), 100u);
    ASSERT_EQ(output.Series(TSweepOutput::FermiSeries).size(), 100u);
    EXPECT_EQ(output.Series(TSweepOutput::ElectronSeries).front().x, 100.0);
    EXPECT_EQ(output.Series(TSweepOutput::ElectronSeries).back().x, 1.0);

    for (int r = 1; r <= kRecordsPerFile; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const auto i = static_cast<std::size_t>(r - 1);
        const double x = 1000.0 / (10.0 * r);
        EXPECT_EQ(output.Cell(0, r), FormatGeneralNumber(10.0 * r));
        EXPECT_EQ(output.Cell(1, r), FormatGeneralNumber(0.5 + r));
        EXPECT_EQ(output.Cell(2, r), FormatGeneralNumber(1e15 * r));
        EXPECT_EQ(output.Cell(3, r), FormatGeneralNumber(0.25 * r));
        EXPECT_EQ(output.Series(TSweepOutput::ElectronSeries)[i], (Point{x, 1e15 * r}));
        EXPECT_EQ(output.Series(TSweepOutput::HoleSeries)[i], (Point{x, 0.25 * r}));
        EXPECT_EQ(output.Series(TSweepOutput::FermiSeries)[i], (Point{x, 0.5 + r}));
    }
}

TEST(ShowLoadedResults, TemperatureUsesTheDecimalSeparator)
{
    TLoadedResults loaded;
    loaded.records.fill({10.5, 0.25, 2, 3});
    FakeOutput output;
    ShowLoadedResults(loaded, output, ',');

    EXPECT_EQ(output.Cell(0, 1), "10,5");
    EXPECT_EQ(output.Cell(1, 1), "0,25");
    EXPECT_EQ(output.Cell(0, 100), "10,5");
}

// A short file: its last record fills the rest of the table.
TEST(ShowLoadedResults, ShortFileFillsTheWholeTable)
{
    FakeOutput output;
    ShowLoadedResults(ReadResultRecords(std::string_view("10 1 2 3\n20 4 5 6\n")), output, '.');

    EXPECT_EQ(output.Cell(0, 2), "20");
    EXPECT_EQ(output.Cell(0, 100), "20");
    EXPECT_EQ(output.Cell(3, 100), "6");
    EXPECT_EQ(output.Series(TSweepOutput::FermiSeries).back(), (Point{1.0, 4}));
}

} // namespace
