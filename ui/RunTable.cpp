// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/RunTable.h"

#include <QTableWidget>

#include <algorithm>
#include <limits>
#include <string>

#include "carriers/TemperatureSweep.h"
#include "plot/RunSet.h"
#include "report/SweepReport.h"
#include "report/TableRecords.h"
#include "ui/WidgetOutput.h"

namespace {

// The table's half of a row: its cells, not its points (they are in the
// run already).
class TCellsOnly final : public TResultRowSink {
public:
    explicit TCellsOnly(QTableWidget& grid) : grid_(grid) {}
    void AppendPoint(TSeries, double, double) override {}
    void WriteCell(TColumn column, int row, const std::string& text) override {
        WriteTableCell(grid_, column, row, text);
    }
    void FlagRow(int row, double, const std::string& why) override {
        FlagTableRow(grid_, row, QString::fromStdString(why));
    }

private:
    QTableWidget& grid_;
};

// The value the run's line holds at x, as it was given (NaN if none).
double ValueAt(const TRunSet& runs, std::size_t run, TSeries series, double x) {
    const std::vector<TChartPoint>& points = runs.Points(run, IndexOf(series));
    const auto at = std::lower_bound(points.begin(), points.end(), x,
                                     [](const TChartPoint& p, double wanted) { return XBefore(p.x, wanted); });
    return at != points.end() && at->x == x ? at->y : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

void ShowRunInTable(QTableWidget& grid, const TRunSet& runs, std::size_t run, TRunOrigin origin,
                    const std::vector<double>& temperatures, char decimalSeparator, const TSweepSummary& summary) {
    TCellsOnly cells(grid);
    if (origin == TRunOrigin::Computed) {
        // The x a sweep gives each temperature (ShowSweep): 1000 / T.
        TSweepResult sweep;
        sweep.summary = summary;
        for (double T : temperatures) {
            const double x = 1000.0 / T;
            TCarrierPoint point;
            point.T = T;
            point.Ef = ValueAt(runs, run, TSeries::FermiLevel, x);
            point.n = ValueAt(runs, run, TSeries::Electrons, x);
            point.p = ValueAt(runs, run, TSeries::Holes, x);
            sweep.points.push_back(point);
        }
        ShowSweep(sweep, cells, decimalSeparator);
        return;
    }
    // The x a load gives record r (ShowLoadedResults): 1000 / (10 r).
    TLoadedResults loaded;
    for (std::size_t r = 0; r < loaded.records.size() && r < temperatures.size(); ++r) {
        const double x = 1000.0 / (10.0 * static_cast<double>(r + 1));
        loaded.records[r] = {temperatures[r], ValueAt(runs, run, TSeries::FermiLevel, x),
                             ValueAt(runs, run, TSeries::Electrons, x), ValueAt(runs, run, TSeries::Holes, x)};
    }
    ShowLoadedResults(loaded, cells, decimalSeparator);
}

void EmptyTableRows(QTableWidget& grid) {
    for (int row = 1; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            delete grid.takeItem(row, column);
}
