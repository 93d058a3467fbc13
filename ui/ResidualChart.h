// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The residuals of a fit, ln measured − ln fitted, against 1000/T, in a
// small chart under its results: the points fitted as filled circles, those
// outside the fit range as hollow grey ones, and the zero line. A good fit
// scatters about zero without a trend.

#include <QChartView>

#include <vector>

#include "fit/MeasurementFit.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

class TResidualChart : public QChartView {
    Q_OBJECT

public:
    explicit TResidualChart(QWidget* parent = nullptr);

    // Points without a residual (the model has no solution there) are left out.
    void SetResiduals(const std::vector<TFitResidual>& residuals);
    void Clear() { SetResiduals({}); }

    QScatterSeries* Fitted() const { return fitted_; }
    QScatterSeries* Excluded() const { return excluded_; }
    QValueAxis* AxisX() const { return x_; }
    QValueAxis* AxisY() const { return y_; }

private:
    QScatterSeries* fitted_;
    QScatterSeries* excluded_;
    QLineSeries* zero_;
    QValueAxis* x_;
    QValueAxis* y_;
};
