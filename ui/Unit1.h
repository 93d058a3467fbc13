// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>

#include "carriers/ResultRows.h"
#include "ui/FileDialogs.h"
#include "ui/LineChart.h"

namespace Ui {
class TForm1;
}
class QDialog;

// The main window: the doping inputs, the execute and close buttons, and
// the tabbed charts and result table that hold every result of the session.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Loads a result file onto the table and charts; false (after telling
    // the user) when it cannot be read, with nothing on screen changed.
    bool loadFile(const QString& path);
    // Saves the table; false (after telling the user) when it was not saved,
    // in which case any existing file is left exactly as it was.
    bool saveFile(const QString& path);

    // The version dialog N1Click shows; it lives as long as the program.
    void SetAboutBox(QDialog* aboutBox) { aboutBox_ = aboutBox; }

    QString CellText(TColumn column, int row) const;
    const TLineChart& Chart(TSeries series) const { return *charts_[IndexOf(series)]; }
    Ui::TForm1& Controls() const { return *ui; }
    // Built on first use; SaveDialog1->... builds it then and there.
    TFileDialogSlot SaveDialog1{this, CreateSaveDialog};
    TFileDialogSlot OpenDialog1{this, CreateOpenDialog};

public slots:
    void Button1Click();
    void Open1Click();
    void Save1Click();
    void N1Click();
    void N2Click();

private:
    void SetStartupContents();
    void ConnectHandlers();
    void RefreshCharts();
    // The line below the buttons that says what the last run or load did.
    void ShowStatus(const std::string& text);
    std::array<TLineChart*, kSeriesCount> ChartPointers();

    std::unique_ptr<Ui::TForm1> ui;
    std::array<std::unique_ptr<TLineChart>, kSeriesCount> charts_;
    QDialog* aboutBox_ = nullptr;
};
