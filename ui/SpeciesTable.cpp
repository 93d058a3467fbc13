// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SpeciesTable.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

#include "carriers/TemperatureGrid.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "report/SpeciesFields.h"
#include "ui/PlainToolTip.h"
#include "ui/SystemLocale.h"

namespace {

// Rows the table shows before it scrolls: a small screen keeps room for
// the rest of the dialog.
constexpr int kRowsShown = 4;
// A bad cell's ground: pale enough for its text to stay black on it.
const QColor kBadCell(255, 208, 208);
constexpr int kKindRole = Qt::UserRole;

int ColumnOf(TSpeciesPart part) { return static_cast<int>(part) + 1; }
int ColumnIndex(TSpeciesColumn column) { return static_cast<int>(column); }

QString KindWord(TSpeciesKind kind) {
    return kind == TSpeciesKind::Donor ? QCoreApplication::translate("SpeciesTable", "ドナー")
                                       : QCoreApplication::translate("SpeciesTable", "アクセプタ");
}

// What a part holds, for its tool tip while it is good.
QString CellMeaning(TSpeciesKind kind, std::size_t number, TSpeciesPart part) {
    const QString name = QtText(SpeciesPartName(kind, number, part));
    switch (part) {
    case TSpeciesPart::Level:
        return kind == TSpeciesKind::Donor
                   ? QCoreApplication::translate("SpeciesTable",
                                                 "%1: 伝導帯の下端から測ったイオン化エネルギー（単位: meV）")
                         .arg(name)
                   : QCoreApplication::translate("SpeciesTable",
                                                 "%1: 価電子帯の上端から測ったイオン化エネルギー（単位: meV）")
                         .arg(name);
    case TSpeciesPart::Density: return QCoreApplication::translate("SpeciesTable", "%1（単位: cm⁻³）").arg(name);
    case TSpeciesPart::Degeneracy: return QCoreApplication::translate("SpeciesTable", "%1（単位なし）").arg(name);
    }
    return name;
}

// The text as BuildModel takes it; a NUL, which would end a message's C
// string, is quoted as "\0".
TSpeciesPartText PartText(const QTableWidgetItem* item) {
    const QString text = item ? item->text() : QString();
    QString shown = text;
    shown.replace(QChar(0), QStringLiteral("\\0"));
    return {text.toStdString(), shown.toStdString()};
}

} // namespace

TSpeciesTable::TSpeciesTable(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SpeciesTable"));
    grid_ = new QTableWidget(0, 4, this);
    grid_->setObjectName(QStringLiteral("SpeciesGrid"));
    grid_->setHorizontalHeaderLabels({QCoreApplication::translate("SpeciesTable", "種類"),
                                      QCoreApplication::translate("SpeciesTable", "準位 [meV]"),
                                      QCoreApplication::translate("SpeciesTable", "密度 [cm⁻³]"),
                                      QCoreApplication::translate("SpeciesTable", "縮退因子 g")});
    grid_->horizontalHeaderItem(ColumnIndex(TSpeciesColumn::Level))
        ->setToolTip(QCoreApplication::translate("SpeciesTable",
                                                 "ドナーは伝導帯の下端から、アクセプタは価電子帯の上端から測ります"));
    grid_->horizontalHeaderItem(ColumnIndex(TSpeciesColumn::Degeneracy))
        ->setToolTip(
            QCoreApplication::translate("SpeciesTable", "新しい種は「縮退因子」の g_D または g_A から始まります"));
    grid_->verticalHeader()->hide();
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                           | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // Tab leaves the table for the next control; the arrows go round it.
    grid_->setTabKeyNavigation(false);
    grid_->setAccessibleName(QCoreApplication::translate("SpeciesTable", "ほかのドナーとアクセプタ"));
    grid_->setAccessibleDescription(
        QCoreApplication::translate("SpeciesTable", "1 行に 1 種: 種類、準位 [meV]、密度 [cm⁻³]、縮退因子"));
    // Each column as wide as its widest value or header.
    const QFontMetrics metrics(grid_->font());
    // A number of nine digits and an exponent, as typed or shown, whole.
    const int number = metrics.horizontalAdvance(QStringLiteral("1.23456789E-16")) + 12;
    QHeaderView* header = grid_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    grid_->setColumnWidth(ColumnIndex(TSpeciesColumn::Kind),
                          std::max(metrics.horizontalAdvance(KindWord(TSpeciesKind::Acceptor) + QStringLiteral(" A9")),
                                   metrics.horizontalAdvance(grid_->horizontalHeaderItem(0)->text()))
                              + 16);
    for (TSpeciesColumn column : {TSpeciesColumn::Level, TSpeciesColumn::Density})
        grid_->setColumnWidth(
            ColumnIndex(column),
            std::max(number, metrics.horizontalAdvance(grid_->horizontalHeaderItem(ColumnIndex(column))->text()) + 16));
    const int degeneracy = std::max(metrics.horizontalAdvance(QStringLiteral("100")),
                                    metrics.horizontalAdvance(grid_->horizontalHeaderItem(3)->text()))
                           + 16;
    // Never narrower than its columns: a scroll bar across would hide a row.
    int columns = degeneracy;
    for (int column = 0; column < 3; ++column)
        columns += grid_->columnWidth(column);
    grid_->setMinimumWidth(columns + grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth());
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    addDonor_ = new QPushButton(QCoreApplication::translate("SpeciesTable", "ドナーを追加"), this);
    addDonor_->setObjectName(QStringLiteral("AddDonorButton"));
    addAcceptor_ = new QPushButton(QCoreApplication::translate("SpeciesTable", "アクセプタを追加"), this);
    addAcceptor_->setObjectName(QStringLiteral("AddAcceptorButton"));
    remove_ = new QPushButton(QCoreApplication::translate("SpeciesTable", "削除"), this);
    remove_->setObjectName(QStringLiteral("RemoveSpeciesButton"));
    remove_->setToolTip(QCoreApplication::translate("SpeciesTable", "選んだ行の種を除きます（Delete キー）"));
    for (QPushButton* button : {addDonor_, addAcceptor_, remove_})
        button->setAutoDefault(false); // Enter stays 「OK」's

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(addDonor_);
    buttons->addWidget(addAcceptor_);
    buttons->addWidget(remove_);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    // Delete on the table (not while a cell is being typed in) takes the
    // row away, as 「削除」 does.
    auto* removeKey = new QAction(grid_);
    removeKey->setShortcut(QKeySequence::Delete);
    removeKey->setShortcutContext(Qt::WidgetShortcut);
    grid_->addAction(removeKey);
    connect(removeKey, &QAction::triggered, this, &TSpeciesTable::RemoveCurrent);

    connect(addDonor_, &QPushButton::clicked, this, [this] { Add(TSpeciesKind::Donor); });
    connect(addAcceptor_, &QPushButton::clicked, this, [this] { Add(TSpeciesKind::Acceptor); });
    connect(remove_, &QPushButton::clicked, this, &TSpeciesTable::RemoveCurrent);
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!checking_ && item->column() != ColumnIndex(TSpeciesColumn::Kind))
            Check(item->row(), static_cast<TSpeciesPart>(item->column() - 1));
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });

    defaultDegeneracy_[0] = defaultDegeneracy_[1] = QStringLiteral("1");
    FitHeight();
    UpdateButtons();
}

