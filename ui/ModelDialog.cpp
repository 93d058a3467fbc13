// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ModelDialog.h"

#include "ui_ModelDialog.h"

#include <QButtonGroup>
#include <QSignalBlocker>
#include <QTableWidget>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "carriers/TemperatureGrid.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "report/ModelWords.h"
#include "ui/Application.h"
#include "ui/DialogFit.h"
#include "ui/FontSubstitutions.h"
#include "ui/MessageDialogs.h"
#include "ui/SpeciesTable.h"
#include "ui/SystemLocale.h"

namespace {

// "説明（単位: eV）": what a field holds and in which unit.
QString ToolTip(TModelField field) {
    const TModelFieldRule& rule = RuleOf(field);
    QString tip = QtText(Tr(rule.meaning));
    tip += *rule.unit ? QCoreApplication::translate("ModelDialog", "（単位: %1）").arg(QtText(rule.unit))
                      : QCoreApplication::translate("ModelDialog", "（単位なし）");
    return tip;
}

// value with the given decimals, in the user's decimal separator.
QString FixedText(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), QLatin1Char(SystemDecimalSeparator()));
    return text;
}

// value to the given significant digits, "2.8e19" for large ones, in the
// user's decimal separator.
QString SignificantText(double value, int digits) {
    QString text = QString::number(value, 'g', digits);
    text.replace(QStringLiteral("e+"), QStringLiteral("e"));
    text.replace(QLatin1Char('.'), QLatin1Char(SystemDecimalSeparator()));
    return text;
}

// Shows a value from its first digit: a long one would otherwise be
// scrolled to its end.
void Show(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setCursorPosition(0);
}

} // namespace

ModelDialog::ModelDialog(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::ModelDialog>()) {
    {
        const TInstalledFacesWhileBuilding faces;
        ui->setupUi(this);
    }
    UseInstalledFaces(this);
    KeepDialogOnScreen(this, ui->ButtonRow);
    setWindowIcon(KelvaraWindowIcon());

    // The labels come from the shared field rules, as the messages do.
    const std::array<QLabel*, kAllModelFields.size()> labels{
        ui->GapLabel,          ui->Gap0Label,     ui->AlphaLabel,           ui->BetaLabel,
        ui->ElectronMassLabel, ui->HoleMassLabel, ui->DonorDegeneracyLabel, ui->AcceptorDegeneracyLabel};
    for (TModelField f : kAllModelFields) {
        QLabel* label = labels[static_cast<std::size_t>(f)];
        label->setText(QtText(RuleOf(f).name));
        label->setToolTip(ToolTip(f));
        label->setBuddy(field(f));
        field(f)->setToolTip(ToolTip(f));
    }
    ui->VarshniCheck->setToolTip(tr("オン: バンドギャップが温度とともに Varshni の式で変わる。"
                                    "オフ: 温度によらず一定の Eg"));
    ui->StandardStopRule->setToolTip(tr("電荷の釣り合いの残差が 1e10 cm⁻³ 以下になったら止める"));
    ui->PreciseStopRule->setToolTip(
        tr("フェルミ準位が倍精度の数で数桁の幅に決まるまで解く。ドープしていない試料も正しく解ける"));
    ui->BoltzmannStatistics->setToolTip(tr("n = Nc·exp(η)、η = (E_F − Ec)/kT"));
    ui->FermiDiracStatistics->setToolTip(tr("n = Nc·F₁/₂(η)。バンドが縮退する高濃度の試料で意味がある"));

    // One choice per group. The material's buttons are also how the
    // dialog learns that the user picked another one.
    auto* materials = new QButtonGroup(this);
    materials->addButton(ui->StandardMaterial);
    materials->addButton(ui->SiMaterial);
    materials->addButton(ui->GeMaterial);
    materials->addButton(ui->GaAsMaterial);
    materials->addButton(ui->SiC4HMaterial);
    materials->addButton(ui->GaNMaterial);
    materials->addButton(ui->CustomMaterial);
    connect(materials, &QButtonGroup::buttonClicked, this, [this] { showMaterial(chosenMaterial()); });
    connect(ui->VarshniCheck, &QCheckBox::toggled, this, [this](bool on) {
        // A preset without Varshni keeps the gap its set gives at 300 K.
        const TMaterial material = chosenMaterial();
        if (material != TMaterial::Custom && material != TMaterial::Standard) {
            TModel preset = PresetModel(material);
            preset.varshni = on;
            showValues(preset);
        }
        updateEnabled();
    });
    // What the shown values give at 300 K, and the constants they are
    // solved with, follow every change.
    for (TModelField f : {TModelField::Gap, TModelField::Gap0, TModelField::Alpha, TModelField::Beta,
                          TModelField::ElectronMass, TModelField::HoleMass})
        connect(field(f), &QLineEdit::textChanged, this, &ModelDialog::updateNotes);
    species_ = new TSpeciesTable(ui->SpeciesBox);
    ui->SpeciesLayout->insertWidget(0, species_);
    // Tab goes through the table and its buttons where they are laid out,
    // after g_A (made after the layout's controls, they would come last).
    setTabOrder(ui->AcceptorDegeneracyEdit, species_->Grid());
    setTabOrder(species_->Grid(), species_->AddDonorButton());
    setTabOrder(species_->AddDonorButton(), species_->AddAcceptorButton());
    setTabOrder(species_->AddAcceptorButton(), species_->RemoveButton());
    // The species' levels lie in the gap the other controls give, and a
    // new species takes the g_D or g_A shown.
    connect(materials, &QButtonGroup::buttonClicked, this, &ModelDialog::updateSpeciesCheck);
    connect(ui->VarshniCheck, &QCheckBox::toggled, this, &ModelDialog::updateSpeciesCheck);
    for (TModelField f : kAllModelFields)
        connect(field(f), &QLineEdit::textChanged, this, &ModelDialog::updateSpeciesCheck);
    connect(field(TModelField::DonorDegeneracy), &QLineEdit::textChanged, this,
            [this](const QString& text) { species_->SetDefaultDegeneracy(TSpeciesKind::Donor, text); });
    connect(field(TModelField::AcceptorDegeneracy), &QLineEdit::textChanged, this,
            [this](const QString& text) { species_->SetDefaultDegeneracy(TSpeciesKind::Acceptor, text); });
    connect(ui->OKButton, &QPushButton::clicked, this, &ModelDialog::accept);
    connect(ui->ResetButton, &QPushButton::clicked, this, &ModelDialog::resetToStated);

    setModel(TModel{});
}

