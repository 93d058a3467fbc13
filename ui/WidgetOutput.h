#pragma once

#include <array>

#include "TemperatureSweep.h"

class QTableWidget;
class TLineChart;

// Sends sweep and load results into the main window: cells into the result
// table, points into the chart models. The charts' views are refreshed by
// the caller once the whole run is in.
class TWidgetOutput final : public TSweepOutput {
public:
    TWidgetOutput(QTableWidget& grid, const std::array<TLineChart*, 3>& charts);

    void AppendPoint(int series, double x, double y) override;
    void WriteCell(int column, int row, const std::string& text) override;

private:
    QTableWidget& grid_;
    std::array<TLineChart*, 3> charts_;
};
