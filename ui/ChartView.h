// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The view of one temperature chart, made readable: a tip with the nearest
// point's run, temperature and value while the mouse rests on a line, a
// dragged rectangle to zoom into, a double-click (or the menu's 「全体を表示」)
// back to the fitted view, a click on a legend entry to hide or show that
// run (or, with the focus on the chart, the arrow keys to an entry and
// Space), a tool tip with an entry's whole name, and a context menu to
// save or copy the picture, to show the levels and a kelvin axis, to take
// the last run or every run off the charts and to bring them back (the
// commands of ui/ChartCommands.h, the same as the window's 「グラフ」 menu).
// The right button only opens the menu, so a right-click never changes the
// view by surprise.

#include <QChartView>
#include <QPoint>
#include <QPointer>

#include <functional>

#include "plot/LegendEntry.h"
#include "ui/ChartImageSave.h"

class QMenu;
class QRubberBand;
class QFileDialog;
class TChartCommands;
class TLineChart;

class TChartView : public QChartView {
    Q_OBJECT

public:
    explicit TChartView(QWidget* parent = nullptr);
    ~TChartView() override;

    // The chart whose points the view's commands work on. With a builder,
    // the chart is made when it is first needed: before the view is first
    // shown, or when anything asks for it here.
    void SetLineChart(TLineChart* chart);
    void SetLineChartBuilder(std::function<TLineChart*()> build);
    TLineChart* LineChart() const;
    // The chart as it is, without building it: null until it is built (a
    // chart not built yet has no runs, no kelvin axis, no levels, no zoom),
    // and whether the view has one at all, built or to build.
    const TLineChart* BuiltLineChart() const { return chart_; }
    bool HasLineChart() const { return chart_ || build_; }

    // The commands its context menu holds: those shared with other charts
    // and the menu bar (the window's), or, until given them, a set of its
    // own acting on this chart alone, whose signals are the view's.
    void SetCommands(TChartCommands* commands);
    TChartCommands& Commands();

    // The context menu, built afresh each time (the caller owns it), of
    // the commands aimed at this chart.
    QMenu* CreateContextMenu();

    // The menu's commands.
    void SaveImage();
    void CopyImage();
    void AskToClear();
    void ResetZoom();
    void RemoveLastRun() { emit RemoveLastRunRequested(); }

    // The picture dialog, built on first use and kept; null until then.
    QFileDialog* ImageDialog() const { return imageSave_.Dialog(); }

signals:
    // The user confirmed 「グラフを消去」: every chart is to be emptied.
    void ClearRequested();
    // 「最後の実行を消す」: the newest run is to leave every chart.
    void RemoveLastRunRequested();
    // A click on a legend entry: a run's, or the one that sums up the older
    // runs. Every chart is to hide or show what it names.
    void LegendEntryClicked(const TLegendEntry& entry);
    // 「温度目盛を表示」 and 「準位を表示」 turned on or off.
    void TemperatureAxisToggled(bool on);
    void LandmarksToggled(bool on);
    // A picture was written to path, or put on the clipboard.
    void ImageSaved(const QString& path);
    void ImageCopied();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShowToolTip(const QPoint& position, const QPoint& globalPosition);
    QPointF ChartPosition(const QPoint& position) const;

    mutable QPointer<TLineChart> chart_;
    std::function<TLineChart*()> build_;
    TChartCommands* commands_ = nullptr;
    QRubberBand* band_ = nullptr;
    QPoint bandOrigin_;
    bool dragging_ = false;
    TChartImageSave imageSave_;
};
