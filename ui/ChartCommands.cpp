// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChartCommands.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

#include <utility>

#include "plot/RunSet.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"
#include "ui/MessageDialogs.h"

namespace {

QAction* NewAction(QObject* parent, const QString& text, const char* objectName) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QLatin1String(objectName));
    return action;
}

} // namespace

TChartCommands::TChartCommands(QWidget* parent, std::vector<TChartView*> views)
    : QObject(parent), parent_(parent), views_(std::move(views)) {
    // The letters are the English words' in both languages, as the menu
    // bar's are; none is used twice in one menu.
    saveImage_ = NewAction(this, tr("画像を保存(&S)…"), "SaveImage");
    copyImage_ = NewAction(this, tr("画像をコピー(&C)"), "CopyImage");
    resetZoom_ = NewAction(this, tr("全体を表示(&A)"), "ResetZoom");
    temperatureAxis_ = NewAction(this, tr("温度目盛を表示(&T)"), "ShowTemperatureAxis");
    levels_ = NewAction(this, tr("準位を表示(&L)"), "ShowLevels");
    removeLastRun_ = NewAction(this, tr("最後の実行を消す(&R)"), "RemoveLastRun");
    clear_ = NewAction(this, tr("グラフを消去(&E)"), "ClearCharts");
    undo_ = NewAction(this, tr("元に戻す(&U)"), "UndoTakingBack");
    undo_->setShortcut(QKeySequence::Undo);
    undo_->setToolTip(tr("最後の実行を消す、またはグラフを消去を取り消します"));
    for (QAction* option : {temperatureAxis_, levels_})
        option->setCheckable(true);

    // triggered, not toggled: Update() setting the check is no command.
    connect(saveImage_, &QAction::triggered, this, [this] {
        if (target_)
            target_->SaveImage();
    });
    connect(copyImage_, &QAction::triggered, this, [this] {
        if (target_)
            target_->CopyImage();
    });
    connect(resetZoom_, &QAction::triggered, this, [this] {
        if (target_)
            target_->ResetZoom();
    });
    connect(temperatureAxis_, &QAction::triggered, this, &TChartCommands::TemperatureAxisToggled);
    connect(levels_, &QAction::triggered, this, &TChartCommands::LandmarksToggled);
    connect(removeLastRun_, &QAction::triggered, this, &TChartCommands::RemoveLastRunRequested);
    connect(clear_, &QAction::triggered, this, [this] {
        if (ConfirmClearingCharts(target_ ? static_cast<QWidget*>(target_) : parent_))
            emit ClearRequested();
    });
    connect(undo_, &QAction::triggered, this, &TChartCommands::UndoRequested);
    Update();
}

void TChartCommands::SetTarget(TChartView* view) { target_ = view; }

void TChartCommands::SetUndoAvailable(bool available) {
    undoAvailable_ = available;
    undo_->setEnabled(available);
}

const TChartView* TChartCommands::Reference() const {
    if (target_)
        return target_;
    return views_.empty() ? nullptr : views_.front();
}

void TChartCommands::Update() {
    const TLineChart* chart = target_ ? target_->LineChart() : nullptr;
    saveImage_->setEnabled(chart != nullptr);
    copyImage_->setEnabled(chart != nullptr);
    resetZoom_->setEnabled(chart && chart->IsZoomed());

    // The other charts are read as they are, not built to be read (they are
    // built when first needed, MainWindow::lineChart): one not built yet
    // has no runs, no kelvin axis and no levels shown.
    const TChartView* reference = Reference();
    const TLineChart* shared = reference ? reference->BuiltLineChart() : nullptr;
    temperatureAxis_->setEnabled(reference && reference->HasLineChart());
    temperatureAxis_->setChecked(shared && shared->TemperatureAxisShown());
    // The levels are one chart's: checked as that chart draws them, to be
    // changed only while it is the one shown.
    const TLineChart* levelsChart = nullptr;
    for (const TChartView* view : views_)
        if (view->BuiltLineChart() && view->BuiltLineChart()->OffersLandmarks())
            levelsChart = view->BuiltLineChart();
    levels_->setEnabled(chart && chart->OffersLandmarks());
    levels_->setChecked(levelsChart && levelsChart->LandmarksShown());

    const bool anyRun = shared && !shared->Runs().Empty();
    removeLastRun_->setEnabled(anyRun);
    clear_->setEnabled(anyRun);
    undo_->setEnabled(undoAvailable_);
}

void TChartCommands::AddTo(QMenu* menu, bool withLevels) const {
    menu->addAction(saveImage_);
    menu->addAction(copyImage_);
    menu->addSeparator();
    menu->addAction(resetZoom_);
    menu->addSeparator();
    if (withLevels)
        menu->addAction(levels_);
    menu->addAction(temperatureAxis_);
    menu->addSeparator();
    menu->addAction(removeLastRun_);
    menu->addAction(clear_);
    menu->addAction(undo_);
}

void TChartCommands::AddAllTo(QMenu* menu) const { AddTo(menu, true); }

void TChartCommands::AddTargetsTo(QMenu* menu) const {
    const TLineChart* chart = target_ ? target_->LineChart() : nullptr;
    AddTo(menu, chart && chart->OffersLandmarks());
}

bool ConfirmClearingCharts(QWidget* parent) {
    QMessageBox question(QMessageBox::Question, kProgramTitle,
                         TChartCommands::tr("すべてのグラフを消去しますか？\n（データの表はそのまま残ります）"),
                         QMessageBox::Yes | QMessageBox::No, parent);
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}
