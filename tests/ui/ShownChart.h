// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One chart on its own, as the window's tests of charts use it: a list of
// runs of one line each, a view of them at the main window's chart size,
// shown and laid out, and the mouse on it.

#include <QApplication>
#include <QChart>
#include <QHelpEvent>
#include <QLineSeries>
#include <QMouseEvent>

#include <vector>

#include "plot/RunSet.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"

// Every point a chart's runs hold on its line, in line order, and how many.
inline std::vector<TChartPoint> ChartPoints(const TLineChart& chart) { return chart.Runs().AllPoints(chart.Line()); }
inline std::size_t ChartPointCount(const TLineChart& chart) { return chart.Runs().PointCount(chart.Line()); }

// A left click at a point of a view's viewport.
inline void ClickViewport(TChartView& view, QPoint at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
}

struct ShownChart {
    TRunSet runs;
    TChartView view;
    TLineChart chart;
    ShownChart(TAxisScale scale, const TQuantity& quantity)
        : runs({scale}), chart(&view, runs, 0, QStringLiteral("t"), QStringLiteral("y")) {
        view.SetLineChart(&chart);
        chart.SetQuantity(quantity);
        view.resize(513, 481);
        view.show();
        QApplication::processEvents();
    }
    // The points appended from here on are a new run, called label; not
    // drawn until chart.Refresh().
    void StartRun(const QString& label) { runs.StartRun(label.toStdString()); }
    void Append(double x, double y) { runs.Append(0, x, y); }
    // Where the point (x, plotted y) is on the view's viewport.
    QPoint PixelOf(double x, double plottedY) const { return ViewportPoint(ChartPointOf(x, plottedY)); }
    QPointF ChartPointOf(double x, double plottedY) const {
        return chart.Chart()->mapToPosition(QPointF(x * chart.PlotScaleX(), plottedY * chart.PlotScaleY()),
                                            chart.Series());
    }
    // A position in the chart's coordinates on the viewport.
    QPoint ViewportPoint(const QPointF& inChart) const { return view.mapFromScene(chart.Chart()->mapToScene(inChart)); }
    void MouseMove(QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
        QMouseEvent move(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
    }
    // What the application sends when the mouse has rested a moment.
    void Rest(QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &help);
    }
};
