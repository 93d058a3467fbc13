// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "report/ResultRows.h"

class QTableWidget;
class TLineChart;

// The main window's side of a result row: cells into the result table,
// points into the chart models. The charts' views are refreshed by the
// caller once the whole run or file is in.
class TWidgetOutput final : public TResultRowSink {
public:
    using TCharts = std::array<TLineChart*, kSeriesCount>;
    TWidgetOutput(QTableWidget& grid, const TCharts& charts);

    void AppendPoint(TSeries series, double x, double y) override;
    void WriteCell(TColumn column, int row, const std::string& text) override;

private:
    QTableWidget& grid_;
    TCharts charts_;
};
