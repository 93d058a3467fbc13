// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// 「設定」→「詳細設定…」: the model dialog, how the window keeps what it
// hands back, and what the next 「実 行」 then shows.

#include <gtest/gtest.h>

#include <QChart>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include "WindowProbe.h"
#include "carriers/TemperatureSweep.h"
#include "platform/NumberText.h"
#include "report/ModelWords.h"
#include "report/SweepReport.h"
#include "support/ModelFieldCases.h"
#include "support/RecordingSink.h"
#include "ui/ChartExport.h"
#include "ui/FontSubstitutions.h"
#include "ui/ModelDialog.h"
#include "ui/SystemLocale.h"
#include "ui_ModelDialog.h"

namespace {

QString Title(TModelField field) { return QString::fromStdString(FieldTitle(field)); }

// The example of issue 16: Si, Fermi–Dirac, g_D = 2, g_A = 4, 精密.
TModel SiliconExample() {
    TModel model = PresetModel(TMaterial::Si);
    model.statistics = TStatistics::FermiDirac;
    model.donorDegeneracy = 2.0;
    model.acceptorDegeneracy = 4.0;
    model.stopRule = TStopRule::Precise;
    return model;
}

void ChooseSiliconExample(Ui::ModelDialog& ui) {
    ui.SiMaterial->click();
    ui.FermiDiracStatistics->click();
    ui.DonorDegeneracyEdit->setText(QStringLiteral("2"));
    ui.AcceptorDegeneracyEdit->setText(QStringLiteral("4"));
    ui.PreciseStopRule->click();
}

TEST(ModelDialog, IsAJapaneseModalDialogInTheWindowsFace) {
    ModelDialog dialog;
    Ui::ModelDialog& ui = dialog.controls();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("ModelDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("詳細設定"));
    EXPECT_EQ(dialog.font().family(), InstalledFace(QStringLiteral("ＭＳ Ｐゴシック")));
    EXPECT_EQ(dialog.font().pointSize(), 9);
    EXPECT_EQ(ui.OKButton->text(), QStringLiteral("OK"));
    EXPECT_EQ(ui.CancelButton->text(), QStringLiteral("キャンセル"));
    EXPECT_EQ(ui.ResetButton->text(), QStringLiteral("標準に戻す"));
    EXPECT_TRUE(ui.OKButton->isDefault());
    EXPECT_EQ(ui.MaterialBox->title(), QStringLiteral("物質"));
    EXPECT_EQ(ui.StatisticsBox->title(), QStringLiteral("統計"));
    EXPECT_EQ(ui.DegeneracyBox->title(), QStringLiteral("縮退因子"));
    EXPECT_EQ(ui.StopRuleBox->title(), QStringLiteral("収束条件"));
    EXPECT_EQ(ui.StandardMaterial->text(), QStringLiteral("標準（Eg 1.12 eV、mₑ 0.33、mₕ 0.55）"));
    // The convention it uses and the common values, written in the dialog.
    EXPECT_EQ(ui.DegeneracyConvention->text(),
              QStringLiteral("N_D⁺ = N_D / (1 + g_D·exp((E_F − E_D)/kT))、N_A⁻ = N_A / (1 + g_A·exp((E_A − E_F)/kT))\n"
                             "浅い準位ではふつう g_D = 2、g_A = 4 です（標準は 1）。"));
    EXPECT_EQ(ui.DegeneracyConvention->textFormat(), Qt::PlainText);
}

TEST(ModelDialog, EveryFieldSaysItsMeaningAndUnitInATip) {
    ModelDialog dialog;
    for (TModelField field : kAllModelFields) {
        const QString tip = dialog.field(field)->toolTip();
        SCOPED_TRACE(Title(field).toStdString());
        EXPECT_TRUE(tip.startsWith(QString::fromUtf8(RuleOf(field).meaning)));
        EXPECT_TRUE(tip.endsWith(*RuleOf(field).unit
                                     ? QStringLiteral("（単位: %1）").arg(QString::fromUtf8(RuleOf(field).unit))
                                     : QStringLiteral("（単位なし）")));
    }
    EXPECT_EQ(dialog.field(TModelField::Alpha)->toolTip(), QStringLiteral("Varshni の式の係数 α（単位: eV/K）"));
}

struct MaterialCase {
    const char* name;
    QRadioButton* Ui::ModelDialog::*button;
    TMaterial material;
    const char* gap;       // as shown: a preset's to 4 decimals
    const char* gap0;      // "" for none
    const char* masses[2]; // as shown: a preset's to 4 digits
    const char* gapAt300;  // the line under the fields
    const char* degeneracies[2];
    bool statedConstants;
};
void PrintTo(const MaterialCase& c, std::ostream* out) { *out << c.name; }

const QString kStatedConstants = QStringLiteral("物理定数: 標準の値（k = 8.617e-5 eV/K）\n"
                                                "Nc = 4.83e15·(m·T)^1.5 cm⁻³（m は m₀ 単位、T は K）");
const QString kCodataConstants = QStringLiteral("物理定数: CODATA 2018（k = 8.617333262e-5 eV/K）\n"
                                                "Nc = 2(2π m m₀ kT/h²)^1.5 = 4.8294e15·(m·T)^1.5 cm⁻³");

class ModelDialogMaterial : public ::testing::TestWithParam<MaterialCase> {};

// A preset shows its own set, read-only and rounded as a table quotes it,
// with Varshni on, its gap at 300 K, its degeneracy factors and the
// constants it is solved with; the stated material has no Varshni set;
// カスタム starts from what was shown, with every digit.
TEST_P(ModelDialogMaterial, ShowsItsSetAndLetsOnlyCustomEditIt) {
    if (SystemDecimalSeparator() != '.')
        GTEST_SKIP() << "the values are written with a point here";
    const MaterialCase& c = GetParam();
    ModelDialog dialog;
    Ui::ModelDialog& ui = dialog.controls();
    (ui.*c.button)->click();
    EXPECT_EQ(ui.GapEdit->text(), QString::fromUtf8(c.gap));
    EXPECT_EQ(ui.Gap0Edit->text(), QString::fromUtf8(c.gap0));
    EXPECT_EQ(ui.ElectronMassEdit->text(), QString::fromUtf8(c.masses[0]));
    EXPECT_EQ(ui.HoleMassEdit->text(), QString::fromUtf8(c.masses[1]));
    EXPECT_EQ(ui.GapAtRoomTemperature->text(), QString::fromUtf8(c.gapAt300));
    EXPECT_EQ(ui.DonorDegeneracyEdit->text(), QString::fromUtf8(c.degeneracies[0]));
    EXPECT_EQ(ui.AcceptorDegeneracyEdit->text(), QString::fromUtf8(c.degeneracies[1]));
    EXPECT_EQ(ui.ConstantsNote->text(), c.statedConstants ? kStatedConstants : kCodataConstants);
    const bool preset = c.material != TMaterial::Standard;
    EXPECT_EQ(ui.VarshniCheck->isChecked(), preset);
    EXPECT_EQ(ui.VarshniCheck->isEnabled(), preset);
    for (QLineEdit* edit : {ui.GapEdit, ui.Gap0Edit, ui.AlphaEdit, ui.BetaEdit, ui.ElectronMassEdit, ui.HoleMassEdit})
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
    EXPECT_TRUE(ui.DonorDegeneracyEdit->isEnabled());

    const TModel set = PresetModel(c.material);
    ui.CustomMaterial->click();
    EXPECT_EQ(ui.ElectronMassEdit->text(), QString::fromStdString(FormatGeneralNumber(set.electronMass, '.')));
    EXPECT_TRUE(ui.ElectronMassEdit->isEnabled());
    EXPECT_TRUE(ui.VarshniCheck->isEnabled());
    EXPECT_EQ(ui.GapEdit->isEnabled(), !preset);
    EXPECT_EQ(ui.Gap0Edit->isEnabled(), preset);
    EXPECT_EQ(ui.GapAtRoomTemperature->text(), QString::fromUtf8(c.gapAt300));
    EXPECT_EQ(ui.DonorDegeneracyEdit->text(), QString::fromUtf8(c.degeneracies[0]));

    ui.OKButton->click();
    const TModel& custom = dialog.model();
    EXPECT_EQ(custom.material, TMaterial::Custom);
    EXPECT_EQ(custom.varshni, set.varshni);
    EXPECT_EQ(GapAt(custom, 300.0), GapAt(set, 300.0));
    EXPECT_EQ(GapAt(custom, 1000.0), GapAt(set, 1000.0));
    // Every bit of the set, though the fields show 15 digits.
    EXPECT_EQ(custom.electronMass, set.electronMass);
    EXPECT_EQ(custom.holeMass, set.holeMass);
    EXPECT_EQ(custom.donorDegeneracy, set.donorDegeneracy);
    EXPECT_EQ(custom.acceptorDegeneracy, set.acceptorDegeneracy);
}

INSTANTIATE_TEST_SUITE_P(ModelDialog, ModelDialogMaterial,
                         ::testing::Values(MaterialCase{"Standard",
                                                        &Ui::ModelDialog::StandardMaterial,
                                                        TMaterial::Standard,
                                                        "1.12",
                                                        "",
                                                        {"0.33", "0.55"},
                                                        "Eg(300 K) = 1.1200 eV",
                                                        {"1", "1"},
                                                        true},
                                           MaterialCase{"Si",
                                                        &Ui::ModelDialog::SiMaterial,
                                                        TMaterial::Si,
                                                        "1.1228",
                                                        "1.169",
                                                        {"1.076", "1.037"},
                                                        "Eg(300 K) = 1.1228 eV",
                                                        {"2", "4"},
                                                        false},
                                           MaterialCase{"Ge",
                                                        &Ui::ModelDialog::GeMaterial,
                                                        TMaterial::Ge,
                                                        "0.6634",
                                                        "0.7437",
                                                        {"0.5559", "0.3852"},
                                                        "Eg(300 K) = 0.6634 eV",
                                                        {"2", "4"},
                                                        false},
                                           MaterialCase{"GaAs",
                                                        &Ui::ModelDialog::GaAsMaterial,
                                                        TMaterial::GaAs,
                                                        "1.4225",
                                                        "1.519",
                                                        {"0.07053", "0.4269"},
                                                        "Eg(300 K) = 1.4225 eV",
                                                        {"2", "4"},
                                                        false},
                                           MaterialCase{"SiC4H",
                                                        &Ui::ModelDialog::SiC4HMaterial,
                                                        TMaterial::SiC4H,
                                                        "3.2284",
                                                        "3.265",
                                                        {"0.7679", "0.9959"},
                                                        "Eg(300 K) = 3.2284 eV",
                                                        {"2", "4"},
                                                        false},
                                           MaterialCase{"GaN",
                                                        &Ui::ModelDialog::GaNMaterial,
                                                        TMaterial::GaN,
                                                        "3.3930",
                                                        "3.47",
                                                        {"0.1994", "1.503"},
                                                        "Eg(300 K) = 3.3930 eV",
                                                        {"2", "4"},
                                                        false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ModelDialog, APresetWithoutVarshniKeepsItsGapAtRoomTemperature) {
    ModelDialog dialog;
    Ui::ModelDialog& ui = dialog.controls();
    ui.GaAsMaterial->click();
    ui.VarshniCheck->click();
    ui.OKButton->click();
    TModel expected = PresetModel(TMaterial::GaAs);
    expected.varshni = false;
    EXPECT_EQ(dialog.model(), expected);
    EXPECT_EQ(DescribeModel(dialog.model()), "モデル: GaAs（Eg 1.42248214285714 eV）、g_D = 2、g_A = 4");
}

// The lines under the fields follow カスタム's values as they are typed:
// the stated gap and masses are the stated material, with its constants.
TEST(ModelDialog, SaysWhatTheTypedValuesGiveAndWhichConstantsTheyTake) {
    if (SystemDecimalSeparator() != '.')
        GTEST_SKIP() << "the values are written with a point here";
    ModelDialog dialog;
    Ui::ModelDialog& ui = dialog.controls();
    EXPECT_EQ(ui.ConstantsNote->text(), kStatedConstants);
    EXPECT_EQ(ui.DensitiesAtRoomTemperature->text(),
              QStringLiteral("Nc(300 K) = 4.76e18 cm⁻³、Nv(300 K) = 1.02e19 cm⁻³"));
    ui.CustomMaterial->click();
    EXPECT_EQ(ui.ConstantsNote->text(), kStatedConstants);
    ui.GapEdit->setText(QStringLiteral("1.2"));
    EXPECT_EQ(ui.GapAtRoomTemperature->text(), QStringLiteral("Eg(300 K) = 1.2000 eV"));
    EXPECT_EQ(ui.ConstantsNote->text(), kCodataConstants);
    ui.GapEdit->setText(QStringLiteral("1.2x"));
    EXPECT_EQ(ui.GapAtRoomTemperature->text(), QStringLiteral("Eg(300 K) = ― eV"));
    ui.GapEdit->setText(QStringLiteral("1.12"));
    EXPECT_EQ(ui.ConstantsNote->text(), kStatedConstants);
    ui.ElectronMassEdit->setText(QStringLiteral("1"));
    EXPECT_EQ(ui.ConstantsNote->text(), kCodataConstants);
    // Nc = 2(2π m0 kB·300 K/h²)^1.5 for m = 1.
    EXPECT_EQ(ui.DensitiesAtRoomTemperature->text(),
              QStringLiteral("Nc(300 K) = 2.51e19 cm⁻³、Nv(300 K) = 1.02e19 cm⁻³"));
    ui.VarshniCheck->click(); // Eg(0) 1.12 eV, α 0: the stated gap at 300 K, yet no longer constant
    EXPECT_EQ(ui.ConstantsNote->text(), kCodataConstants);
}

class ModelDialogField : public ::testing::TestWithParam<TModelFieldCase> {};

// The same table of typed values as the command line's options: a refused
// value is named in a message, and the dialog stays open with the model it
// had; an accepted one is handed back.
TEST_P(ModelDialogField, AcceptsOrRefusesLikeTheCommandLine) {
    if (SystemDecimalSeparator() != '.')
        GTEST_SKIP() << "the table's texts are written with a point";
    const TModelFieldCase& c = GetParam();
    ModelDialog dialog;
    Ui::ModelDialog& ui = dialog.controls();
    ui.SiMaterial->click();
    ui.CustomMaterial->click(); // Si's values, editable
    if (c.field == TModelField::Gap)
        ui.VarshniCheck->click(); // a constant gap: the Eg field
    dialog.field(c.field)->setText(QString::fromUtf8(c.text));

    const QString said = BoxShownBy([&] { ui.OKButton->click(); });
    if (c.problem) {
        EXPECT_EQ(said, Title(c.field) + QStringLiteral(": ") + QString::fromUtf8(c.problem));
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.model(), TModel{});
    } else {
        EXPECT_EQ(said, QString());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.model().*RuleOf(c.field).member, c.value);
        EXPECT_EQ(dialog.model().material, TMaterial::Custom);
    }
}

INSTANTIATE_TEST_SUITE_P(ModelDialog, ModelDialogField, ::testing::ValuesIn(kModelFieldCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ModelDialog, RefusesAVarshniGapThatClosesWithinTheSweep) {
    ModelDialog dialog;
    Ui::ModelDialog& ui = dialog.controls();
    ui.SiMaterial->click();
    ui.CustomMaterial->click();
    ui.AlphaEdit->setText(QStringLiteral("0.01"));
    EXPECT_EQ(
        BoxShownBy([&] { ui.OKButton->click(); }),
        QStringLiteral("Eg(T) = Eg(0) − αT²/(T + β) が 1000 K で 0 以下になります。Eg(0)、α、β を見直してください"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST(ModelDialog, ResetShowsTheStatedModelAndOnlyOkHandsItBack) {
    ModelDialog dialog;
    dialog.setModel(SiliconExample());
    Ui::ModelDialog& ui = dialog.controls();
    EXPECT_TRUE(ui.SiMaterial->isChecked());
    EXPECT_TRUE(ui.FermiDiracStatistics->isChecked());
    EXPECT_TRUE(ui.PreciseStopRule->isChecked());
    ui.ResetButton->click();
    EXPECT_TRUE(ui.StandardMaterial->isChecked());
    EXPECT_TRUE(ui.BoltzmannStatistics->isChecked());
    EXPECT_TRUE(ui.StandardStopRule->isChecked());
    EXPECT_EQ(ui.DonorDegeneracyEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.model(), SiliconExample());
    ui.OKButton->click();
    EXPECT_EQ(dialog.model(), TModel{});
}

class ModelSettings : public ::testing::Test {
protected:
    MainWindow form;
    Ui::MainWindow& ui = form.controls();

    // 「設定」→「詳細設定…」, then step on the dialog.
    void Open(const std::function<void(ModelDialog&)>& step) {
        ModalDriver driver;
        bool seen = false;
        driver.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<ModelDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->isModal());
            seen = true;
            step(*dialog);
        });
        driver.Run([&] { ui.ModelSettings1->trigger(); });
        EXPECT_TRUE(seen);
    }

    void Run() {
        ASSERT_EQ(BoxShownBy([&] { ui.Button1->click(); }), QString());
    }
};

TEST_F(ModelSettings, ComesAfterTheFileMenuAndLeavesTheStatedMenusAsTheyAre) {
    const QList<QAction*> menus = ui.MainMenu1->actions();
    // 「解析」, the fit's menu, stands between 「グラフ」 and 「ヘルプ」.
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0], ui.File1->menuAction());
    EXPECT_EQ(menus[1], ui.Settings1->menuAction());
    EXPECT_EQ(menus[2], ui.Graph1->menuAction());
    EXPECT_EQ(menus[3], ui.Analysis1->menuAction());
    EXPECT_EQ(menus[4], ui.Help1->menuAction());
    EXPECT_EQ(ui.Settings1->title(), QStringLiteral("設定(&S)"));
    ASSERT_EQ(ui.Settings1->actions().size(), 1);
    EXPECT_EQ(ui.Settings1->actions()[0]->text(), QStringLiteral("詳細設定(&M)…"));
    // 「開く」, 「保存」, 「測定データを開く…」 and 「終わり」, the third between
    // two separators.
    EXPECT_EQ(ui.File1->actions().size(), 6);
    EXPECT_EQ(ui.File1->actions()[0], ui.Open1);
    EXPECT_EQ(ui.File1->actions()[1], ui.Save1);
    EXPECT_EQ(ui.File1->actions()[3], ui.OpenMeasured1);
    EXPECT_EQ(ui.File1->actions()[5], ui.N2);
    // 使い方 before the stated バージョン.
    ASSERT_EQ(ui.Help1->actions().size(), 2);
    EXPECT_EQ(ui.Help1->actions()[1], ui.N1);
}

TEST_F(ModelSettings, TheAcceptedModelTakesEffectAtTheNextRunAndTheStatusLineNamesIt) {
    Run();
    const QStringList stated = TableTexts(form);
    const QString statedStatus = ui.Label15->text();

    Open([](ModelDialog& dialog) {
        ChooseSiliconExample(dialog.controls());
        dialog.controls().OKButton->click();
    });
    EXPECT_EQ(form.model(), SiliconExample());
    EXPECT_EQ(TableTexts(form), stated); // nothing until 「実 行」
    EXPECT_EQ(ui.Label15->text(), statedStatus);

    Run();
    EXPECT_EQ(ui.Label15->text(), QStringLiteral("全 100 点で中性条件を満たしました\n"
                                                 "モデル: Si（Eg(T)）、フェルミ・ディラック、g_D = 2、g_A = 4、精密"));
    TRecordingSink expected;
    ShowSweep(RunSweep(MakeDopingInput(39, 1e16, 45, 1e10), SiliconExample()), expected, SystemDecimalSeparator());
    for (int row = 1; row <= 100; ++row)
        for (TColumn column : kAllColumns)
            ASSERT_EQ(form.cellText(column, row).toStdString(), expected.Cell(column, row)) << row;
    EXPECT_NE(TableTexts(form), stated);
}

TEST_F(ModelSettings, CancelKeepsTheModelAndTheDialogShowsTheAcceptedOneAgain) {
    Open([](ModelDialog& dialog) {
        ChooseSiliconExample(dialog.controls());
        dialog.controls().OKButton->click();
    });
    Open([](ModelDialog& dialog) {
        EXPECT_TRUE(dialog.controls().SiMaterial->isChecked());
        EXPECT_TRUE(dialog.controls().PreciseStopRule->isChecked());
        dialog.controls().GeMaterial->click();
        dialog.controls().CancelButton->click();
    });
    EXPECT_EQ(form.model(), SiliconExample());
}

TEST_F(ModelSettings, BackToTheStatedModelGivesTheStatedBytesAndStatusAgain) {
    Run();
    const QStringList stated = TableTexts(form);
    const QString statedStatus = ui.Label15->text();
    Open([](ModelDialog& dialog) {
        ChooseSiliconExample(dialog.controls());
        dialog.controls().OKButton->click();
    });
    Run();
    Open([](ModelDialog& dialog) {
        dialog.controls().ResetButton->click();
        dialog.controls().OKButton->click();
    });
    EXPECT_EQ(form.model(), TModel{});
    Run();
    EXPECT_EQ(TableTexts(form), stated);
    EXPECT_EQ(ui.Label15->text(), statedStatus);
}

TEST_F(ModelSettings, ABadValueLeavesTheWindowsModelAsItWas) {
    Open([](ModelDialog& dialog) {
        ChooseSiliconExample(dialog.controls());
        dialog.controls().OKButton->click();
    });
    QString said;
    ModalDriver driver;
    driver.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<ModelDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->controls().DonorDegeneracyEdit->setText(QStringLiteral("-2"));
        dialog->controls().OKButton->click(); // the message box opens and is answered meanwhile
        EXPECT_TRUE(dialog->isVisible());
        dialog->controls().CancelButton->click();
    });
    driver.ThenCloseMessageBox(&said);
    driver.Run([&] { ui.ModelSettings1->trigger(); });
    EXPECT_EQ(said, QStringLiteral("g_D: '-2' は 0 より大きく 100 以下の数にしてください"));
    EXPECT_EQ(form.model(), SiliconExample());
}

