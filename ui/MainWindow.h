// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "carriers/Model.h"
#include "report/ResultRows.h"
#include "ui/FileDialogs.h"
#include "ui/LineChart.h"

namespace Ui {
class MainWindow;
}
class ModelDialog;
class QDialog;
class QLabel;
class QTableWidget;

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
    // Saves the table; false (after telling the user) when it was not saved,
    // in which case any existing file is left exactly as it was.
    bool saveFile(const QString& path);

    // The version dialog showAbout() shows; it lives as long as the program.
    void setAboutBox(QDialog* aboutBox) { aboutBox_ = aboutBox; }

    // The model the next 「実 行」 solves with: the stated one until the
    // user accepts another in 「詳細設定」. Kept for the session only.
    const TModel& model() const { return model_; }

    QString cellText(TColumn column, int row) const;
    const TLineChart& chart(TSeries series) const { return *charts_[IndexOf(series)]; }
    // The result table ("StringGrid1") and the status line under the
    // buttons ("Label15").
    QTableWidget* table() const;
    QLabel* statusLine() const;
    // Every control of the layout, by the names it was drawn with.
    Ui::MainWindow& controls() const { return *ui; }
    // Built on first use; SaveDialog1->... builds it then and there.
    TFileDialogSlot SaveDialog1{this, CreateSaveDialog};
    TFileDialogSlot OpenDialog1{this, CreateOpenDialog};

public slots:
    // 「実 行」: reads the four fields, sweeps, shows every point.
    void run();
    // 「開く」 and 「保存」: ask for a file, then loadFile() or saveFile().
    void open();
    void save();
    // 「詳細設定…」: the model dialog, built on first use.
    void showModelSettings();
    // 「バージョン」 and 「終わり」.
    void showAbout();
    void quit();

    // The chart menus' commands, on all three charts at once: take the
    // newest run off, empty them, hide or show a run (-1: every run the
    // legend sums up), show the kelvin axis, show the Fermi-level chart's
    // levels.
    void removeLastRun();
    void clearCharts();
    void toggleRun(int run);
    void showTemperatureAxes(bool on);
    void showLevels(bool on);

private:
    // What the window knows of a run beyond its points: the inputs of a
    // computed one, for its levels (a loaded file says nothing of them).
    struct TRunRecord {
        bool computed = false;
        double E_D1 = 0.0;
        double E_A1 = 0.0;
        TModel model;
    };

    void setStartupContents();
    // The layout's area in a scroll area, for windows smaller than it.
    void scrollContentWhenSmall();
    void connectHandlers();
    void connectChartCommands();
    void startRun(const QString& label, const TRunRecord& record);
    // The Fermi-level chart's levels, of the newest computed run.
    void updateLevels();
    void refreshCharts();
    // The model line pictures of the charts carry (DescribeModel).
    void setPictureNotes(const QString& note);
    // The line below the buttons that says what the last run or load did,
    // and what was done since.
    void showStatus(const std::string& text);
    void showStatus(const QString& text);
    // After a field was edited: whether the charts still show its inputs.
    void noteEditedInputs();
    QStringList fieldTexts() const;
    std::array<TLineChart*, kSeriesCount> chartPointers();

    std::unique_ptr<Ui::MainWindow> ui;
    std::array<std::unique_ptr<TLineChart>, kSeriesCount> charts_;
    QDialog* aboutBox_ = nullptr;
    ModelDialog* modelDialog_ = nullptr;
    TModel model_;
    std::vector<TRunRecord> runs_;
    // The fields and the status line as the last 「実 行」 left them.
    QStringList lastRunFields_;
    QString lastRunStatus_;
};
