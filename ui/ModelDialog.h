// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <memory>
#include <optional>

#include "carriers/Model.h"
#include "report/ModelFields.h"

namespace Ui {
class ModelDialog;
}
class QLineEdit;
class TSpeciesTable;

// 「設定」→「詳細設定…」: the material, the statistics, the degeneracy
// factors, the further donor and acceptor species and the stop rule the
// next 「実 行」 solves with. Modal; it shows
// the model it is given and hands back the one the user accepted. A bad
// value keeps it open with a message naming the field, and changes
// nothing. It writes no settings anywhere: the window keeps the model for
// the session.
class ModelDialog : public QDialog {
    Q_OBJECT

public:
    explicit ModelDialog(QWidget* parent = nullptr);
    ~ModelDialog() override;

    // Shows model in every control.
    void setModel(const TModel& model);
    // The model last accepted with 「OK」 (the one given to setModel until then).
    const TModel& model() const { return model_; }
    // 「詳しい列を表示」: shown as given, handed back as last accepted (a
    // display choice, not the model's: 「標準に戻す」 leaves it).
    void setDetailColumns(bool on);
    bool detailColumns() const { return detailColumns_; }

    QLineEdit* field(TModelField field) const;
    TSpeciesTable* speciesTable() const { return species_; }
    Ui::ModelDialog& controls() const { return *ui; }

public slots:
    // 「OK」: reads every control; closes only when all are good.
    void accept() override;
    // 「標準に戻す」: the stated model in every control (the dialog stays open).
    void resetToStated();

private:
    void showMaterial(TMaterial material);
    void showValues(const TModel& model);
    // Whether the user can edit the field with the choices made.
    bool editable(TModelField field) const;
    void updateEnabled();
    // Eg, Nc and Nv at 300 K and the constants, for the values shown.
    void updateNotes();
    TMaterial chosenMaterial() const;
    // The material the controls show, their values read leniently; empty
    // while a カスタム value cannot be read.
    std::optional<TModel> shownMaterialModel() const;
    // Shows text for value in the field and remembers both.
    void showNumber(TModelField field, double value, const QString& text);
    // The value shown in the field while its text is still as shown.
    std::optional<double> shownValue(TModelField field) const;
    // The field's value: the one shown while its text is as shown, else
    // the text read by the field's rule (shownInMessage quoted in the problem).
    TFieldReading readField(TModelField field, const std::string& shownInMessage) const;
    // What the controls say, the species included; the editable fields only.
    TModelChoice choiceOfControls() const;
    // The species' cells are checked against the model the other controls
    // describe (its gap, its g_D and g_A), or the chosen material's while
    // a field is bad.
    void updateSpeciesCheck();
    // The model the controls describe (BuildModel, by the command line's
    // rules); empty (after telling the user) when a field is bad.
    std::optional<TModel> readControls();

    std::unique_ptr<Ui::ModelDialog> ui;
    TModel model_;
    TMaterial shownMaterial_ = TMaterial::Standard; // the material whose values are shown
    struct TShownNumber {
        QString text;
        double value;
    };
    std::array<std::optional<TShownNumber>, kAllModelFields.size()> shown_;
    TSpeciesTable* species_ = nullptr; // the dialog owns it
    bool detailColumns_ = false;
};
