// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QMainWindow>

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "carriers/Model.h"
#include "carriers/SweepSummary.h"
#include "fit/MeasurementFit.h"
#include "plot/LegendEntry.h"
#include "plot/RunSet.h"
#include "report/ResultRows.h"
#include "results/MeasuredData.h"
#include "ui/FileDialogs.h"
#include "ui/LineChart.h"

namespace Ui {
class MainWindow;
}
class FitDialog;
class HelpDialog;
class ModelDialog;
class QDialog;
class QLabel;
class QTableWidget;
class TChartCommands;
class TChartView;

// The main window (object name "Form1"): the doping inputs, the execute and
// close buttons, and the tabbed charts and result table that hold every
// result of the session.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Loads a result file onto the table and charts; false (after telling
    // the user) when it cannot be read, with nothing on screen changed.
    bool loadFile(const QString& path);
    // Opens measured data (「測定データを開く…」): shows its points as markers
    // on the n or p chart and its rows on the 「測定データ」 page, for
    // 「解析」→「フィット…」; false (after telling the user what is wrong, on
    // which line) when the file cannot be taken, with nothing changed.
    bool loadMeasuredFile(const QString& path);
    // Saves the table; false (after telling the user) when it was not saved,
    // in which case any existing file is left exactly as it was.
    bool saveFile(const QString& path);

    // The version dialog showAbout() shows: the window builds an AboutBox
    // of its own on first use unless it was given one.
    void setAboutBox(QDialog* aboutBox) { aboutBox_ = aboutBox; }

    // The model the next 「実 行」 solves with: the stated one until the
    // user accepts another in 「詳細設定」. Kept for the session only.
    const TModel& model() const { return model_; }
    // As 「詳細設定」's OK does: the model of the next 「実 行」, and whether the
    // data page shows 「詳しい列を表示」's columns (at once, for the run on it).
    void setModel(const TModel& model) { model_ = model; }
    void setDetailColumns(bool on);
    bool detailColumns() const { return detailColumns_; }

    QString cellText(TColumn column, int row) const;
    // The runs on the charts, each with its line on every chart, and the
    // chart that shows a quantity's lines.
    const TRunSet& runs() const { return runs_; }
    const TLineChart& chart(TSeries series) const { return lineChart(series); }
    // The 「グラフ」 menu's commands, which the charts' context menus share;
    // they act on the chart shown.
    TChartCommands& chartCommands() const { return *chartCommands_; }
    // The help page once 「使い方」 has been chosen; null until then.
    HelpDialog* helpDialog() const { return helpDialog_; }
    // The result table ("StringGrid1") and the status line under the
    // buttons ("Label15").
    QTableWidget* table() const;
    // The measured data last opened (empty until then), their table
    // ("MeasuredGrid") and the fit's dialog (null until first shown).
    const TMeasuredData& measured() const { return measured_; }
    QTableWidget* measuredTable() const;
    FitDialog* fitDialog() const { return fitDialog_; }
    QLabel* statusLine() const;
    // Every control of the layout, by the names it was drawn with.
    Ui::MainWindow& controls() const { return *ui; }
    // Built on first use; SaveDialog1->... builds it then and there.
    TFileDialogSlot SaveDialog1{this, CreateSaveDialog};
    TFileDialogSlot OpenDialog1{this, CreateOpenDialog};
    TFileDialogSlot OpenMeasuredDialog1{this, CreateMeasuredDataDialog};

public slots:
    // 「実 行」: reads the four fields, sweeps, shows every point.
    void run();
    // 「開く」 and 「保存」: ask for a file, then loadFile() or saveFile().
    void open();
    void save();
    // 「詳細設定…」: the model dialog, built on first use.
    void showModelSettings();
    // 「測定データを開く…」: asks for a file, then loadMeasuredFile().
    void openMeasured();
    // 「解析」→「フィット…」: the fit's dialog, built on first use, not modal.
    void showFit();
    // 「使い方」 (F1): the help page, built on first use, beside the window.
    void showHelp();
    // 「バージョン」 and 「終わり」.
    void showAbout();
    void quit();

    // The chart menus' and legends' commands, on the runs and so on all
    // three charts at once: take the newest run off (the table, 「保存」 and
    // the fields go back to the run before it, or to the start-up state),
    // empty them (the table and the fields stay), bring back what the last
    // of those two took (元に戻す, Ctrl+Z), hide or show what a legend entry
    // names (plot/LegendEntry.h), show the kelvin axis, show the
    // Fermi-level chart's levels.
    void removeLastRun();
    void clearCharts();
    void undoTakingBack();
    void toggleLegendEntry(const TLegendEntry& entry);
    void showTemperatureAxes(bool on);
    void showLevels(bool on);

