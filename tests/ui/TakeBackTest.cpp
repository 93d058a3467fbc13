// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs you can take back: 「最後の実行を消す」 brings the table, 「保存」 and
// the four fields back to the run before it (or to the start-up state), and
// 元に戻す (Ctrl+Z) brings back what it or 「グラフを消去」 took, exactly:
// every chart's lines, labels and hidden runs, the table and the bytes
// 「保存」 writes. Each expectation is a window that made only the runs that
// should be left, from the start.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <ostream>
#include <string>
#include <vector>

#include "LanguageSwitch.h"
#include "ModalDriver.h"
#include "WindowProbe.h"
#include "plot/LegendEntry.h"
#include "ui/ChartCommands.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

// One thing a user did: typed the four fields and pressed 「実 行」, typed
// them and opened a file, or hid a run from a legend.
struct Step {
    enum class TKind { Compute, Load, Hide } kind;
    QStringList fields;
    const char* file = nullptr;
    std::size_t run = 0;
};

Step Compute(const char* E_D1, const char* N_D1) {
    return {Step::TKind::Compute, {QString::fromUtf8(E_D1), QString::fromUtf8(N_D1), "45", "1e10"}};
}
Step Load(const char* file, const char* E_D1 = "39") {
    return {Step::TKind::Load, {QString::fromUtf8(E_D1), "1e16", "45", "1e10"}, file};
}
Step Hide(std::size_t run) { return {Step::TKind::Hide, {}, nullptr, run}; }

// A file another program wrote: temperatures 5, 10, … 500 K, which the
// table shows as they are (the charts place row r at 1000 / (10 r)).
QByteArray OtherGridFileBytes() {
    QByteArray bytes;
    for (int r = 1; r <= 100; ++r)
        bytes += QByteArray::number(5 * r) + " " + QByteArray::number(0.5 + r * 1e-3) + " "
                 + QByteArray::number(1e10 * r) + " " + QByteArray::number(3e5 * r) + "\n";
    return bytes;
}

class TakingBack : public ::testing::Test {
protected:
    TakingBack() {
        WriteAll(dir.filePath(QStringLiteral("other-grid.txt")), OtherGridFileBytes());
        // A file this program saved, of other doping.
        MainWindow saver;
        saver.controls().Edit2->setText(QStringLiteral("3e15"));
        saver.controls().Button1->click();
        saver.saveFile(dir.filePath(QStringLiteral("saved.txt")));
    }

    void Apply(MainWindow& form, const Step& step) {
        Ui::MainWindow& ui = form.controls();
        if (step.kind == Step::TKind::Hide) {
            form.toggleLegendEntry(TLegendEntry::ForRun(step.run));
            return;
        }
        SetFields(form, step.fields);
        if (step.kind == Step::TKind::Compute)
            ASSERT_EQ(BoxShownBy([&] { ui.Button1->click(); }), QString());
        else
            ASSERT_EQ(BoxShownBy([&] { form.loadFile(dir.filePath(QString::fromLatin1(step.file))); }), QString());
    }
    static void SetFields(MainWindow& form, const QStringList& fields) {
        Ui::MainWindow& ui = form.controls();
        ui.Edit1->setText(fields[0]);
        ui.Edit2->setText(fields[1]);
        ui.Edit3->setText(fields[2]);
        ui.Edit4->setText(fields[3]);
    }
    static QStringList Fields(const MainWindow& form) {
        const Ui::MainWindow& ui = form.controls();
        return {ui.Edit1->text(), ui.Edit2->text(), ui.Edit3->text(), ui.Edit4->text()};
    }
    // The table, the charts' points and axes, and each run's label and
    // visibility.
    static QStringList Seen(const MainWindow& form) {
        QStringList seen = Snapshot(form);
        for (std::size_t run = 0; run < form.runs().Count(); ++run)
            seen << QString::fromStdString(form.runs().Label(run))
                 << QString::fromLatin1(form.runs().Visible(run) ? "shown" : "hidden");
        return seen;
    }
    QByteArray Saved(MainWindow& form) {
        const QString path = dir.filePath(QStringLiteral("out-%1.txt").arg(++saves_));
        EXPECT_EQ(BoxShownBy([&] { form.saveFile(path); }), QString());
        return ReadAll(path);
    }
    static void Trigger(QAction* action) {
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        action->trigger();
    }
    static void ClearConfirmed(MainWindow& form) {
        ModalDriver yes;
        yes.ThenPress(QMessageBox::Yes);
        yes.Run([&] { Trigger(form.chartCommands().Clear()); });
        ASSERT_TRUE(yes.AllStepsRan());
    }

