// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The model dialog's table of further donor and acceptor species (after
// the first of each kind, which are the main window's four fields): one
// row per species, its kind, level [meV from its band], density [cm^-3]
// and degeneracy factor, the donors first. Rows are added with a button
// per kind, up to kMaxFurtherSpecies of each, and removed with 「削除」 or
// Delete. Each cell is checked as it is typed by report/SpeciesFields.h's
// rules: a bad one is coloured and says why, naming itself, in its tool
// tip and to a screen reader. The table only holds texts; the dialog
// builds the model from them (BuildModel).

#include <QString>
#include <QWidget>

#include <cstddef>
#include <vector>

#include "carriers/Model.h"
#include "report/ModelFields.h"

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The table's columns, left to right.
enum class TSpeciesColumn { Kind, Level, Density, Degeneracy };

class TSpeciesTable : public QWidget {
public:
    explicit TSpeciesTable(QWidget* parent = nullptr);

    // A row per further species of model, donors first, each value as the
    // table writes numbers.
    void SetSpecies(const TModel& model);
    // Every row as typed, in the table's order (the order BuildModel
    // numbers each kind in).
    std::vector<TSpeciesText> Texts() const;
    std::size_t Count(TSpeciesKind kind) const;

    // The model the levels are checked against (its gap); every cell is
    // checked again.
    void SetCheckModel(const TModel& model);
    // A new species' degeneracy, as the dialog's g_D or g_A field shows it.
    void SetDefaultDegeneracy(TSpeciesKind kind, const QString& text);

    // Appends a species of kind after the last of its kind and opens its
    // level for typing; nothing when the kind has its kMaxFurtherSpecies.
    void Add(TSpeciesKind kind);
    // Takes away the current row's species.
    void RemoveCurrent();
    // After the dialog refused a part: every bad cell is marked from now
    // on, the empty ones too, and the focus goes to row's part.
    void ShowFault(std::size_t row, TSpeciesPart part);

    QTableWidget* Grid() const { return grid_; }
    QPushButton* AddDonorButton() const { return addDonor_; }
    QPushButton* AddAcceptorButton() const { return addAcceptor_; }
    QPushButton* RemoveButton() const { return remove_; }
    // The cell of row's part.
    QTableWidgetItem* Cell(std::size_t row, TSpeciesPart part) const;

private:
    TSpeciesKind KindOf(int row) const;
    void AppendRow(TSpeciesKind kind, const QString& level, const QString& density, const QString& degeneracy);
    // Each row's kind named with its number, and every cell checked.
    void Renumber();
    void Check(int row, TSpeciesPart part);
    void UpdateButtons();
    void FitHeight();

    QTableWidget* grid_ = nullptr;
    QPushButton* addDonor_ = nullptr;
    QPushButton* addAcceptor_ = nullptr;
    QPushButton* remove_ = nullptr;
    TModel checkModel_;
    QString defaultDegeneracy_[2];
    // Whether an empty level or density is marked as bad: only once the
    // dialog refused the table, not while the user has yet to type it.
    bool markEmpty_ = false;
    bool checking_ = false;
};
