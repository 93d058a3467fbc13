// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One chart on its own, as the window's tests of charts use it: a view at
// the main window's chart size, shown and laid out, and the mouse on it.

#include <QApplication>
#include <QChart>
#include <QHelpEvent>
#include <QMouseEvent>

#include "ui/ChartView.h"
#include "ui/LineChart.h"

// A left click at a point of a view's viewport.
inline void ClickViewport(TChartView& view, QPoint at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
}

struct ShownChart {
    TChartView view;
    TLineChart chart;
    ShownChart(TAxisScale scale, const TQuantity& quantity)
        : chart(&view, QStringLiteral("t"), QStringLiteral("y"), scale) {
        view.SetLineChart(&chart);
        chart.SetQuantity(quantity);
        view.resize(513, 481);
        view.show();
        QApplication::processEvents();
    }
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