private:
    // Where a run came from, as the window keeps it in the list of runs:
    // the inputs and model of a computed one (for its levels), or the name
    // of the file it was loaded from (which says nothing of them).
    // And what a run left on screen besides its lines, to show again when
    // it is the newest once more: the four fields' texts, and for a loaded
    // one the temperatures of its rows (the table's other numbers are its
    // lines').
    struct TRunSource {
        bool computed = false;
        double E_D1 = 0.0;
        double N_D1 = 0.0;
        double E_A1 = 0.0;
        double N_A1 = 0.0;
        TModel model;
        QString fileName;
        QStringList fields;
        std::vector<double> fileTemperatures;
        bool measured = false;   // measured data's markers
        bool inTable = true;     // false: on the charts alone (a measurement, a fitted curve)
        TSweepSummary summary{}; // a computed run's: which rows to mark
    };
    // What 「最後の実行を消す」 or 「グラフを消去」 took, for 元に戻す: the runs,
    // whole, where they stood in the list, and the fields just before.
    struct TTaking {
        bool allRuns = false;
        TRunSet runs;
        std::size_t at = 0;
        QStringList fields;
    };

    void setStartupContents();
    // The menu bar's 「グラフ」 menu and the charts' context menus: one set
    // of commands, aimed at the chart shown.
    void buildChartMenu();
    // The table, 「保存」 and the fields as the newest run left them, or as
    // at start-up when there is none.
    void showNewestRun();
    // 「詳しい列を表示」's columns of the newest run, while shown: a computed
    // run's sweep is made again for them (the same inputs and model give
    // the same numbers); a loaded one has none.
    void showNewestRunsDetails();
    // What 元に戻す can bring back, and the commands' state with it.
    void keepTaking(TTaking taking);
    // The layout's area in a scroll area, for windows smaller than it.
    void scrollContentWhenSmall();
    void connectHandlers();
    void connectChartCommands();
    // The view a quantity's chart is shown in, and the chart, built on
    // first use.
    TChartView* chartView(TSeries series) const;
    TLineChart& lineChart(TSeries series) const;
    void startRun(TRunName name, TRunSource source);
    // The Fermi-level chart's levels, of the newest computed run.
    void updateLevels();
    // Every chart shows the runs as they are now.
    void showRuns();
    // The line below the buttons that says what the last run or load did,
    // and what was done since.
    void showStatus(const std::string& text);
    void showStatus(const QString& text);
    // After a field was edited: whether the charts still show its inputs.
    void noteEditedInputs();
    QStringList fieldTexts() const;
    // The measured data's markers on the carrier's chart (the true
    // densities, r_H times the measured ones), the run added again if it
    // was taken off the charts.
    void showMeasuredRun(TCarrier carrier, double hallFactor);
    // The page of the carrier's chart, where the markers and the fit are.
    void showCarrierChart(TCarrier carrier);
    // The temperatures outside [lowestT, highestT] shaded on the carrier's chart.
    void shadeFitRange(TCarrier carrier, double lowestT, double highestT);
    // After a fit: the fitted curve as a run, the residuals in the table.
    void showFitted(const TFitRequest& request, const TFitResult& result);
    // 「入力欄に反映」: the fitted values into the fields and the model.
    void applyFitted(const TSampleParameters& sample);
    // The measurement's table; its headers are set on first use.
    void fillMeasuredTable(const std::vector<TFitResidual>& residuals) const;
    void setFieldTexts(const QStringList& texts);

    std::unique_ptr<Ui::MainWindow> ui;
    // The one list of runs; the charts, their legends and the status line
    // show it, and a change to it is a change to all of them.
    TRunSet runs_;
    // Built on first use (lineChart()), which a const look at a chart may be.
    mutable std::array<std::unique_ptr<TLineChart>, kSeriesCount> charts_;
    QDialog* aboutBox_ = nullptr;
    ModelDialog* modelDialog_ = nullptr;
    FitDialog* fitDialog_ = nullptr;
    TMeasuredData measured_;
    QString measuredName_;
    TCarrier measuredCarrier_ = TCarrier::Electrons;
    double measuredHallFactor_ = 1.0;
    HelpDialog* helpDialog_ = nullptr;
    TChartCommands* chartCommands_ = nullptr;
    // Newest last; the oldest go beyond kTakingsKept.
    std::deque<TTaking> takings_;
    TModel model_;
    bool detailColumns_ = false;               // 「詳しい列を表示」
    mutable bool measuredTableFilled_ = false; // fillMeasuredTable has set its headers
    QFont statusFont_;                         // the status line's as laid out
    // The fields and the status line as the last 「実 行」 left them.
    QStringList lastRunFields_;
    QString lastRunStatus_;
};