ModelDialog::~ModelDialog() = default;

QLineEdit* ModelDialog::field(TModelField field) const {
    switch (field) {
    case TModelField::Gap: return ui->GapEdit;
    case TModelField::Gap0: return ui->Gap0Edit;
    case TModelField::Alpha: return ui->AlphaEdit;
    case TModelField::Beta: return ui->BetaEdit;
    case TModelField::ElectronMass: return ui->ElectronMassEdit;
    case TModelField::HoleMass: return ui->HoleMassEdit;
    case TModelField::DonorDegeneracy: return ui->DonorDegeneracyEdit;
    case TModelField::AcceptorDegeneracy: return ui->AcceptorDegeneracyEdit;
    }
    return nullptr;
}

void ModelDialog::setModel(const TModel& model) {
    model_ = model;
    switch (model.material) {
    case TMaterial::Standard: ui->StandardMaterial->setChecked(true); break;
    case TMaterial::Si: ui->SiMaterial->setChecked(true); break;
    case TMaterial::Ge: ui->GeMaterial->setChecked(true); break;
    case TMaterial::GaAs: ui->GaAsMaterial->setChecked(true); break;
    case TMaterial::SiC4H: ui->SiC4HMaterial->setChecked(true); break;
    case TMaterial::GaN: ui->GaNMaterial->setChecked(true); break;
    case TMaterial::Custom: ui->CustomMaterial->setChecked(true); break;
    }
    shownMaterial_ = model.material;
    {
        const QSignalBlocker quiet(ui->VarshniCheck);
        ui->VarshniCheck->setChecked(model.varshni);
    }
    showValues(model);
    showNumber(TModelField::DonorDegeneracy, model.donorDegeneracy, SystemNumberText(model.donorDegeneracy));
    showNumber(TModelField::AcceptorDegeneracy, model.acceptorDegeneracy, SystemNumberText(model.acceptorDegeneracy));
    (model.statistics == TStatistics::FermiDirac ? ui->FermiDiracStatistics : ui->BoltzmannStatistics)
        ->setChecked(true);
    (model.stopRule == TStopRule::Precise ? ui->PreciseStopRule : ui->StandardStopRule)->setChecked(true);
    species_->SetSpecies(model);
    updateEnabled();
    updateSpeciesCheck();
}

void ModelDialog::resetToStated() {
    const TModel accepted = model_;
    setModel(TModel{});
    model_ = accepted; // only 「OK」 hands the stated model back
}