    QTemporaryDir dir;
    int saves_ = 0;
};

struct TakeBackCase {
    const char* name;
    std::vector<Step> steps; // the last run made is the one taken back
};

void PrintTo(const TakeBackCase& c, std::ostream* out) { *out << c.name; }

class TakingBackTheLastRun : public TakingBack, public ::testing::WithParamInterface<TakeBackCase> {};

TEST_P(TakingBackTheLastRun, ShowsTheRunBeforeItAndUndoingItShowsItAgain) {
    const std::vector<Step>& steps = GetParam().steps;
    MainWindow form;
    for (const Step& step : steps)
        Apply(form, step);
    const QStringList all = Seen(form);
    const QByteArray allSaved = Saved(form);
    form.controls().Edit1->setText(QStringLiteral("41")); // typed, not yet run

    Trigger(form.chartCommands().RemoveLastRun());

    // As a window that never made the last run: the steps up to it.
    std::size_t lastRun = steps.size();
    while (steps[--lastRun].kind == Step::TKind::Hide) {
    }
    MainWindow before;
    for (std::size_t i = 0; i < lastRun; ++i)
        Apply(before, steps[i]);
    EXPECT_EQ(Seen(form), Seen(before));
    EXPECT_EQ(Fields(form), Fields(before));
    EXPECT_EQ(Saved(form), Saved(before));

    Trigger(form.chartCommands().Undo());
    EXPECT_EQ(Seen(form), all);
    EXPECT_EQ(Saved(form), allSaved);
    // The fields as they were just before, typing included.
    QStringList typed = steps[lastRun].fields;
    typed[0] = QStringLiteral("41");
    EXPECT_EQ(Fields(form), typed);
    EXPECT_FALSE(form.chartCommands().Undo()->isEnabled());
}

const TakeBackCase kTakeBackCases[] = {
    {"TwoRuns", {Compute("39", "1e16"), Compute("40", "1e14")}},
    // None left: the table is empty, 「保存」 writes nothing, the fields
    // read 39, 1e16, 45 and 1e10.
    {"TheOnlyRun", {Compute("40", "1e14")}},
    {"FieldsAsTypedInFullWidth", {Compute("３９", "１e16"), Compute("40", "1e14")}},
    // The table shows the file's rows again, its own temperatures included,
    // and the fields as they were when it was opened.
    {"ALoadedFileBefore", {Load("other-grid.txt", "41"), Compute("40", "1e14")}},
    {"ALoadedFileTakenBack", {Compute("40", "1e14"), Load("saved.txt")}},
    {"AHiddenRunTakenBack", {Compute("39", "1e16"), Compute("40", "1e14"), Hide(1)}},
    {"AHiddenRunBefore", {Compute("39", "1e16"), Hide(0), Compute("40", "1e14")}},
};

