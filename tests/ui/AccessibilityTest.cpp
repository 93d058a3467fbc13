// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows as a screen reader meets them, through Qt's accessibility
// interface: every control the user can reach has a name and a
// description, in the interface's language, and each chart counts its runs
// as they come and go.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "LanguageSwitch.h"
#include "WindowProbe.h"
#include "ui/AboutBox.h"
#include "ui/FitDialog.h"
#include "ui/HelpDialog.h"
#include "ui/MainWindow.h"
#include "ui/ModelDialog.h"
#include "ui_MainWindow.h"

namespace {

// What a screen reader is told of one widget.
struct TSpoken {
    QString name;
    QString description;
};

TSpoken SpokenOf(QWidget* widget) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
    if (spoken == nullptr)
        return {};
    return {spoken->text(QAccessible::Name), spoken->text(QAccessible::Description)};
}

// What a screen reader is told when it reaches node: a row of tabs is
// read as the tab in front (Qt gives the row itself no description).
TSpoken SpokenAt(QAccessibleInterface* node) {
    if (node->role() == QAccessible::PageTabList) {
        const auto* tabs = qobject_cast<const QTabBar*>(node->object());
        if (QAccessibleInterface* tab = tabs ? node->child(tabs->currentIndex()) : nullptr)
            return {tab->text(QAccessible::Name), tab->text(QAccessible::Description)};
    }
    return {node->text(QAccessible::Name), node->text(QAccessible::Description)};
}

// Every widget the walk down the window's accessibility tree meets, as a
// screen reader walks it, with what it is told of each.
void Walk(QAccessibleInterface* node, QHash<QWidget*, TSpoken>& met, int depth = 0) {
    ASSERT_LT(depth, 64) << "the tree does not end";
    if (QObject* object = node->object(); object != nullptr && object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        if (QAccessible::queryAccessibleInterface(widget) == node)
            met.insert(widget, SpokenAt(node));
    }
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            Walk(child, met, depth + 1);
}

// Every widget of window a user can reach with the keyboard or the mouse:
// shown, enabled, taking the focus.
QList<QWidget*> Reachable(QWidget& window) {
    QList<QWidget*> reachable;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(&window) && widget->window() == &window)
            reachable << widget;
    return reachable;
}

std::string Where(const QWidget* widget) {
    return widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName().toStdString();
}

// Walks window's tree and checks every reachable widget was met with a
// name in the interface's language; description too where asked.
void ExpectEveryReachableWidgetNamed(QWidget& window, bool english, bool withDescriptions) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(root, nullptr);
    QHash<QWidget*, TSpoken> met;
    Walk(root, met);
    const QList<QWidget*> reachable = Reachable(window);
    ASSERT_FALSE(reachable.isEmpty());
    for (QWidget* widget : reachable) {
        SCOPED_TRACE(Where(widget));
        ASSERT_TRUE(met.contains(widget)) << "not in the accessibility tree";
        const TSpoken& spoken = met[widget];
        EXPECT_FALSE(spoken.name.trimmed().isEmpty()) << "no name";
        if (withDescriptions) {
            EXPECT_FALSE(spoken.description.trimmed().isEmpty()) << "no description";
        }
        if (english) {
            EXPECT_FALSE(HasJapanese(spoken.name)) << spoken.name.toStdString();
            EXPECT_FALSE(HasJapanese(spoken.description)) << spoken.description.toStdString();
        }
    }
}

enum class TLanguageCase { Japanese, English };

class EveryReachableControl : public ::testing::TestWithParam<TLanguageCase> {
protected:
    void SetUp() override {
        if (GetParam() == TLanguageCase::English) {
            english_.emplace();
            ASSERT_TRUE(english_->Ready()) << "no English translations built";
        }
    }
    bool English() const { return GetParam() == TLanguageCase::English; }

private:
    std::optional<TEnglishProgram> english_;
};

TEST_P(EveryReachableControl, OfTheMainWindowHasANameAndADescription) {
    MainWindow form;
    ExpectEveryReachableWidgetNamed(form, English(), true);
    form.run(); // with runs on the charts and numbers in the table
    ExpectEveryReachableWidgetNamed(form, English(), true);
    // The measured rows' page, in front.
    form.controls().PageControl1->setCurrentWidget(form.controls().TabSheet5);
    ExpectEveryReachableWidgetNamed(form, English(), true);
}

TEST_P(EveryReachableControl, OfTheDialogsHasAName) {
    ModelDialog dialog;
    ExpectEveryReachableWidgetNamed(dialog, English(), false);
    AboutBox box;
    ExpectEveryReachableWidgetNamed(box, English(), false);
    HelpDialog help;
    ExpectEveryReachableWidgetNamed(help, English(), false);
    FitDialog fit;
    ExpectEveryReachableWidgetNamed(fit, English(), false);
}

INSTANTIATE_TEST_SUITE_P(Accessibility, EveryReachableControl,
                         ::testing::Values(TLanguageCase::Japanese, TLanguageCase::English), [](const auto& testCase) {
                             return testCase.param == TLanguageCase::English ? "English" : "Japanese";
                         });