TMaterial ModelDialog::chosenMaterial() const {
    if (ui->SiMaterial->isChecked())
        return TMaterial::Si;
    if (ui->GeMaterial->isChecked())
        return TMaterial::Ge;
    if (ui->GaAsMaterial->isChecked())
        return TMaterial::GaAs;
    if (ui->SiC4HMaterial->isChecked())
        return TMaterial::SiC4H;
    if (ui->GaNMaterial->isChecked())
        return TMaterial::GaN;
    if (ui->CustomMaterial->isChecked())
        return TMaterial::Custom;
    return TMaterial::Standard;
}

void ModelDialog::showMaterial(TMaterial material) {
    const TMaterial before = shownMaterial_;
    shownMaterial_ = material;
    if (material != TMaterial::Custom) {
        const TModel preset = PresetModel(material);
        {
            const QSignalBlocker quiet(ui->VarshniCheck);
            ui->VarshniCheck->setChecked(preset.varshni);
        }
        showValues(preset);
        // Each material brings its degeneracy factors (2 and 4 for the
        // presets, 1 for the stated one); カスタム keeps those shown.
        showNumber(TModelField::DonorDegeneracy, preset.donorDegeneracy, SystemNumberText(preset.donorDegeneracy));
        showNumber(TModelField::AcceptorDegeneracy, preset.acceptorDegeneracy,
                   SystemNumberText(preset.acceptorDegeneracy));
    } else if (PresetSourceOf(before)) {
        // カスタム starts from the set that was shown, with every digit
        // (a preset shows its values rounded), so that it solves alike.
        TModel from = PresetModel(before);
        from.material = TMaterial::Custom;
        from.varshni = ui->VarshniCheck->isChecked();
        showValues(from);
    }
    updateEnabled();
}

void ModelDialog::showValues(const TModel& model) {
    // A preset's values are its source's, rounded as a table quotes them:
    // the gap to 4 decimals, the masses to 4 digits. The stated material
    // and カスタム show every digit.
    const bool preset = PresetSourceOf(model.material).has_value();
    const auto text = [preset](double value, bool gap) {
        if (!preset)
            return SystemNumberText(value);
        return gap ? FixedText(value, 4) : SignificantText(value, 4);
    };
    showNumber(TModelField::Gap, model.gap, text(model.gap, true));
    // The stated material has no Varshni set: its fields stay empty.
    const bool hasVarshni = model.varshni || model.material != TMaterial::Standard;
    for (TModelField f : {TModelField::Gap0, TModelField::Alpha, TModelField::Beta}) {
        const double value = model.*RuleOf(f).member;
        showNumber(f, value, hasVarshni ? SystemNumberText(value) : QString());
    }
    showNumber(TModelField::ElectronMass, model.electronMass, text(model.electronMass, false));
    showNumber(TModelField::HoleMass, model.holeMass, text(model.holeMass, false));
    updateNotes();
}

void ModelDialog::showNumber(TModelField f, double value, const QString& text) {
    Show(field(f), text);
    shown_[static_cast<std::size_t>(f)] = TShownNumber{text, value};
}

std::optional<double> ModelDialog::shownValue(TModelField f) const {
    // A value shown and left as it is keeps every bit, though its text
    // has only 15 digits.
    if (const std::optional<TShownNumber>& shown = shown_[static_cast<std::size_t>(f)];
        shown && shown->text == field(f)->text())
        return shown->value;
    return std::nullopt;
}

TFieldReading ModelDialog::readField(TModelField f, const std::string& shownInMessage) const {
    if (const std::optional<double> value = shownValue(f))
        return TFieldReading{*value, {}};
    return ReadModelField(f, field(f)->text().toStdString(), SystemDecimalSeparator(), shownInMessage);
}

std::optional<TModel> ModelDialog::shownMaterialModel() const {
    const TMaterial material = chosenMaterial();
    TModel model = PresetModel(material);
    model.varshni = material != TMaterial::Standard && ui->VarshniCheck->isChecked();
    if (material != TMaterial::Custom)
        return model;
    std::vector<TModelField> read{TModelField::ElectronMass, TModelField::HoleMass};
    if (model.varshni)
        read.insert(read.end(), {TModelField::Gap0, TModelField::Alpha, TModelField::Beta});
    else
        read.push_back(TModelField::Gap);
    for (TModelField f : read) {
        const TFieldReading reading = readField(f, {});
        if (!reading.value)
            return std::nullopt;
        model.*RuleOf(f).member = *reading.value;
    }
    return model;
}

