// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FitDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "report/FitReport.h"
#include "report/ModelFields.h"
#include "ui/Application.h"
#include "ui/DialogFit.h"
#include "ui/FitRunner.h"
#include "ui/FontSubstitutions.h"
#include "ui/MessageDialogs.h"
#include "ui/ResidualChart.h"
#include "ui/SystemLocale.h"

namespace {

enum Column { kFreeColumn, kNameColumn, kValueColumn, kUnitColumn, kColumns };

// The parameters a model has, in the table's order: each donor species'
// level, density and degeneracy factor, then each acceptor's, then r_H.
std::vector<TParameter> ParametersOf(const TModel& model) {
    std::vector<TParameter> parameters;
    for (const TSpeciesKind kind : {TSpeciesKind::Donor, TSpeciesKind::Acceptor}) {
        const std::size_t further =
            kind == TSpeciesKind::Donor ? model.furtherDonors.size() : model.furtherAcceptors.size();
        for (int species = 1; species <= static_cast<int>(further) + 1; ++species)
            for (const TFitQuantity quantity : {TFitQuantity::Level, TFitQuantity::Density, TFitQuantity::Degeneracy})
                parameters.push_back({quantity, kind, species});
    }
    parameters.push_back({TFitQuantity::HallFactor, TSpeciesKind::Donor, 1});
    return parameters;
}

// What a parameter's row says of it, for its tool tip.
QString ParameterMeaning(const TParameter& p) {
    const QString species = p.kind == TSpeciesKind::Donor ? FitDialog::tr("ドナー %1").arg(p.species)
                                                          : FitDialog::tr("アクセプタ %1").arg(p.species);
    switch (p.quantity) {
    case TFitQuantity::Level:
        return p.kind == TSpeciesKind::Donor ? FitDialog::tr("%1 の準位（伝導帯の下端から下へ）").arg(species)
                                             : FitDialog::tr("%1 の準位（価電子帯の上端から上へ）").arg(species);
    case TFitQuantity::Density: return FitDialog::tr("%1 の密度").arg(species);
    case TFitQuantity::Degeneracy: return FitDialog::tr("%1 の縮退因子").arg(species);
    case TFitQuantity::HallFactor: return FitDialog::tr("Hall 因子: 本当の密度 = r_H × 測った Hall 密度");
    }
    return {};
}

// A table as tall as its rows, its columns as wide as their texts.
QTableWidget* NewTable(const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(false);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return table;
}

void Fill(QTableWidget* table, const TTextTable& texts) {
    table->clear();
    table->setColumnCount(static_cast<int>(texts.header.size()));
    table->setRowCount(static_cast<int>(texts.rows.size()));
    QStringList header;
    for (const std::string& h : texts.header)
        header << QtText(h);
    table->setHorizontalHeaderLabels(header);
    for (std::size_t r = 0; r < texts.rows.size(); ++r)
        for (std::size_t c = 0; c < texts.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(QtText(texts.rows[r][c]));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
}

QString Lines(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines)
        texts << QtText(line);
    return texts.join(QLatin1Char('\n'));
}

} // namespace