// What the fields, the table and a chart say, word for word: what each
// holds and in which unit, the columns, and what the chart shows.
TEST(Accessibility, TheFieldsTableAndChartsSayWhatTheyHold) {
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    EXPECT_EQ(SpokenOf(ui.Edit1).name, QStringLiteral("ドナー準位 E_D1（meV）"));
    EXPECT_EQ(SpokenOf(ui.Edit1).description,
              QStringLiteral("ドナーのイオン化エネルギー（伝導帯の下端から測る）[meV]"));
    EXPECT_EQ(SpokenOf(ui.Edit2).name, QStringLiteral("ドナー密度 N_D1（cm⁻³）"));
    EXPECT_EQ(SpokenOf(ui.Edit3).name, QStringLiteral("アクセプタ準位 E_A1（meV）"));
    EXPECT_EQ(SpokenOf(ui.Edit4).name, QStringLiteral("アクセプタ密度 N_A1（cm⁻³）"));
    EXPECT_EQ(SpokenOf(ui.StringGrid1).name, QStringLiteral("データの表"));
    EXPECT_EQ(
        SpokenOf(ui.StringGrid1).description,
        QStringLiteral("列: 温度 T [K]、フェルミ準位 Ef(T) [eV]、電子濃度 n(T) [cm^-3]、正孔濃度 p(T) [cm^-3]。"
                       "1 行目が見出しで、10 K から 1000 K までの値が続きます。Ctrl+C で選んだセルをコピーします"));
    EXPECT_EQ(SpokenOf(ui.Chart1).name, QStringLiteral("電子濃度のグラフ"));
    EXPECT_EQ(SpokenOf(ui.Chart3).description,
              QStringLiteral("フェルミ準位 Ef（eV、価電子帯の上端から）を 1000/T（1/K）に対して描いています。"
                             "実行はまだありません"));
}

TEST(Accessibility, TheFieldsTableAndChartsSayWhatTheyHoldInEnglish) {
    TEnglishProgram english;
    ASSERT_TRUE(english.Ready());
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    EXPECT_EQ(SpokenOf(ui.Edit1).name, QStringLiteral("Donor level E_D1 (meV)"));
    EXPECT_EQ(SpokenOf(ui.Edit4).name, QStringLiteral("Acceptor density N_A1 (cm⁻³)"));
    EXPECT_EQ(SpokenOf(ui.StringGrid1).description,
              QStringLiteral("Columns: Temp. T [K], Fermi level Ef(T) [eV], Electron density n(T) [cm^-3], "
                             "Hole density p(T) [cm^-3]. The first row holds the headers, then the values from "
                             "10 K to 1000 K follow. Ctrl+C copies the selected cells"));
    EXPECT_EQ(SpokenOf(ui.Chart2).name, QStringLiteral("Hole density chart"));
}

// The count follows every run, hidden line, removal and clearing, on all
// three charts, without the window telling the charts' views anything.
struct TRunCountCase {
    const char* name;
    bool english;
    std::function<void(MainWindow&)> act;
    const char* japanese;
    const char* inEnglish;
};

void PrintTo(const TRunCountCase& c, std::ostream* out) { *out << c.name; }

class ChartRunCount : public ::testing::TestWithParam<TRunCountCase> {};

TEST_P(ChartRunCount, IsSaidAsItIsNow) {
    const TRunCountCase& c = GetParam();
    std::optional<TEnglishProgram> english;
    if (c.english) {
        english.emplace();
        ASSERT_TRUE(english->Ready());
    }
    MainWindow form;
    c.act(form);
    Ui::MainWindow& ui = form.controls();
    const QString expected = QString::fromUtf8(c.english ? c.inEnglish : c.japanese);
    for (QWidget* view :
         {static_cast<QWidget*>(ui.Chart1), static_cast<QWidget*>(ui.Chart2), static_cast<QWidget*>(ui.Chart3)}) {
        const QString description = SpokenOf(view).description;
        EXPECT_TRUE(description.endsWith(expected)) << Where(view) << ": " << description.toStdString();
    }
}

void Runs(MainWindow& form, int count) {
    for (int i = 0; i < count; ++i)
        form.run();
}

const TRunCountCase kRunCountCases[] = {
    {"None", false, [](MainWindow&) {}, "。実行はまだありません", nullptr},
    {"One", false, [](MainWindow& f) { Runs(f, 1); }, "。実行 1 件", nullptr},
    {"Three", false, [](MainWindow& f) { Runs(f, 3); }, "。実行 3 件", nullptr},
    {"OneHidden", false,
     [](MainWindow& f) {
         Runs(f, 3);
         f.toggleLegendEntry(TLegendEntry::ForRun(1));
     },
     "。実行 3 件（うち 1 件は非表示）", nullptr},
    {"OneTakenBack", false,
     [](MainWindow& f) {
         Runs(f, 3);
         f.removeLastRun();
     },
     "。実行 2 件", nullptr},
    {"Cleared", false,
     [](MainWindow& f) {
         Runs(f, 2);
         f.clearCharts();
     },
     "。実行はまだありません", nullptr},
    {"NoneInEnglish", true, [](MainWindow&) {}, nullptr, " No runs yet"},
    {"OneInEnglish", true, [](MainWindow& f) { Runs(f, 1); }, nullptr, " 1 run"},
    {"TwoWithOneHiddenInEnglish", true,
     [](MainWindow& f) {
         Runs(f, 2);
         f.toggleLegendEntry(TLegendEntry::ForRun(0));
     },
     nullptr, " 2 runs (1 of them hidden)"},
};

INSTANTIATE_TEST_SUITE_P(Accessibility, ChartRunCount, ::testing::ValuesIn(kRunCountCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
