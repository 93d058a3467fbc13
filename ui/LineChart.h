#pragma once

// One of the three temperature charts: the model of its series and the
// Qt Charts view that shows it. The view is refreshed from the model in one
// go (QLineSeries::replace), never point by point: appending to a series
// that sits on a chart redraws it each time and gets quadratically slow.

#include <QPointF>
#include <QString>
#include <QVector>

#include "ui/SeriesModel.h"

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
class QCategoryAxis;

enum class TAxisScale { Linear, Logarithmic };

// What the view can draw of a model: finite points only, and on a
// logarithmic axis only y > 0, given as (x, log10 y).
QVector<QPointF> VisiblePoints(const TSeriesModel& model, TAxisScale scale);

// Decade labels for a logarithmic axis: "1.0e+16", "1.0e-5", "1.0e+0".
QString DecadeLabel(int exponent, QChar decimalSeparator);

class TLineChart {
public:
    // Decade labels are written with decimalSeparator, like the table.
    TLineChart(QChartView* view, const QString& title, const QString& yTitle, TAxisScale scale,
               char decimalSeparator = '.');

    void Append(double x, double y) { model_.Append(x, y); }
    const TSeriesModel& Model() const { return model_; }

    // Shows the model's current points and fits the axes to them.
    void Refresh();

    QChart* Chart() const { return chart_; }
    QLineSeries* Series() const { return series_; }
    QValueAxis* AxisX() const { return axisX_; }
    QValueAxis* AxisY() const { return axisY_; }
    TAxisScale Scale() const { return scale_; }

private:
    void FitLogAxis(double minLog10, double maxLog10);

    TSeriesModel model_;
    TAxisScale scale_;
    char decimalSeparator_;
    QChart* chart_ = nullptr;
    QLineSeries* series_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    // On logarithmic charts this is a QCategoryAxis over log10 of the
    // values: QLogValueAxis labels every decade (p spans some 280 of them)
    // and writes "1.0e+05" where the table's picture wants "1.0e+5".
    QValueAxis* axisY_ = nullptr;
};
