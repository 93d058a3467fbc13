// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/TableRecords.h"

#include "platform/NumberText.h"
#include "report/TableTexts.h"
#include "support/RecordingSink.h"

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
    explicit FakeTable(std::vector<Row> rowsAfterHeaders) : rows_{kHeaders} {
        rows_.insert(rows_.end(), rowsAfterHeaders.begin(), rowsAfterHeaders.end());
    }

    TCellReader Reader() {
        return [this](TColumn column, int row) {
            readRows_.push_back(row);
            const auto r = static_cast<std::size_t>(row);
            return r < rows_.size() ? rows_[r][static_cast<std::size_t>(IndexOf(column))] : std::string();
        };
    }

    bool WasRead(int row) const { return std::find(readRows_.begin(), readRows_.end(), row) != readRows_.end(); }

private:
    std::vector<Row> rows_;
    std::vector<int> readRows_;
};

std::vector<std::array<double, 4>> FieldsOf(const std::vector<TResultRecord>& records) {
    std::vector<std::array<double, 4>> fields;
    for (const TResultRecord& r : records)
        fields.push_back({r.T, r.Ef, r.n, r.p});
    return fields;
}

constexpr int kTableRows = kRecordsPerFile + 1;

TEST(RecordsFromTable, TakesRowsUntilTheFirstEmptyFermiCell) {
    FakeTable table({{"10", "1.09375", "1705.25", "0"},
                     {"20", "-0.5", "1E16", "2.41102354234988E-260"},
                     {"30", "", "7", "8"},
                     {"40", "1", "2", "3"}});
    const std::vector<TResultRecord> records = RecordsFromTable(table.Reader(), kTableRows, '.');

    EXPECT_EQ(FieldsOf(records),
              (std::vector<std::array<double, 4>>{{10, 1.09375, 1705.25, 0}, {20, -0.5, 1e16, 2.41102354234988e-260}}));
    EXPECT_FALSE(table.WasRead(0)) << "the header row was read";
    EXPECT_FALSE(table.WasRead(4)) << "read on past the empty cell";
}

TEST(RecordsFromTable, StopsAtTheRowCount) {
    FakeTable table({{"10", "1", "2", "3"}, {"20", "4", "5", "6"}, {"30", "7", "8", "9"}});
    const std::vector<TResultRecord> records = RecordsFromTable(table.Reader(), 3, '.');

    EXPECT_EQ(FieldsOf(records), (std::vector<std::array<double, 4>>{{10, 1, 2, 3}, {20, 4, 5, 6}}));
    EXPECT_FALSE(table.WasRead(3));
}

TEST(RecordsFromTable, EmptyTableGivesNoRecords) {
    FakeTable empty({});
    EXPECT_TRUE(RecordsFromTable(empty.Reader(), kTableRows, '.').empty());

    FakeTable headersOnly({{"10", "1", "2", "3"}});
    EXPECT_TRUE(RecordsFromTable(headersOnly.Reader(), 1, '.').empty());
    EXPECT_FALSE(headersOnly.WasRead(1));
}

TEST(RecordsFromTable, CellsUseTheDecimalSeparator) {
    FakeTable table({{"10,5", "0,25", "1,5E16", "2"}});
    EXPECT_EQ(FieldsOf(RecordsFromTable(table.Reader(), kTableRows, ',')),
              (std::vector<std::array<double, 4>>{{10.5, 0.25, 1.5e16, 2}}));
}

// A row with bad cells after a good one: the whole save fails, and the
// message names the rightmost bad cell.
struct BadCellCase {
    const char* name;
    std::map<TColumn, std::string> badCells;
    std::string reported;
};

void PrintTo(const BadCellCase& c, std::ostream* out) { *out << c.name; }

class BadCell : public testing::TestWithParam<BadCellCase> {};

TEST_P(BadCell, FirstBadCellFromTheRightIsReported) {
    const BadCellCase& c = GetParam();
    Row second{"20", "4", "5", "6"};
    for (const auto& [column, text] : c.badCells)
        second[static_cast<std::size_t>(IndexOf(column))] = text;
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
    testing::Values(
        BadCellCase{"InfinityInColumn3", {{TColumn::Holes, "INF"}}, "INF"},
        BadCellCase{"InfinityInColumn0", {{TColumn::Temperature, "INF"}}, "INF"},
        BadCellCase{"NaNInColumn1", {{TColumn::FermiLevel, "NAN"}}, "NAN"},
        BadCellCase{"EmptyTemperature", {{TColumn::Temperature, ""}}, ""},
        BadCellCase{"Column3Before0", {{TColumn::Temperature, "zero"}, {TColumn::Holes, "three"}}, "three"},
        BadCellCase{"Column2Before1", {{TColumn::FermiLevel, "one"}, {TColumn::Electrons, "two"}}, "two"},
        BadCellCase{"Column1Before0", {{TColumn::Temperature, "zero"}, {TColumn::FermiLevel, "one"}}, "one"},
        BadCellCase{
            "AllBad",
            {{TColumn::Temperature, "a"}, {TColumn::FermiLevel, "b"}, {TColumn::Electrons, "c"}, {TColumn::Holes, "d"}},
            "d"}),
    [](const testing::TestParamInfo<BadCellCase>& testCase) { return std::string(testCase.param.name); });