void TSpeciesTable::FitHeight() {
    // Rows as tall as a line of text and a little room, not the style's
    // roomier default: the dialog is tall enough.
    grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid_->font()).height() + 8);
    const int rows = grid_->verticalHeader()->defaultSectionSize() * kRowsShown;
    grid_->setFixedHeight(grid_->horizontalHeader()->sizeHint().height() + rows + 2 * grid_->frameWidth());
}

TSpeciesKind TSpeciesTable::KindOf(int row) const {
    return static_cast<TSpeciesKind>(grid_->item(row, ColumnIndex(TSpeciesColumn::Kind))->data(kKindRole).toInt());
}

QTableWidgetItem* TSpeciesTable::Cell(std::size_t row, TSpeciesPart part) const {
    return grid_->item(static_cast<int>(row), ColumnOf(part));
}

std::size_t TSpeciesTable::Count(TSpeciesKind kind) const {
    std::size_t count = 0;
    for (int row = 0; row < grid_->rowCount(); ++row)
        count += KindOf(row) == kind;
    return count;
}

void TSpeciesTable::SetSpecies(const TModel& model) {
    checking_ = true;
    grid_->setRowCount(0);
    for (TSpeciesKind kind : {TSpeciesKind::Donor, TSpeciesKind::Acceptor})
        for (const TImpurity& species : FurtherSpecies(model, kind))
            AppendRow(kind, SystemNumberText(species.level), SystemNumberText(species.density),
                      SystemNumberText(species.degeneracy));
    checking_ = false;
    markEmpty_ = false;
    Renumber();
    UpdateButtons();
}

void TSpeciesTable::AppendRow(TSpeciesKind kind, const QString& level, const QString& density,
                              const QString& degeneracy) {
    // The donors first, each kind in the order added.
    const int row = kind == TSpeciesKind::Donor ? static_cast<int>(Count(TSpeciesKind::Donor)) : grid_->rowCount();
    grid_->insertRow(row);
    auto* kindItem = new QTableWidgetItem;
    kindItem->setData(kKindRole, static_cast<int>(kind));
    kindItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grid_->setItem(row, ColumnIndex(TSpeciesColumn::Kind), kindItem);
    grid_->setItem(row, ColumnIndex(TSpeciesColumn::Level), new QTableWidgetItem(level));
    grid_->setItem(row, ColumnIndex(TSpeciesColumn::Density), new QTableWidgetItem(density));
    grid_->setItem(row, ColumnIndex(TSpeciesColumn::Degeneracy), new QTableWidgetItem(degeneracy));
}

std::vector<TSpeciesText> TSpeciesTable::Texts() const {
    std::vector<TSpeciesText> texts;
    for (int row = 0; row < grid_->rowCount(); ++row) {
        TSpeciesText text;
        text.kind = KindOf(row);
        for (TSpeciesPart part : kAllSpeciesParts)
            text.parts[static_cast<std::size_t>(part)] = PartText(Cell(static_cast<std::size_t>(row), part));
        texts.push_back(std::move(text));
    }
    return texts;
}

