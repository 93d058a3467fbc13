// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The landmarks of a chart, such as the band edges on the Fermi-level
// chart (「準位を表示」): lines over the plot, dashed or dotted, each named
// right of the plot where it meets the right edge, the names moved apart
// where lines lie close (plot/LabelPlacement.h). Shown, they take part in
// fitting the axes.

#include <QFont>
#include <QGraphicsItem>
#include <QString>

#include <vector>

#include "plot/AxisFit.h"
#include "plot/ChartPoint.h"
#include "plot/PlotFrame.h"

// A line through points in plotted units (ascending x), named symbol with
// a subscript at its right end.
struct TLandmark {
    QString symbol;
    QString subscript;
    bool dotted = false; // otherwise dashed
    std::vector<TChartPoint> points;
};

class TLandmarkItem : public QGraphicsItem {
public:
    explicit TLandmarkItem(QGraphicsItem* parent);

    void Set(std::vector<TLandmark> landmarks);
    const std::vector<TLandmark>& Landmarks() const { return landmarks_; }
    void Show(bool on) { setVisible(on); }
    bool Shown() const { return isVisible(); }
    // The room the names take right of the plot, in pixels.
    static double NameRoom();
    // Adds the landmarks' heights to extent while they are shown.
    void AddTo(TDataExtent& extent) const;

    // The plot frame in the chart's coordinates, from now on.
    void Follow(const TPlotFrame& frame);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QFont font_;
    std::vector<TLandmark> landmarks_;
    TPlotFrame frame_;
};