FitDialog::FitDialog(QWidget* parent)
    : QDialog(parent), runner_(new TFitRunner(this)), progressTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("FitDialog"));
    setWindowTitle(tr("フィット"));
    setWindowIcon(KelvaraWindowIcon());

    auto* layout = new QVBoxLayout(this);

    data_ = new QLabel(this);
    data_->setObjectName(QStringLiteral("FitData"));
    data_->setTextFormat(Qt::PlainText); // the file's name is the user's
    layout->addWidget(data_);

    auto* settings = new QGroupBox(tr("フィットするもの"), this);
    auto* settingsLayout = new QVBoxLayout(settings);
    parameters_ = NewTable(QStringLiteral("FitParameters"), settings);
    parameters_->setColumnCount(kColumns);
    parameters_->setHorizontalHeaderLabels({tr("自由"), tr("パラメータ"), tr("初期値・固定値"), tr("単位")});
    parameters_->setSelectionMode(QAbstractItemView::SingleSelection);
    parameters_->setToolTip(tr("チェックしたパラメータをフィットし、ほかは値のまま固定します"));
    settingsLayout->addWidget(parameters_);
    auto* speciesRow = new QHBoxLayout;
    addDonor_ = new QPushButton(tr("ドナーを加える"), settings);
    addDonor_->setObjectName(QStringLiteral("FitAddDonor"));
    addDonor_->setToolTip(tr("ドナーの種をもう一つ加えます（E_D2、N_D2、g_D2 …。8 種まで）"));
    addAcceptor_ = new QPushButton(tr("アクセプタを加える"), settings);
    addAcceptor_->setObjectName(QStringLiteral("FitAddAcceptor"));
    addAcceptor_->setToolTip(tr("アクセプタの種をもう一つ加えます（E_A2、N_A2、g_A2 …。8 種まで）"));
    removeSpecies_ = new QPushButton(tr("選んだ種を除く"), settings);
    removeSpecies_->setObjectName(QStringLiteral("FitRemoveSpecies"));
    removeSpecies_->setToolTip(tr("表で選んだ行の種（2 種目から）を除きます"));
    speciesRow->addWidget(addDonor_);
    speciesRow->addWidget(addAcceptor_);
    speciesRow->addWidget(removeSpecies_);
    speciesRow->addStretch();
    settingsLayout->addLayout(speciesRow);

    auto* carrierRow = new QHBoxLayout;
    carrierRow->addWidget(new QLabel(tr("測ったキャリア:"), settings));
    electrons_ = new QRadioButton(tr("電子 n"), settings);
    electrons_->setObjectName(QStringLiteral("FitElectrons"));
    holes_ = new QRadioButton(tr("正孔 p"), settings);
    holes_->setObjectName(QStringLiteral("FitHoles"));
    electrons_->setChecked(true);
    carrierGroup_ = new QButtonGroup(this);
    carrierGroup_->addButton(electrons_);
    carrierGroup_->addButton(holes_);
    carrierRow->addWidget(electrons_);
    carrierRow->addWidget(holes_);
    carrierRow->addSpacing(24);
    carrierRow->addWidget(new QLabel(tr("範囲:"), settings));
    lowestT_ = new QLineEdit(settings);
    lowestT_->setObjectName(QStringLiteral("FitLowestT"));
    lowestT_->setPlaceholderText(tr("なし"));
    lowestT_->setToolTip(tr("この温度 [K] より低い点はフィットしません（空なら限りなし）"));
    highestT_ = new QLineEdit(settings);
    highestT_->setObjectName(QStringLiteral("FitHighestT"));
    highestT_->setPlaceholderText(tr("なし"));
    highestT_->setToolTip(tr("この温度 [K] より高い点はフィットしません（空なら限りなし）"));
    for (QLineEdit* field : {lowestT_, highestT_})
        field->setMaximumWidth(90);
    carrierRow->addWidget(lowestT_);
    carrierRow->addWidget(new QLabel(QStringLiteral("–"), settings));
    carrierRow->addWidget(highestT_);
    carrierRow->addWidget(new QLabel(QStringLiteral("K"), settings));
    carrierRow->addStretch();
    settingsLayout->addLayout(carrierRow);

    auto* runRow = new QHBoxLayout;
    fitButton_ = new QPushButton(tr("フィット(&F)"), settings);
    fitButton_->setObjectName(QStringLiteral("FitButton"));
    fitButton_->setDefault(true);
    cancelButton_ = new QPushButton(tr("中止(&C)"), settings);
    cancelButton_->setObjectName(QStringLiteral("FitCancel"));
    progress_ = new QProgressBar(settings);
    progress_->setObjectName(QStringLiteral("FitProgress"));
    progress_->setFormat(tr("始点 %v / %m"));
    status_ = new QLabel(settings);
    status_->setObjectName(QStringLiteral("FitStatus"));
    status_->setTextFormat(Qt::PlainText);
    runRow->addWidget(fitButton_);
    runRow->addWidget(cancelButton_);
    runRow->addWidget(progress_, 1);
    runRow->addWidget(status_, 1);
    settingsLayout->addLayout(runRow);
    layout->addWidget(settings);

    auto* resultsBox = new QGroupBox(tr("結果"), this);
    auto* resultsLayout = new QVBoxLayout(resultsBox);
    results_ = NewTable(QStringLiteral("FitResults"), resultsBox);
    resultsLayout->addWidget(results_);
    summary_ = new QLabel(resultsBox);
    summary_->setObjectName(QStringLiteral("FitSummary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    resultsLayout->addWidget(summary_);
    warnings_ = new QLabel(resultsBox);
    warnings_->setObjectName(QStringLiteral("FitWarnings"));
    warnings_->setTextFormat(Qt::PlainText);
    warnings_->setWordWrap(true);
    QPalette warningPalette = warnings_->palette();
    warningPalette.setColor(QPalette::WindowText, QColor(170, 0, 0));
    warnings_->setPalette(warningPalette);
    resultsLayout->addWidget(warnings_);
    correlation_ = NewTable(QStringLiteral("FitCorrelation"), resultsBox);
    correlation_->setToolTip(tr("フィットした変数の相関係数 r"));
    resultsLayout->addWidget(correlation_);
    residuals_ = new TResidualChart(resultsBox);
    residuals_->setObjectName(QStringLiteral("FitResiduals"));
    residuals_->setMinimumHeight(170);
    residuals_->setToolTip(tr("残差 ln 測定 − ln フィット（白抜きは範囲の外の点）"));
    resultsLayout->addWidget(residuals_, 1);
    layout->addWidget(resultsBox, 1);

    auto* buttons = new QHBoxLayout;
    applyButton_ = new QPushButton(tr("入力欄に反映(&A)"), this);
    applyButton_->setObjectName(QStringLiteral("FitApply"));
    applyButton_->setToolTip(tr("フィットした値を入力欄と詳細設定に入れます"));
    copyButton_ = new QPushButton(tr("結果をコピー(&Y)"), this);
    copyButton_->setObjectName(QStringLiteral("FitCopy"));
    copyButton_->setToolTip(tr("結果をタブ区切りのテキストでクリップボードに"));
    closeButton_ = new QPushButton(tr("閉じる"), this);
    closeButton_->setObjectName(QStringLiteral("FitClose"));
    buttons->addWidget(applyButton_);
    buttons->addWidget(copyButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);

    // What a screen reader says of the controls that have no text of their own.
    parameters_->setAccessibleName(tr("フィットするパラメータ"));
    results_->setAccessibleName(tr("フィットの結果"));
    correlation_->setAccessibleName(tr("相関行列"));
    residuals_->setAccessibleName(tr("残差のグラフ"));
    lowestT_->setAccessibleName(tr("範囲の下限 [K]"));
    highestT_->setAccessibleName(tr("範囲の上限 [K]"));

    UseInstalledFaces(this);
    KeepDialogOnScreen(this, buttons);

    connect(fitButton_, &QPushButton::clicked, this, [this] { startFit(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelFit(); });
    connect(copyButton_, &QPushButton::clicked, this, [this] { copyResults(); });
    connect(addDonor_, &QPushButton::clicked, this, [this] { addSpecies(TSpeciesKind::Donor); });
    connect(addAcceptor_, &QPushButton::clicked, this, [this] { addSpecies(TSpeciesKind::Acceptor); });
    connect(removeSpecies_, &QPushButton::clicked, this, [this] { removeSelectedSpecies(); });
    connect(parameters_, &QTableWidget::currentCellChanged, this, [this] { updateSpeciesButtons(); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    connect(applyButton_, &QPushButton::clicked, this, [this] {
        if (result_ && result_->outcome == TFitOutcome::Fitted)
            emit applyRequested(result_->fitted);
    });
    connect(runner_, &TFitRunner::Finished, this, [this](const TFitResult& result) { showResult(result); });
    connect(progressTimer_, &QTimer::timeout, this, [this] { showProgress(); });
    progressTimer_->setInterval(50);
    connect(carrierGroup_, &QButtonGroup::buttonClicked, this, [this] { announceView(); });
    for (QLineEdit* field : {lowestT_, highestT_})
        connect(field, &QLineEdit::editingFinished, this, [this] { announceView(); });

    setRunning(false);
    applyButton_->setEnabled(false);
    copyButton_->setEnabled(false);
    // Until the first fit: the results' headings, and nothing else.
    Fill(results_, FitResultsTable(TFitResult{}, SystemDecimalSeparator()));
    warnings_->setVisible(false);
    correlation_->setVisible(false);
    buildParameterRows(TModel{});
    for (const TParameter& p : {TParameter{TFitQuantity::Level, TSpeciesKind::Donor, 1},
                                TParameter{TFitQuantity::Density, TSpeciesKind::Donor, 1},
                                TParameter{TFitQuantity::Density, TSpeciesKind::Acceptor, 1}})
        setFree(p, true);
    resize(sizeHint().expandedTo(QSize(600, 0)));
}

FitDialog::~FitDialog() = default;

void FitDialog::setMeasurement(const std::vector<TFitPoint>& points, const QString& fileName) {
    points_ = points;
    fileName_ = fileName;
    double lowest = std::numeric_limits<double>::infinity(), highest = 0.0;
    bool weighted = false;
    for (const TFitPoint& p : points) {
        lowest = std::min(lowest, p.T);
        highest = std::max(highest, p.T);
        weighted = weighted || p.uncertainty > 0.0;
    }
    const QString range =
        points.empty() ? QString() : SystemNumberText(lowest) + QStringLiteral("–") + SystemNumberText(highest);
    data_->setText(weighted
                       ? tr("測定データ: %1（%2 点、%3 K、不確かさ付き）").arg(fileName).arg(points.size()).arg(range)
                       : tr("測定データ: %1（%2 点、%3 K、不確かさなし）").arg(fileName).arg(points.size()).arg(range));
}

void FitDialog::setStart(const QStringList& fieldTexts, const TModel& model) {
    buildParameterRows(model);
    const TParameter fields[] = {{TFitQuantity::Level, TSpeciesKind::Donor, 1},
                                 {TFitQuantity::Density, TSpeciesKind::Donor, 1},
                                 {TFitQuantity::Level, TSpeciesKind::Acceptor, 1},
                                 {TFitQuantity::Density, TSpeciesKind::Acceptor, 1}};
    for (int k = 0; k < 4 && k < fieldTexts.size(); ++k)
        setValueText(fields[k], fieldTexts[k]);
}

std::vector<FitDialog::TRowState> FitDialog::rowStates() const {
    std::vector<TRowState> states;
    for (const TParameter& p : rows_)
        states.push_back({p, isFree(p), valueText(p)});
    return states;
}

void FitDialog::buildParameterRows(const TModel& model) {
    // From another model (the window's): its values, the choices of free
    // parameters and the fields' texts staying.
    buildParameterRows(model, rowStates(), false);
}

void FitDialog::buildParameterRows(const TModel& model, const std::vector<TRowState>& kept, bool keepModelTexts) {
    model_ = model;
    rows_ = ParametersOf(model);
    parameters_->setRowCount(static_cast<int>(rows_.size()));
    TSampleParameters sample;
    sample.model = model;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const TParameter& p = rows_[r];
        const int row = static_cast<int>(r);
        auto* free = new QTableWidgetItem;
        free->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        free->setCheckState(Qt::Unchecked);
        auto* name = new QTableWidgetItem(QtText(ParameterName(p)));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto* value = new QTableWidgetItem;
        value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        auto* unit = new QTableWidgetItem(QtText(UnitOf(p.quantity)));
        unit->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        for (QTableWidgetItem* item : {free, name, value, unit})
            item->setToolTip(ParameterMeaning(p));
        parameters_->setItem(row, kFreeColumn, free);
        parameters_->setItem(row, kNameColumn, name);
        parameters_->setItem(row, kValueColumn, value);
        parameters_->setItem(row, kUnitColumn, unit);
        const bool ofModel = p.quantity == TFitQuantity::Degeneracy || p.species > 1;
        if (ofModel || p.quantity == TFitQuantity::HallFactor)
            value->setText(SystemNumberText(ValueOf(sample, p)));
        for (const TRowState& old : kept)
            if (old.parameter == p) {
                free->setCheckState(old.free ? Qt::Checked : Qt::Unchecked);
                if (!ofModel || keepModelTexts)
                    value->setText(old.text);
            }
    }
    updateSpeciesButtons();
}

void FitDialog::addSpecies(TSpeciesKind kind) {
    std::vector<TImpurity>& further = kind == TSpeciesKind::Donor ? model_.furtherDonors : model_.furtherAcceptors;
    if (further.size() >= kMaxFurtherSpecies)
        return;
    // A start a user changes before fitting: deeper than the first species,
    // as dense as it is, of its degeneracy.
    const TParameter first{TFitQuantity::Density, kind, 1};
    const std::optional<double> density = TryParseNumber(valueText(first).toStdString(), SystemDecimalSeparator());
    further.push_back({kNewSpeciesLevel, density && *density > 0.0 ? *density : kNewSpeciesDensity,
                       kind == TSpeciesKind::Donor ? model_.donorDegeneracy : model_.acceptorDegeneracy});
    const int species = static_cast<int>(further.size()) + 1;
    std::vector<TRowState> kept = rowStates();
    // Added to be fitted: its level and density free.
    kept.push_back({{TFitQuantity::Level, kind, species}, true, SystemNumberText(kNewSpeciesLevel)});
    kept.push_back({{TFitQuantity::Density, kind, species}, true, SystemNumberText(further.back().density)});
    kept.push_back({{TFitQuantity::Degeneracy, kind, species}, false, SystemNumberText(further.back().degeneracy)});
    buildParameterRows(model_, kept, true);
}

void FitDialog::removeSelectedSpecies() {
    const int row = parameters_->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return;
    const TParameter selected = rows_[static_cast<std::size_t>(row)];
    if (selected.quantity == TFitQuantity::HallFactor || selected.species < 2)
        return;
    std::vector<TImpurity>& further =
        selected.kind == TSpeciesKind::Donor ? model_.furtherDonors : model_.furtherAcceptors;
    further.erase(further.begin() + (selected.species - 2));
    // The species after it move up one number, with their texts and choices.
    std::vector<TRowState> kept;
    for (TRowState state : rowStates()) {
        if (state.parameter.quantity != TFitQuantity::HallFactor && state.parameter.kind == selected.kind) {
            if (state.parameter.species == selected.species)
                continue;
            if (state.parameter.species > selected.species)
                --state.parameter.species;
        }
        kept.push_back(state);
    }
    buildParameterRows(model_, kept, true);
}

void FitDialog::updateSpeciesButtons() {
    addDonor_->setEnabled(model_.furtherDonors.size() < kMaxFurtherSpecies);
    addAcceptor_->setEnabled(model_.furtherAcceptors.size() < kMaxFurtherSpecies);
    const int row = parameters_->currentRow();
    removeSpecies_->setEnabled(row >= 0 && static_cast<std::size_t>(row) < rows_.size()
                               && rows_[static_cast<std::size_t>(row)].quantity != TFitQuantity::HallFactor
                               && rows_[static_cast<std::size_t>(row)].species >= 2);
}

int FitDialog::rowOf(const TParameter& parameter) const {
    const auto at = std::find(rows_.begin(), rows_.end(), parameter);
    return at == rows_.end() ? -1 : static_cast<int>(at - rows_.begin());
}

bool FitDialog::isFree(const TParameter& parameter) const {
    const int row = rowOf(parameter);
    return row >= 0 && parameters_->item(row, kFreeColumn)->checkState() == Qt::Checked;
}

void FitDialog::setFree(const TParameter& parameter, bool free) {
    if (const int row = rowOf(parameter); row >= 0)
        parameters_->item(row, kFreeColumn)->setCheckState(free ? Qt::Checked : Qt::Unchecked);
}

QString FitDialog::valueText(const TParameter& parameter) const {
    const int row = rowOf(parameter);
    return row >= 0 ? parameters_->item(row, kValueColumn)->text() : QString();
}

void FitDialog::setValueText(const TParameter& parameter, const QString& text) {
    if (const int row = rowOf(parameter); row >= 0)
        parameters_->item(row, kValueColumn)->setText(text);
}

TCarrier FitDialog::carrier() const { return holes_->isChecked() ? TCarrier::Holes : TCarrier::Electrons; }

std::optional<double> FitDialog::rangeValue(const QLineEdit* field, const QString& name, bool& ok) {
    const QString text = field->text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<double> value = TryParseNumber(text.toStdString(), SystemDecimalSeparator());
    if (!value || !(*value > 0.0) || !std::isfinite(*value)) {
        ShowMessage(this, value ? tr("%1: '%2' は 0 K より大きくしてください").arg(name, text)
                                : tr("%1: %2").arg(name, QtText(EConvertError(text.toStdString()).what())));
        ok = false;
        return std::nullopt;
    }
    return value;
}

std::optional<TFitRequest> FitDialog::request() {
    TFitRequest request;
    request.points = points_;
    request.carrier = carrier();
    TSampleParameters& start = request.start;
    start.model = model_;
    for (const TParameter& p : rows_) {
        const QString name = QtText(ParameterName(p));
        const QString text = valueText(p).trimmed();
        const std::optional<double> value = TryParseNumber(text.toStdString(), SystemDecimalSeparator());
        if (!value) {
            ShowMessage(this, tr("%1: %2").arg(name, QtText(EConvertError(valueText(p).toStdString()).what())));
            return std::nullopt;
        }
        // The ranges the fields and the model's dialog keep to.
        const bool positive = p.quantity == TFitQuantity::Degeneracy || p.quantity == TFitQuantity::HallFactor;
        const double highest = p.quantity == TFitQuantity::Degeneracy   ? RuleOf(TModelField::DonorDegeneracy).highest
                               : p.quantity == TFitQuantity::HallFactor ? kHighestHallFactor
                                                                        : std::numeric_limits<double>::max();
        if ((positive && !(*value > 0.0)) || *value > highest) {
            ShowMessage(
                this,
                tr("%1: '%2' は 0 より大きく %3 以下の数にしてください").arg(name, text, SystemNumberText(highest)));
            return std::nullopt;
        }
        if (!positive && *value < 0.0) {
            ShowMessage(this, tr("%1: '%2' は 0 以上にしてください").arg(name, text));
            return std::nullopt;
        }
        SetValue(start, p, *value);
        if (isFree(p))
            request.free.push_back(p);
    }
    bool ok = true;
    const std::optional<double> lowest = rangeValue(lowestT_, tr("範囲の下限"), ok);
    if (!ok)
        return std::nullopt;
    const std::optional<double> highest = rangeValue(highestT_, tr("範囲の上限"), ok);
    if (!ok)
        return std::nullopt;
    request.lowestT = lowest.value_or(0.0);
    request.highestT = highest.value_or(std::numeric_limits<double>::infinity());
    if (!(request.lowestT < request.highestT)) {
        ShowMessage(this, tr("範囲の下限は上限より小さくしてください"));
        return std::nullopt;
    }
    double highestFitted = 0.0;
    for (const TFitPoint& p : points_)
        if (p.T >= request.lowestT && p.T <= request.highestT)
            highestFitted = std::max(highestFitted, p.T);
    if (const std::string problem = ModelProblem(start.model, highestFitted); !problem.empty()) {
        ShowMessage(this, QtText(problem));
        return std::nullopt;
    }
    return request;
}

bool FitDialog::running() const { return runner_->Running(); }

void FitDialog::startFit() {
    if (running())
        return;
    if (points_.empty()) {
        ShowMessage(this, tr("測定データがありません。「ファイル」→「測定データを開く…」で開いてください"));
        return;
    }
    const std::optional<TFitRequest> asked = request();
    if (!asked)
        return;
    pending_ = asked;
    if (const std::optional<TFitResult> refused = RefusedFit(*asked)) {
        ShowMessage(this, QtText(DescribeFitRefusal(*refused, *asked)));
        return;
    }
    announceView();
    started_ = std::chrono::steady_clock::now();
    runner_->Start(*asked);
    setRunning(true);
    status_->setText(tr("フィットしています…"));
}

void FitDialog::cancelFit() {
    if (running()) {
        runner_->Cancel();
        status_->setText(tr("中止しています…"));
    }
}

void FitDialog::waitForFit() { runner_->Wait(); }

void FitDialog::setRunning(bool running) {
    // Disabling the button or the table that has the focus moves it to the
    // next control (「ドナーを加える」, where Enter would add a species): it
    // comes back to where it was when they are enabled again, so that Enter
    // fits again.
    if (running) {
        QWidget* focus = QApplication::focusWidget();
        const bool disabled = focus == fitButton_ || focus == parameters_ || parameters_->isAncestorOf(focus);
        focusBeforeFit_ = disabled ? focus : nullptr;
    }
    fitButton_->setEnabled(!running);
    parameters_->setEnabled(!running);
    if (!running && focusBeforeFit_) {
        focusBeforeFit_->setFocus();
        focusBeforeFit_ = nullptr;
    }
    // Shown only once the fit has run longer than kProgressDelay.
    cancelButton_->setVisible(false);
    progress_->setVisible(false);
    if (running)
        progressTimer_->start();
    else
        progressTimer_->stop();
}

void FitDialog::showProgress() {
    if (!running() || std::chrono::steady_clock::now() - started_ < kProgressDelay)
        return;
    progress_->setMaximum(std::max(1, runner_->StartsTotal()));
    progress_->setValue(runner_->StartsDone());
    progress_->setVisible(true);
    cancelButton_->setVisible(true);
}

void FitDialog::showResult(const TFitResult& result) {
    setRunning(false);
    if (result.outcome == TFitOutcome::Cancelled) {
        status_->setText(tr("フィットを中止しました"));
        return;
    }
    if (result.outcome == TFitOutcome::Refused) {
        status_->setText(QString());
        ShowMessage(this, QtText(DescribeFitRefusal(result, *pending_)));
        return;
    }
    result_ = result;
    fittedRequest_ = pending_;
    const char separator = SystemDecimalSeparator();
    Fill(results_, FitResultsTable(result, separator));
    summary_->setText(Lines(FitSummaryLines(result, separator)));
    const std::vector<std::string> warnings = FitWarnings(result, separator);
    warnings_->setText(Lines(warnings));
    warnings_->setVisible(!warnings.empty());
    const TTextTable correlation = CorrelationTable(result, separator);
    Fill(correlation_, correlation);
    correlation_->setVisible(!correlation.header.empty());
    residuals_->SetResiduals(result.residuals);
    applyButton_->setEnabled(result.outcome == TFitOutcome::Fitted);
    copyButton_->setEnabled(true);
    status_->setText(result.outcome == TFitOutcome::Fitted
                         ? tr("フィットしました（始点 %1 個）").arg(result.startsTried)
                         : tr("収束しませんでした"));
    emit fitted(*pending_, result);
}

void FitDialog::copyResults() {
    if (result_)
        QApplication::clipboard()->setText(QtText(FitResultsTabSeparated(*result_, SystemDecimalSeparator())));
}

void FitDialog::announceView() {
    // Quietly: a range being typed is not yet wrong; 「フィット」 says what is.
    const auto quiet = [](const QLineEdit* field, double none) {
        const std::optional<double> value =
            TryParseNumber(field->text().trimmed().toStdString(), SystemDecimalSeparator());
        return value && *value > 0.0 ? *value : none;
    };
    emit measurementViewChanged(carrier(), quiet(lowestT_, 0.0),
                                quiet(highestT_, std::numeric_limits<double>::infinity()));
}

void FitDialog::closeEvent(QCloseEvent* event) {
    // Closed while fitting: the fit is stopped, not left running unseen.
    if (running()) {
        runner_->Cancel();
        runner_->Wait();
    }
    QDialog::closeEvent(event);
}
