#include "WidgetOutput.h"

#include <QTableWidget>

#include "LineChart.h"

TWidgetOutput::TWidgetOutput(QTableWidget& grid, const std::array<TLineChart*, 3>& charts)
    : grid_(grid), charts_(charts) {}

void TWidgetOutput::AppendPoint(int series, double x, double y) {
    charts_.at(static_cast<std::size_t>(series - 1))->Append(x, y);
}

void TWidgetOutput::WriteCell(int column, int row, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (QTableWidgetItem* item = grid_.item(row, column))
        item->setText(value);
    else
        grid_.setItem(row, column, new QTableWidgetItem(value));
}