INSTANTIATE_TEST_SUITE_P(TakingBack, TakingBackTheLastRun, ::testing::ValuesIn(kTakeBackCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TakingBack, UndoingAClearingBringsEveryRunBackAndTheTableAndFieldsStay) {
    MainWindow form;
    for (const Step& step : {Compute("39", "1e16"), Load("other-grid.txt"), Compute("40", "1e14"), Hide(0)})
        Apply(form, step);
    form.showLevels(true);
    const QStringList all = Seen(form);
    const QByteArray saved = Saved(form);
    const std::size_t levels = form.chart(TSeries::FermiLevel).Landmarks().size();
    ASSERT_GT(levels, 0u);

    ClearConfirmed(form);
    EXPECT_TRUE(form.runs().Empty());
    EXPECT_EQ(Saved(form), saved); // the table stays
    form.controls().Edit1->setText(QStringLiteral("41"));

    Trigger(form.chartCommands().Undo());
    EXPECT_EQ(form.controls().Label15->text(), QStringLiteral("グラフを元に戻しました（実行 3 件）"));
    EXPECT_EQ(Seen(form), all);
    EXPECT_EQ(Saved(form), saved);
    EXPECT_EQ(form.controls().Edit1->text(), QStringLiteral("41")); // the clearing never touched it
    EXPECT_EQ(form.chart(TSeries::FermiLevel).Landmarks().size(), levels);
}

// A run made after a taking back stays the newest: what comes back goes
// where it was, before it, and the table and fields stay the new run's.
TEST_F(TakingBack, WhatComesBackAfterANewRunGoesBeforeIt) {
    MainWindow form;
    for (const Step& step : {Compute("39", "1e16"), Compute("40", "1e14")})
        Apply(form, step);
    Trigger(form.chartCommands().RemoveLastRun());
    Apply(form, Compute("42", "2e15"));
    Trigger(form.chartCommands().Undo());

    MainWindow allThree;
    for (const Step& step : {Compute("39", "1e16"), Compute("40", "1e14"), Compute("42", "2e15")})
        Apply(allThree, step);
    EXPECT_EQ(Seen(form), Seen(allThree));
    EXPECT_EQ(Fields(form), Fields(allThree));
    EXPECT_EQ(form.controls().Label15->text(),
              QStringLiteral("元に戻しました: E_D 40 meV・N_D 1e14 ／ E_A 45 meV・N_A 1e10"));

    // And a clearing's runs come back before those made since.
    ClearConfirmed(form);
    Apply(form, Compute("43", "5e15"));
    Trigger(form.chartCommands().Undo());
    Apply(allThree, Compute("43", "5e15"));
    EXPECT_EQ(Seen(form), Seen(allThree));
}

TEST_F(TakingBack, EveryTakingComesBackInTurn) {
    MainWindow form;
    for (const Step& step : {Compute("39", "1e16"), Compute("40", "1e14"), Compute("41", "1e15"), Hide(1)})
        Apply(form, step);
    const QStringList all = Seen(form);
    Trigger(form.chartCommands().RemoveLastRun());
    const QStringList two = Seen(form);
    Trigger(form.chartCommands().RemoveLastRun());
    const QStringList one = Seen(form);
    ClearConfirmed(form);
    EXPECT_FALSE(form.chartCommands().RemoveLastRun()->isEnabled());
    EXPECT_FALSE(form.chartCommands().Clear()->isEnabled());

    Trigger(form.chartCommands().Undo());
    EXPECT_EQ(Seen(form), one);
    Trigger(form.chartCommands().Undo());
    EXPECT_EQ(Seen(form), two);
    Trigger(form.chartCommands().Undo());
    EXPECT_EQ(Seen(form), all);
    EXPECT_FALSE(form.chartCommands().Undo()->isEnabled());
    form.undoTakingBack(); // nothing left to bring back: nothing changes
    EXPECT_EQ(Seen(form), all);
}

// Ctrl+Z where the focus is: in a field with typing to undo, the typing;
// in a field without, and anywhere else in the window, the taking back.
TEST_F(TakingBack, CtrlZUndoesAFieldsTypingFirstAndThenTheTakingBack) {
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const Step& step : {Compute("39", "1e16"), Compute("40", "1e14")})
        Apply(form, step);
    Trigger(form.chartCommands().RemoveLastRun());
    ASSERT_EQ(form.runs().Count(), 1u);

    ui.Edit2->setFocus();
    ui.Edit2->end(false);
    QTest::keyClicks(ui.Edit2, QStringLiteral("5"));
    ASSERT_EQ(ui.Edit2->text(), QStringLiteral("1e165"));
    QTest::keyClick(ui.Edit2, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ui.Edit2->text(), QStringLiteral("1e16")); // the field's own undo
    EXPECT_EQ(form.runs().Count(), 1u);
    QTest::keyClick(ui.Edit2, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.runs().Count(), 2u); // nothing left to undo in the field
    EXPECT_EQ(ui.Edit2->text(), QStringLiteral("1e14"));

    Trigger(form.chartCommands().RemoveLastRun());
    ui.StringGrid1->setFocus();
    QTest::keyClick(ui.StringGrid1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.runs().Count(), 2u);
}

TEST(TakingBackInEnglish, TheStatusLineSaysWhatCameBack) {
    TEnglishProgram english;
    ASSERT_TRUE(english.Ready());
    for (int runs : {1, 3}) {
        MainWindow form;
        for (int run = 0; run < runs; ++run)
            form.controls().Button1->click();
        form.removeLastRun();
        EXPECT_EQ(form.controls().Label15->text().section(QLatin1Char('\n'), 1),
                  runs == 1
                      ? QStringLiteral("The table and the fields are back as at start-up (Ctrl+Z brings the run back)")
                      : QStringLiteral(
                          "The table and the fields are back at the run before it (Ctrl+Z brings the run back)"));
        form.undoTakingBack();
        form.clearCharts();
        form.undoTakingBack();
        EXPECT_EQ(form.controls().Label15->text(), runs == 1 ? QStringLiteral("Charts brought back (1 run)")
                                                             : QStringLiteral("Charts brought back (3 runs)"));
        EXPECT_EQ(JapaneseLeftIn(form), "");
    }
}

} // namespace
