// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The charts' commands as one set of actions, which the menu bar's
// 「グラフ」 menu and every chart's context menu both hold, so that the two
// are always in step: 画像を保存…, 画像をコピー, 全体を表示, 温度目盛を表示,
// 準位を表示, 最後の実行を消す, グラフを消去 and 元に戻す.
//
// The picture and view commands act on one chart, the target: the chart
// shown, or the one whose context menu opens. The others act on the runs
// or on every chart at once, and are passed on as signals for the window
// to carry out. Where no chart is shown (the データ page), the picture and
// view commands and 準位を表示 are off, and the rest work as on a chart.

#include <QObject>

#include <vector>

class QAction;
class QMenu;
class QWidget;
class TChartView;

class TChartCommands : public QObject {
    Q_OBJECT

public:
    // The commands of the charts in views, the first one's runs being
    // every chart's; a confirmation is asked over parent.
    TChartCommands(QWidget* parent, std::vector<TChartView*> views);

    // The chart the picture and view commands act on; null for none.
    void SetTarget(TChartView* view);
    TChartView* Target() const { return target_; }
    // Whether 元に戻す has something to bring back.
    void SetUndoAvailable(bool available);
    // Enabled and checked as the target, the charts and the runs are now.
    void Update();

    // Every command, for the menu bar's menu.
    void AddAllTo(QMenu* menu) const;
    // Those the target's context menu offers: 準位を表示 only where the
    // target draws levels.
    void AddTargetsTo(QMenu* menu) const;

    QAction* SaveImage() const { return saveImage_; }
    QAction* CopyImage() const { return copyImage_; }
    QAction* ResetZoom() const { return resetZoom_; }
    QAction* TemperatureAxis() const { return temperatureAxis_; }
    QAction* Levels() const { return levels_; }
    QAction* RemoveLastRun() const { return removeLastRun_; }
    QAction* Clear() const { return clear_; }
    QAction* Undo() const { return undo_; }

signals:
    void TemperatureAxisToggled(bool on);
    void LandmarksToggled(bool on);
    void RemoveLastRunRequested();
    // After the user confirmed.
    void ClearRequested();
    void UndoRequested();

private:
    void AddTo(QMenu* menu, bool withLevels) const;
    // The chart whose state the shared options show: the target, or the
    // first chart while none is shown.
    const TChartView* Reference() const;

    QWidget* parent_;
    std::vector<TChartView*> views_;
    TChartView* target_ = nullptr;
    bool undoAvailable_ = false;
    QAction* saveImage_;
    QAction* copyImage_;
    QAction* resetZoom_;
    QAction* temperatureAxis_;
    QAction* levels_;
    QAction* removeLastRun_;
    QAction* clear_;
    QAction* undo_;
};

// 「グラフを消去」's question, modal over parent: whether the user said yes.
bool ConfirmClearingCharts(QWidget* parent);
