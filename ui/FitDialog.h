// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// 「解析」→「フィット…」: the fit of the measured data the window has
// opened. Above, what to fit: each parameter of the sample (the four
// fields, the degeneracy factors, the further species and the Hall
// factor) free or held, with its starting or held value, the carrier
// measured and the temperature range fitted. 「フィット」 runs the fit off
// the window's thread (TFitRunner): the window stays responsive, and a
// fit longer than kProgressDelay shows how far it has got and can be
// stopped with 「中止」. Below, the results: a table of the fitted values
// with their errors and 95 % intervals, the reduced χ² and counts, the
// warnings, the correlation matrix and the residuals' chart;
// 「入力欄に反映」 hands the fitted values to the window, 「結果をコピー」
// copies the results as tab-separated text.
//
// Not modal: the window's charts stay in view beside it. It reads nothing
// of the window itself; the window gives it the data and the start.

#include <QDialog>
#include <QPointer>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

#include "fit/MeasurementFit.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class TFitRunner;
class TResidualChart;

// How long a fit runs before its progress and 「中止」 are shown.
inline constexpr std::chrono::milliseconds kProgressDelay{200};
// A species added in the dialog starts here, unless the first species'
// density says otherwise.
inline constexpr double kNewSpeciesLevel = 100.0;  // [meV]
inline constexpr double kNewSpeciesDensity = 1e15; // [cm^-3]

class FitDialog : public QDialog {
    Q_OBJECT

public:
    explicit FitDialog(QWidget* parent = nullptr);
    ~FitDialog() override;

    // The measured points and the name of the file they came from.
    void setMeasurement(const std::vector<TFitPoint>& points, const QString& fileName);
    // The starting and held values: the window's four fields as typed, and
    // the model with its degeneracy factors and further species. The
    // parameters chosen free stay chosen where the sample still has them.
    void setStart(const QStringList& fieldTexts, const TModel& model);

    // The fit the controls describe; empty (after telling the user, naming
    // the parameter or field) when a value is not a number or out of range.
    std::optional<TFitRequest> request();
    TCarrier carrier() const;

    bool running() const;
    // The last fit's result, and what it was asked.
    const std::optional<TFitResult>& result() const { return result_; }
    const std::optional<TFitRequest>& fittedRequest() const { return fittedRequest_; }

    // The controls, by their object names' parts, for the window's tests.
    QTableWidget* parameterTable() const { return parameters_; }
    QTableWidget* resultTable() const { return results_; }
    QTableWidget* correlationTable() const { return correlation_; }
    TResidualChart* residualChart() const { return residuals_; }
    QLabel* summaryLabel() const { return summary_; }
    QLabel* warningLabel() const { return warnings_; }
    QLabel* statusLabel() const { return status_; }
    QPushButton* fitButton() const { return fitButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* applyButton() const { return applyButton_; }
    QPushButton* copyButton() const { return copyButton_; }
    QProgressBar* progressBar() const { return progress_; }
    QPushButton* addDonorButton() const { return addDonor_; }
    QPushButton* addAcceptorButton() const { return addAcceptor_; }
    QPushButton* removeSpeciesButton() const { return removeSpecies_; }
    // The model the dialog fits with: the window's, with the species added
    // or removed here.
    const TModel& model() const { return model_; }
    QLineEdit* lowestTField() const { return lowestT_; }
    QLineEdit* highestTField() const { return highestT_; }
    QRadioButton* electronsButton() const { return electrons_; }
    QRadioButton* holesButton() const { return holes_; }
    // Whether a parameter's row is checked free, and its value's text.
    bool isFree(const TParameter& parameter) const;
    void setFree(const TParameter& parameter, bool free);
    QString valueText(const TParameter& parameter) const;
    void setValueText(const TParameter& parameter, const QString& text);
    // Blocks until a running fit has finished and its results are shown.
    void waitForFit();

public slots:
    // 「フィット」.
    void startFit();
    // 「中止」.
    void cancelFit();
    // 「結果をコピー」: the results as tab-separated text on the clipboard.
    void copyResults();
    // 「ドナーを加える」, 「アクセプタを加える」: a further species to fit, its
    // level and density free; 「選んだ種を除く」: the selected row's species
    // (a further one), those after it moving up a number.
    void addSpecies(TSpeciesKind kind);
    void removeSelectedSpecies();

signals:
    // A fit that ran (converged or not), on the window's thread.
    void fitted(const TFitRequest& request, const TFitResult& result);
    // 「入力欄に反映」: the fitted sample, for the fields and the model.
    void applyRequested(const TSampleParameters& sample);
    // The carrier or the range changed: what the window marks on its charts.
    void measurementViewChanged(TCarrier carrier, double lowestT, double highestT);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // A row's parameter, whether it is free and its value's text.
    struct TRowState {
        TParameter parameter;
        bool free = false;
        QString text;
    };
    std::vector<TRowState> rowStates() const;
    void buildParameterRows(const TModel& model);
    // keepModelTexts: the texts kept for the model's rows too (the dialog's
    // own species), not only for the fields'.
    void buildParameterRows(const TModel& model, const std::vector<TRowState>& kept, bool keepModelTexts);
    void updateSpeciesButtons();
    int rowOf(const TParameter& parameter) const;
    void showResult(const TFitResult& result);
    void showProgress();
    void setRunning(bool running);
    std::optional<double> rangeValue(const QLineEdit* field, const QString& name, bool& ok);
    void announceView();

    TFitRunner* runner_;
    QTimer* progressTimer_;
    std::chrono::steady_clock::time_point started_;
    std::vector<TFitPoint> points_;
    QString fileName_;
    TModel model_;
    std::vector<TParameter> rows_; // the parameter of each row of the table
    std::optional<TFitRequest> pending_;
    std::optional<TFitRequest> fittedRequest_;
    std::optional<TFitResult> result_;
    // The fit button or the table, where the focus was when the fit started.
    QPointer<QWidget> focusBeforeFit_;

    QLabel* data_;
    QTableWidget* parameters_;
    QPushButton* addDonor_;
    QPushButton* addAcceptor_;
    QPushButton* removeSpecies_;
    QButtonGroup* carrierGroup_;
    QRadioButton* electrons_;
    QRadioButton* holes_;
    QLineEdit* lowestT_;
    QLineEdit* highestT_;
    QPushButton* fitButton_;
    QPushButton* cancelButton_;
    QProgressBar* progress_;
    QLabel* status_;
    QTableWidget* results_;
    QLabel* summary_;
    QLabel* warnings_;
    QTableWidget* correlation_;
    TResidualChart* residuals_;
    QPushButton* applyButton_;
    QPushButton* copyButton_;
    QPushButton* closeButton_;
};