// The window and kelvara-sweep agree byte for byte under a model too.
TEST_F(ModelSettings, TheCommandLineWithTheSameOptionsGivesTheSameBytes) {
    if (SystemDecimalSeparator() != '.')
        GTEST_SKIP() << "this locale's decimal separator is not a point";
    Open([](ModelDialog& dialog) {
        ChooseSiliconExample(dialog.controls());
        dialog.controls().OKButton->click();
    });
    Run();
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.txt"));
    ASSERT_TRUE(form.saveFile(saved));

    QProcess sweep;
    sweep.start(QStringLiteral(KELVARA_SWEEP_PROGRAM),
                {QStringLiteral("--donor-level"), QStringLiteral("39"), QStringLiteral("--donor-density"),
                 QStringLiteral("1e16"), QStringLiteral("--acceptor-level"), QStringLiteral("45"),
                 QStringLiteral("--acceptor-density"), QStringLiteral("1e10"), QStringLiteral("--material"),
                 QStringLiteral("si"), QStringLiteral("--statistics"), QStringLiteral("fermi-dirac"),
                 QStringLiteral("--donor-degeneracy"), QStringLiteral("2"), QStringLiteral("--acceptor-degeneracy"),
                 QStringLiteral("4"), QStringLiteral("--precise")});
    ASSERT_TRUE(sweep.waitForFinished(30000));
    EXPECT_EQ(sweep.exitCode(), 0);
    EXPECT_EQ(sweep.readAllStandardOutput(), ReadAll(saved));
    EXPECT_EQ(QString::fromUtf8(sweep.readAllStandardError()),
              QStringLiteral("kelvara-sweep: モデル: Si（Eg(T)）、フェルミ・ディラック、g_D = 2、g_A = 4、精密\n"));
}