void ModelDialog::updateNotes() {
    const std::optional<TModel> shown = shownMaterialModel();
    if (!shown || !(GapAt(*shown, 300.0) > 0.0)) {
        ui->GapAtRoomTemperature->setText(tr("Eg(300 K) = ― eV"));
        ui->DensitiesAtRoomTemperature->setText(tr("Nc(300 K) = ― cm⁻³、Nv(300 K) = ― cm⁻³"));
    } else {
        ui->GapAtRoomTemperature->setText(tr("Eg(300 K) = %1 eV").arg(FixedText(GapAt(*shown, 300.0), 4)));
        ui->DensitiesAtRoomTemperature->setText(
            tr("Nc(300 K) = %1 cm⁻³、Nv(300 K) = %2 cm⁻³")
                .arg(SignificantText(EffectiveDensityOfStates(*shown, shown->electronMass, 300.0), 3),
                     SignificantText(EffectiveDensityOfStates(*shown, shown->holeMass, 300.0), 3)));
    }
    // Values that cannot be read yet are not the stated ones.
    const bool stated = shown && ConstantsOf(*shown) == TConstants::Stated;
    ui->ConstantsNote->setText(stated ? tr("物理定数: 標準の値（k = 8.617e-5 eV/K）\n"
                                           "Nc = 4.83e15·(m·T)^1.5 cm⁻³（m は m₀ 単位、T は K）")
                                      : tr("物理定数: CODATA 2018（k = 8.617333262e-5 eV/K）\n"
                                           "Nc = 2(2π m m₀ kT/h²)^1.5 = 4.8294e15·(m·T)^1.5 cm⁻³"));
}

bool ModelDialog::editable(TModelField f) const {
    // A preset's values are shown but are its own: only カスタム edits them,
    // and only the kind of gap in use.
    const bool custom = chosenMaterial() == TMaterial::Custom;
    const bool varshni = ui->VarshniCheck->isChecked();
    switch (f) {
    case TModelField::Gap: return custom && !varshni;
    case TModelField::Gap0:
    case TModelField::Alpha:
    case TModelField::Beta: return custom && varshni;
    case TModelField::ElectronMass:
    case TModelField::HoleMass: return custom;
    case TModelField::DonorDegeneracy:
    case TModelField::AcceptorDegeneracy: return true;
    }
    return false;
}

void ModelDialog::updateEnabled() {
    ui->VarshniCheck->setEnabled(chosenMaterial() != TMaterial::Standard);
    for (TModelField f : kAllModelFields)
        field(f)->setEnabled(editable(f));
    updateNotes();
}

TModelChoice ModelDialog::choiceOfControls() const {
    // What the user chose, and the fields the user can edit.
    TModelChoice choice;
    choice.material = chosenMaterial();
    choice.varshni = choice.material != TMaterial::Standard && ui->VarshniCheck->isChecked();
    choice.statistics = ui->FermiDiracStatistics->isChecked() ? TStatistics::FermiDirac : TStatistics::Boltzmann;
    choice.stopRule = ui->PreciseStopRule->isChecked() ? TStopRule::Precise : TStopRule::Standard;
    for (TModelField f : kAllModelFields) {
        if (!editable(f))
            continue;
        // A NUL would end the message's C string: it is shown as "\0".
        QString shown = field(f)->text();
        shown.replace(QChar(0), QStringLiteral("\\0"));
        choice.fields.push_back({f, field(f)->text().toStdString(), shown.toStdString(), shownValue(f)});
    }
    choice.species = species_->Texts();
    return choice;
}

void ModelDialog::updateSpeciesCheck() {
    TModelChoice choice = choiceOfControls();
    choice.species.clear();
    const TModelBuild build =
        BuildModel(choice, SystemDecimalSeparator(), TTemperatureGrid{}, {FieldTitle, MaterialName});
    species_->SetCheckModel(build.model ? *build.model : PresetModel(choice.material));
}

std::optional<TModel> ModelDialog::readControls() {
    // The window sweeps the stated temperatures.
    const TModelBuild build =
        BuildModel(choiceOfControls(), SystemDecimalSeparator(), TTemperatureGrid{}, {FieldTitle, MaterialName});
    if (!build.model) {
        ShowMessageBox(QMessageBox::Critical, this, QtText(build.problem));
        if (build.species) {
            species_->ShowFault(*build.species, build.speciesPart.value_or(TSpeciesPart::Level));
            return std::nullopt;
        }
        QLineEdit* bad = field(build.field.value_or(TModelField::Alpha)); // a gap that closes: α first
        bad->setFocus();
        if (build.field)
            bad->selectAll();
        return std::nullopt;
    }
    return build.model;
}

void ModelDialog::setDetailColumns(bool on) {
    detailColumns_ = on;
    ui->DetailColumnsCheck->setChecked(on);
}

void ModelDialog::accept() {
    if (const std::optional<TModel> model = readControls()) {
        model_ = *model;
        detailColumns_ = ui->DetailColumnsCheck->isChecked();
        QDialog::accept();
    }
}