void TSpeciesTable::SetCheckModel(const TModel& model) {
    checkModel_ = model;
    Renumber();
}

void TSpeciesTable::SetDefaultDegeneracy(TSpeciesKind kind, const QString& text) {
    defaultDegeneracy_[static_cast<int>(kind)] = text;
}

void TSpeciesTable::Add(TSpeciesKind kind) {
    if (Count(kind) >= kMaxFurtherSpecies)
        return;
    checking_ = true;
    AppendRow(kind, QString(), QString(), defaultDegeneracy_[static_cast<int>(kind)]);
    checking_ = false;
    const int row =
        kind == TSpeciesKind::Donor ? static_cast<int>(Count(TSpeciesKind::Donor)) - 1 : grid_->rowCount() - 1;
    Renumber();
    UpdateButtons();
    grid_->setFocus();
    grid_->setCurrentCell(row, ColumnIndex(TSpeciesColumn::Level));
    grid_->editItem(grid_->item(row, ColumnIndex(TSpeciesColumn::Level)));
}

void TSpeciesTable::RemoveCurrent() {
    const int row = grid_->currentRow();
    if (row < 0 || row >= grid_->rowCount())
        return;
    grid_->removeRow(row);
    Renumber();
    UpdateButtons();
    // The focus stays in the table, on the row that took its place.
    if (grid_->rowCount() > 0)
        grid_->setCurrentCell(std::min(row, grid_->rowCount() - 1), ColumnIndex(TSpeciesColumn::Level));
}

void TSpeciesTable::ShowFault(std::size_t row, TSpeciesPart part) {
    markEmpty_ = true;
    Renumber();
    if (QTableWidgetItem* cell = Cell(row, part)) {
        grid_->setFocus();
        grid_->setCurrentItem(cell);
        grid_->scrollToItem(cell);
    }
}

void TSpeciesTable::Renumber() {
    std::size_t numbers[2] = {2, 2};
    checking_ = true;
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const TSpeciesKind kind = KindOf(row);
        const std::size_t number = numbers[static_cast<int>(kind)]++;
        QTableWidgetItem* kindItem = grid_->item(row, ColumnIndex(TSpeciesColumn::Kind));
        kindItem->setText(QStringLiteral("%1 %2").arg(KindWord(kind), kind == TSpeciesKind::Donor
                                                                          ? QStringLiteral("D%1").arg(number)
                                                                          : QStringLiteral("A%1").arg(number)));
        for (TSpeciesPart part : kAllSpeciesParts)
            Check(row, part);
    }
    checking_ = false;
}

void TSpeciesTable::Check(int row, TSpeciesPart part) {
    QTableWidgetItem* item = grid_->item(row, ColumnOf(part));
    if (!item)
        return;
    const TSpeciesKind kind = KindOf(row);
    std::size_t number = 2;
    for (int above = 0; above < row; ++above)
        number += KindOf(above) == kind;
    // The window sweeps the stated temperatures.
    const TFieldReading reading =
        ReadSpeciesPart(kind, part, PartText(item), SystemDecimalSeparator(), checkModel_, TTemperatureGrid{});
    const bool bad = !reading.value && (markEmpty_ || !item->text().isEmpty());
    const bool wasChecking = checking_;
    checking_ = true; // the marks are no edit
    if (bad) {
        const QString why = QtText(SpeciesPartName(kind, number, part) + ": " + reading.problem);
        item->setBackground(kBadCell);
        item->setToolTip(PlainToolTip(why)); // it quotes what was typed
        item->setData(Qt::AccessibleDescriptionRole, why);
    } else {
        item->setData(Qt::BackgroundRole, QVariant());
        item->setToolTip(CellMeaning(kind, number, part));
        item->setData(Qt::AccessibleDescriptionRole, CellMeaning(kind, number, part));
    }
    checking_ = wasChecking;
}

void TSpeciesTable::UpdateButtons() {
    const QString full = QCoreApplication::translate("SpeciesTable", "%1 種まで入れられます");
    const bool donorsFull = Count(TSpeciesKind::Donor) >= kMaxFurtherSpecies;
    const bool acceptorsFull = Count(TSpeciesKind::Acceptor) >= kMaxFurtherSpecies;
    addDonor_->setEnabled(!donorsFull);
    addAcceptor_->setEnabled(!acceptorsFull);
    addDonor_->setToolTip(
        donorsFull ? QtText(Substitute(Tr("ほかのドナーは %1 種までです"), {std::to_string(kMaxFurtherSpecies)}))
                   : full.arg(kMaxFurtherSpecies));
    addAcceptor_->setToolTip(
        acceptorsFull ? QtText(Substitute(Tr("ほかのアクセプタは %1 種までです"), {std::to_string(kMaxFurtherSpecies)}))
                      : full.arg(kMaxFurtherSpecies));
    remove_->setEnabled(grid_->rowCount() > 0 && grid_->currentRow() >= 0);
}