// A picture saved from a chart names the model in a small line under the
// title; the chart on screen keeps its title, and a run under the stated
// model or a loaded file (which does not say its model) adds no line.
TEST_F(ModelSettings, ChartPicturesCarryTheModelUnderTheirTitle) {
    Open([](ModelDialog& dialog) {
        ChooseSiliconExample(dialog.controls());
        dialog.controls().OKButton->click();
    });
    Run();
    const QString words = QStringLiteral("モデル: Si（Eg(T)）、フェルミ・ディラック、g_D = 2、g_A = 4、精密");
    QTemporaryDir dir;
    form.show();
    for (TSeries series : kAllSeries) {
        // Saved from its menu, a chart is on screen.
        ui.PageControl1->setCurrentIndex(static_cast<int>(IndexOf(series)));
        TLineChart& chart = const_cast<TLineChart&>(form.chart(series));
        SCOPED_TRACE(SeriesName(series));
        EXPECT_EQ(chart.PictureNote(), words);
        const QString title = chart.Chart()->title();
        const QImage noted = RenderChartImage(chart, 1.0);
        EXPECT_EQ(chart.Chart()->title(), title);
        const QString svg = dir.filePath(QStringLiteral("chart.svg"));
        ASSERT_TRUE(WriteChartImage(chart, svg, TImageFormat::Svg, 1.0));
        // Text in another face (the subscripts) starts a text element of its own.
        EXPECT_TRUE(QString::fromUtf8(ReadAll(svg)).contains(QStringLiteral("モデル: ")));
        if (qEnvironmentVariableIsSet("KELVARA_KEEP_PICTURES"))
            noted.save(QStringLiteral("%1/noted-%2.png")
                           .arg(qEnvironmentVariable("KELVARA_KEEP_PICTURES"))
                           .arg(IndexOf(series)));

        // With its one run hidden, a picture shows no run and names no model.
        form.toggleLegendEntry(TLegendEntry::ForRun(0));
        const QImage plain = RenderChartImage(chart, 1.0);
        EXPECT_NE(noted, plain);
        ASSERT_TRUE(WriteChartImage(chart, svg, TImageFormat::Svg, 1.0));
        EXPECT_FALSE(QString::fromUtf8(ReadAll(svg)).contains(QStringLiteral("モデル")));
        form.toggleLegendEntry(TLegendEntry::ForRun(0));
    }

    // A result file does not say which model it came from.
    Run();
    const QString saved = dir.filePath(QStringLiteral("saved.txt"));
    ASSERT_TRUE(form.saveFile(saved));
    EXPECT_EQ(form.chart(TSeries::Holes).PictureNote(), words);
    ASSERT_TRUE(form.loadFile(saved));
    EXPECT_EQ(form.chart(TSeries::Holes).PictureNote(), QString());

    Open([](ModelDialog& dialog) {
        dialog.controls().ResetButton->click();
        dialog.controls().OKButton->click();
    });
    Run();
    EXPECT_EQ(form.chart(TSeries::Holes).PictureNote(), QString());
}