// ---------------------------------------------------------------- loading

TLoadedResults NumberedResults() {
    TLoadedResults loaded;
    for (int r = 1; r <= kRecordsPerFile; ++r)
        loaded.records[static_cast<std::size_t>(r - 1)] = {10.0 * r, 0.5 + r, 1e15 * r, 0.25 * r};
    loaded.numbersRead = 4 * kRecordsPerFile;
    return loaded;
}

TEST(ShowLoadedResults, EachRecordGoesToItsRowAndThreeSeries) {
    TRecordingSink output;
    ShowLoadedResults(NumberedResults(), output, '.');

    EXPECT_EQ(output.CellWrites(), 4 * kRecordsPerFile);
    EXPECT_EQ(output.Cell(TColumn::Temperature, 1), "10");
    EXPECT_EQ(output.Cell(TColumn::Temperature, 100), "1000");
    EXPECT_EQ(output.Cell(TColumn::FermiLevel, 1), "1.5");

    ASSERT_EQ(output.Series(TSeries::Electrons).size(), 100u);
    ASSERT_EQ(output.Series(TSeries::Holes).size(), 100u);
    ASSERT_EQ(output.Series(TSeries::FermiLevel).size(), 100u);
    EXPECT_EQ(output.Series(TSeries::Electrons).front().x, 100.0);
    EXPECT_EQ(output.Series(TSeries::Electrons).back().x, 1.0);

    for (int r = 1; r <= kRecordsPerFile; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const auto i = static_cast<std::size_t>(r - 1);
        const double x = 1000.0 / (10.0 * r);
        EXPECT_EQ(output.Cell(TColumn::Temperature, r), FormatGeneralNumber(10.0 * r));
        EXPECT_EQ(output.Cell(TColumn::FermiLevel, r), FormatGeneralNumber(0.5 + r));
        EXPECT_EQ(output.Cell(TColumn::Electrons, r), FormatGeneralNumber(1e15 * r));
        EXPECT_EQ(output.Cell(TColumn::Holes, r), FormatGeneralNumber(0.25 * r));
        EXPECT_EQ(output.Series(TSeries::Electrons)[i], (TRecordedPoint{x, 1e15 * r}));
        EXPECT_EQ(output.Series(TSeries::Holes)[i], (TRecordedPoint{x, 0.25 * r}));
        EXPECT_EQ(output.Series(TSeries::FermiLevel)[i], (TRecordedPoint{x, 0.5 + r}));
    }
}

TEST(ShowLoadedResults, TemperatureUsesTheDecimalSeparator) {
    TLoadedResults loaded;
    loaded.records.fill({10.5, 0.25, 2, 3});
    TRecordingSink output;
    ShowLoadedResults(loaded, output, ',');

    EXPECT_EQ(output.Cell(TColumn::Temperature, 1), "10,5");
    EXPECT_EQ(output.Cell(TColumn::FermiLevel, 1), "0,25");
    EXPECT_EQ(output.Cell(TColumn::Temperature, 100), "10,5");
}

// A short file: its last record fills the rest of the table.
TEST(ShowLoadedResults, ShortFileFillsTheWholeTable) {
    TRecordingSink output;
    ShowLoadedResults(ReadResultRecords(std::string_view("10 1 2 3\n20 4 5 6\n")), output, '.');

    EXPECT_EQ(output.Cell(TColumn::Temperature, 2), "20");
    EXPECT_EQ(output.Cell(TColumn::Temperature, 100), "20");
    EXPECT_EQ(output.Cell(TColumn::Holes, 100), "6");
    EXPECT_EQ(output.Series(TSeries::FermiLevel).back(), (TRecordedPoint{1.0, 4}));
}

// A table of chosen columns is read back like the stated one: every cell a
// number, or nothing and the first bad cell met going right to left.
TEST(ColumnRecords, ReadEveryCellBackOrNameTheFirstBadOneFromTheRight) {
    TColumnTable table;
    table.columns = {TPointQuantity::Temperature, TPointQuantity::IonisedDonors, TPointQuantity::IntrinsicLevel};
    table.rows = {{"10", "1E16", "0,56"}, {"20", "9,9E15", "0,561"}};
    const TColumnRecords good = RecordsOfTable(table, ',');
    EXPECT_FALSE(good.badCell);
    EXPECT_EQ(good.rows, (std::vector<std::vector<double>>{{10, 1e16, 0.56}, {20, 9.9e15, 0.561}}));

    table.rows.push_back({"30", "NAN", "INF"});
    const TColumnRecords bad = RecordsOfTable(table, ',');
    EXPECT_EQ(bad.badCell, "INF");
    EXPECT_TRUE(bad.rows.empty());
}

} // namespace