// 1e300 donors 39 meV below Ec give away more electrons, even with the
// Fermi level at Ec + 1 eV, than a degenerate band then holds: from 20 K
// on, no temperature has a neutral level in the bracket (at 10 K kT is so
// small that the donors keep theirs). The status line says so, the table shows
// NAN (no edge of the bracket passed off as a result), the charts still
// draw, and 「保存」 refuses as it does for any cell that is not a number.
TEST_F(ModelSettings, PointsWithoutASolutionAreNamedAndNotSaved) {
    Open([](ModelDialog& dialog) {
        dialog.controls().FermiDiracStatistics->click();
        dialog.controls().OKButton->click();
    });
    ui.Edit2->setText(QStringLiteral("1e300"));
    ui.Edit4->setText(QStringLiteral("0"));
    Run();
    EXPECT_EQ(
        ui.Label15->text(),
        QStringLiteral("1/100 点で中性条件を満たしました\n"
                       "モデル: 標準の物質、フェルミ・ディラック\n"
                       "探索範囲（Ev − 1 eV〜Ec + 1 eV）で電荷の釣り合いの符号が変わらなかった温度: 20–1000\u00A0K"));
    EXPECT_EQ(form.cellText(TColumn::Temperature, 30), QStringLiteral("300"));
    for (TColumn column : {TColumn::FermiLevel, TColumn::Electrons, TColumn::Holes})
        EXPECT_EQ(form.cellText(column, 30), QStringLiteral("NAN"));
    ExpectChartsDrawable(form);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.txt"));
    // The window's handler shows what saveFile raises in an error box.
    try {
        form.saveFile(path);
        ADD_FAILURE() << "saved";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'NAN' は浮動小数点数ではありません");
    }
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
