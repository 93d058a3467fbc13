// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Commands a user can find: the menu 「グラフ」 holds the charts' context
// menu, acting on the chart shown; every menu and item has a key letter,
// none twice where they meet, and no shortcut takes a key a field needs;
// F1 opens 「使い方」, a page in the program's language that names every
// menu command and fits a small screen.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "LanguageSwitch.h"
#include "ModalDriver.h"
#include "WindowProbe.h"
#include "ui/ChartCommands.h"
#include "ui/ChartExport.h"
#include "ui/HelpDialog.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

// The commands a menu holds, by object name, separators left out.
QStringList CommandNames(const QMenu& menu) {
    QStringList names;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            names << action->objectName();
    return names;
}

// What 「グラフ」 shows when it opens: aimed at the chart shown, in step.
void OpenGraphMenu(Ui::MainWindow& ui) {
    ui.Graph1->popup(ui.MainMenu1->mapToGlobal(QPoint(0, ui.MainMenu1->height())));
    ui.Graph1->close();
}

class GraphMenu : public ::testing::Test {
protected:
    GraphMenu() {
        form.show();
        for (const char* density : {"1e16", "1e14"}) {
            ui.Edit2->setText(QString::fromLatin1(density));
            ui.Button1->click();
        }
        QApplication::processEvents();
    }
    TChartCommands& Commands() { return form.chartCommands(); }
    // Every chart zoomed into the middle of its plot.
    void ZoomEveryChart() {
        for (TSeries s : kAllSeries) {
            TLineChart& chart = *ChartViewOf(ui, s)->LineChart();
            const QRectF plot = chart.Chart()->plotArea();
            chart.ZoomTo(plot.adjusted(plot.width() / 4, plot.height() / 4, -plot.width() / 4, -plot.height() / 4));
            ASSERT_TRUE(chart.IsZoomed()) << SeriesName(s);
        }
    }

    MainWindow form;
    Ui::MainWindow& ui = form.controls();
};

TEST_F(GraphMenu, StandsBetweenSettingsAndHelpAndHoldsTheChartMenusCommandsAsOneSet) {
    const QList<QAction*> menus = ui.MainMenu1->actions();
    // 解析, the fit's menu, between グラフ and ヘルプ.
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[1], ui.Settings1->menuAction());
    EXPECT_EQ(menus[2], ui.Graph1->menuAction());
    EXPECT_EQ(menus[3], ui.Analysis1->menuAction());
    EXPECT_EQ(menus[4], ui.Help1->menuAction());
    EXPECT_EQ(ui.Graph1->title(), QStringLiteral("グラフ(&G)"));
    EXPECT_EQ(CommandNames(*ui.Graph1),
              (QStringList{"SaveImage", "CopyImage", "ResetZoom", "ShowLevels", "ShowTemperatureAxis", "RemoveLastRun",
                           "ClearCharts", "UndoTakingBack"}));
    // The Fermi-level chart's context menu holds the very same actions; the
    // other charts' all but 準位を表示.
    for (TSeries s : kAllSeries) {
        SCOPED_TRACE(SeriesName(s));
        std::unique_ptr<QMenu> context(ChartViewOf(ui, s)->CreateContextMenu());
        QList<QAction*> expected;
        for (QAction* action : ui.Graph1->actions())
            if (!action->isSeparator() && (s == TSeries::FermiLevel || action != Commands().Levels()))
                expected << action;
        QList<QAction*> held;
        for (QAction* action : context->actions())
            if (!action->isSeparator())
                held << action;
        EXPECT_EQ(held, expected);
    }
}

struct PageCase {
    const char* name;
    int page;
    std::optional<TSeries> shown; // none: the data page
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

class GraphMenuOnAPage : public GraphMenu, public ::testing::WithParamInterface<PageCase> {};

TEST_P(GraphMenuOnAPage, ActsOnTheChartShownAndOffersWhatItHas) {
    const PageCase& c = GetParam();
    ZoomEveryChart();
    ui.PageControl1->setCurrentIndex(c.page);
    OpenGraphMenu(ui);

    const bool chart = c.shown.has_value();
    EXPECT_EQ(Commands().SaveImage()->isEnabled(), chart);
    EXPECT_EQ(Commands().CopyImage()->isEnabled(), chart);
    EXPECT_EQ(Commands().ResetZoom()->isEnabled(), chart);
    EXPECT_EQ(Commands().Levels()->isEnabled(), c.shown == TSeries::FermiLevel);
    EXPECT_TRUE(Commands().TemperatureAxis()->isEnabled());
    EXPECT_TRUE(Commands().RemoveLastRun()->isEnabled());
    EXPECT_TRUE(Commands().Clear()->isEnabled());
    EXPECT_FALSE(Commands().Undo()->isEnabled()); // nothing taken back yet

    if (chart) {
        // The picture copied is the chart shown's, and no other's.
        QApplication::clipboard()->clear();
        Commands().CopyImage()->trigger();
        const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        for (TSeries s : kAllSeries) {
            TChartView* view = ChartViewOf(ui, s);
            const QImage picture =
                RenderChartImage(*view->LineChart(), view->devicePixelRatioF()).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(copied == picture, s == *c.shown) << SeriesName(s);
        }
        // 画像を保存… asks over the chart shown.
        ModalDriver cancel;
        cancel.ThenCancel();
        cancel.Run([&] { Commands().SaveImage()->trigger(); });
        EXPECT_TRUE(cancel.AllStepsRan());
        for (TSeries s : kAllSeries)
            EXPECT_EQ(ChartViewOf(ui, s)->ImageDialog() != nullptr, s == *c.shown) << SeriesName(s);
        // 全体を表示 fits the chart shown alone.
        Commands().ResetZoom()->trigger();
        for (TSeries s : kAllSeries)
            EXPECT_EQ(form.chart(s).IsZoomed(), s != *c.shown) << SeriesName(s);
    }

    // The run commands act on every chart, the data page's included.
    Commands().RemoveLastRun()->trigger();
    for (TSeries s : kAllSeries)
        EXPECT_EQ(form.chart(s).Runs().Count(), 1u) << SeriesName(s);
    OpenGraphMenu(ui);
    EXPECT_TRUE(Commands().Undo()->isEnabled());
}

const PageCase kPageCases[] = {
    {"Electrons", 0, TSeries::Electrons},
    {"Holes", 1, TSeries::Holes},
    {"FermiLevel", 2, TSeries::FermiLevel},
    {"Data", 3, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(GraphMenu, GraphMenuOnAPage, ::testing::ValuesIn(kPageCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The menu and the context menus show the options as they are, whichever
// of them changed them.
TEST_F(GraphMenu, ItsOptionsAndTheContextMenusAreInStep) {
    ui.PageControl1->setCurrentIndex(0);
    OpenGraphMenu(ui);
    Commands().TemperatureAxis()->trigger(); // from the menu bar, on the electron chart
    for (TSeries s : kAllSeries)
        EXPECT_TRUE(form.chart(s).TemperatureAxisShown()) << SeriesName(s);
    std::unique_ptr<QMenu> holes(ui.Chart2->CreateContextMenu());
    EXPECT_TRUE(Commands().TemperatureAxis()->isChecked());

    std::unique_ptr<QMenu> fermi(ui.Chart3->CreateContextMenu());
    Commands().Levels()->trigger(); // from the Fermi-level chart's context menu
    EXPECT_TRUE(form.chart(TSeries::FermiLevel).LandmarksShown());
    OpenGraphMenu(ui); // on the electron chart: checked, not to be changed there
    EXPECT_TRUE(Commands().Levels()->isChecked());
    EXPECT_FALSE(Commands().Levels()->isEnabled());
    ui.PageControl1->setCurrentIndex(2);
    OpenGraphMenu(ui);
    Commands().Levels()->trigger();
    EXPECT_FALSE(form.chart(TSeries::FermiLevel).LandmarksShown());
    EXPECT_FALSE(Commands().Levels()->isChecked());
}

// ------------------------------------------------- key letters and keys

// The letter Alt takes to a text, or nothing.
QString KeyLetter(const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QString() : key.toString(QKeySequence::PortableText);
}

QString WithoutKeyLetter(QString text) {
    // 「ファイル(&F)」 loses its bracket, "&File" its ampersand.
    static const QRegularExpression bracket(QStringLiteral("\\(&.\\)"));
    text.remove(bracket);
    return text.remove(QLatin1Char('&'));
}

enum class TLanguage { Japanese, English };

void PrintTo(TLanguage language, std::ostream* out) {
    *out << (language == TLanguage::English ? "English" : "Japanese");
}

class KeyLetters : public ::testing::TestWithParam<TLanguage> {
protected:
    void SetUp() override {
        if (GetParam() == TLanguage::English) {
            english_.emplace();
            ASSERT_TRUE(english_->Ready());
        }
    }
    std::optional<TEnglishProgram> english_;
};

// Each menu's items, and the menus and buttons that answer Alt in the
// window, have a letter each, none used twice.
void ExpectLettersUnique(const QString& where, const QList<QPair<QString, QString>>& texts) {
    QStringList letters;
    for (const auto& [name, text] : texts) {
        const QString letter = KeyLetter(text);
        EXPECT_FALSE(letter.isEmpty()) << where.toStdString() << ": " << name.toStdString() << " has no key letter";
        EXPECT_FALSE(letters.contains(letter))
            << where.toStdString() << ": " << letter.toStdString() << " twice, again for " << name.toStdString();
        letters << letter;
    }
}

QList<QPair<QString, QString>> ItemTexts(const QMenu& menu) {
    QList<QPair<QString, QString>> texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts.append({action->objectName(), action->text()});
    return texts;
}

TEST_P(KeyLetters, AreOnEveryMenuAndItemAndNoneTwiceWhereTheyMeet) {
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    // Where Alt alone reaches: the menu bar's titles and the buttons.
    QList<QPair<QString, QString>> window;
    for (QMenu* menu : {ui.File1, ui.Settings1, ui.Graph1, ui.Help1})
        window.append({menu->objectName(), menu->title()});
    window.append({ui.BitBtn1->objectName(), ui.BitBtn1->text()});
    ExpectLettersUnique(QStringLiteral("the window"), window);
    QStringList titles;
    for (QMenu* menu : {ui.File1, ui.Settings1, ui.Graph1, ui.Help1})
        titles << KeyLetter(menu->title());
    EXPECT_EQ(titles, (QStringList{"Alt+F", "Alt+S", "Alt+G", "Alt+H"}));
    EXPECT_EQ(KeyLetter(ui.BitBtn1->text()), QStringLiteral("Alt+C"));

    for (QMenu* menu : {ui.File1, ui.Settings1, ui.Graph1, ui.Help1})
        ExpectLettersUnique(menu->objectName(), ItemTexts(*menu));
    for (TSeries s : kAllSeries) {
        std::unique_ptr<QMenu> context(ChartViewOf(ui, s)->CreateContextMenu());
        ExpectLettersUnique(QString::fromLatin1(SeriesName(s)), ItemTexts(*context));
    }
    QMenu table;
    table.addActions(ui.StringGrid1->actions());
    ExpectLettersUnique(QStringLiteral("the table"), ItemTexts(table));
}

// The keys a single-line field answers to itself.
QList<QKeySequence> FieldKeys() {
    QList<QKeySequence> keys;
    for (QKeySequence::StandardKey key : {QKeySequence::Undo,
                                          QKeySequence::Redo,
                                          QKeySequence::Cut,
                                          QKeySequence::Copy,
                                          QKeySequence::Paste,
                                          QKeySequence::SelectAll,
                                          QKeySequence::Delete,
                                          QKeySequence::Backspace,
                                          QKeySequence::DeleteEndOfWord,
                                          QKeySequence::DeleteStartOfWord,
                                          QKeySequence::DeleteEndOfLine,
                                          QKeySequence::DeleteCompleteLine,
                                          QKeySequence::MoveToNextChar,
                                          QKeySequence::MoveToPreviousChar,
                                          QKeySequence::MoveToNextWord,
                                          QKeySequence::MoveToPreviousWord,
                                          QKeySequence::MoveToStartOfLine,
                                          QKeySequence::MoveToEndOfLine,
                                          QKeySequence::MoveToStartOfBlock,
                                          QKeySequence::MoveToEndOfBlock,
                                          QKeySequence::MoveToStartOfDocument,
                                          QKeySequence::MoveToEndOfDocument,
                                          QKeySequence::SelectNextChar,
                                          QKeySequence::SelectPreviousChar,
                                          QKeySequence::SelectNextWord,
                                          QKeySequence::SelectPreviousWord,
                                          QKeySequence::SelectStartOfLine,
                                          QKeySequence::SelectEndOfLine,
                                          QKeySequence::SelectStartOfBlock,
                                          QKeySequence::SelectEndOfBlock,
                                          QKeySequence::SelectStartOfDocument,
                                          QKeySequence::SelectEndOfDocument})
        keys << QKeySequence::keyBindings(key);
    keys << QKeySequence(Qt::Key_Return) << QKeySequence(Qt::Key_Enter) << QKeySequence(Qt::Key_Tab)
         << QKeySequence(Qt::SHIFT | Qt::Key_Backtab) << QKeySequence(Qt::Key_Escape);
    return keys;
}

TEST_P(KeyLetters, ShortcutsAreUniqueAndLeaveTheFieldsTheirKeys) {
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    EXPECT_EQ(ui.ModelSettings1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(ui.Usage1->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(form.chartCommands().Undo()->shortcut(), QKeySequence(QKeySequence::Undo));

    QList<QKeySequence> taken;
    // The menu bar's letters are window-wide keys too.
    for (QMenu* menu : {ui.File1, ui.Settings1, ui.Graph1, ui.Help1})
        taken << QKeySequence::mnemonic(menu->title());
    taken << QKeySequence::mnemonic(ui.BitBtn1->text());
    const QList<QKeySequence> fieldKeys = FieldKeys();
    for (const QAction* action : form.findChildren<QAction*>()) {
        // The table's own copy commands work only where the table has the
        // focus, as a field's own keys do.
        if (action->shortcut().isEmpty() || action->shortcutContext() == Qt::WidgetWithChildrenShortcut)
            continue;
        SCOPED_TRACE(action->objectName().toStdString() + " " + action->shortcut().toString().toStdString());
        EXPECT_FALSE(taken.contains(action->shortcut())) << "used twice";
        taken << action->shortcut();
        // 元に戻す shares Ctrl+Z with the fields: theirs goes first
        // (TakeBackTest's CtrlZ… test).
        if (action != form.chartCommands().Undo()) {
            EXPECT_FALSE(fieldKeys.contains(action->shortcut())) << "a field's key";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyLetters, ::testing::Values(TLanguage::Japanese, TLanguage::English),
                         [](const auto& testCase) {
                             return std::string(testCase.param == TLanguage::English ? "English" : "Japanese");
                         });

// Alt and a menu's letter open the menu, and type nothing into the field
// that has the focus.
TEST(MenuKeys, AltAndALetterOpenTheMenuAndTypeNothing) {
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ui.Edit1->setFocus();
    for (const auto& [menu, letter] : {std::pair{ui.Settings1, Qt::Key_S}, std::pair{ui.Graph1, Qt::Key_G}}) {
        SCOPED_TRACE(menu->objectName().toStdString());
        QTest::keyClick(ui.Edit1, letter, Qt::AltModifier);
        EXPECT_TRUE(WaitUntil([&] { return menu->isVisible(); }, 2000));
        menu->close();
        EXPECT_EQ(ui.Edit1->text(), QStringLiteral("39"));
    }
}

// -------------------------------------------------------- 使い方 (F1)

// The page's plain text, as the reader reads it.
QString PageText(const HelpDialog& help) { return help.Page()->document()->toPlainText(); }

TEST(Help, F1OpensThePageBesideTheWindowOnce) {
    MainWindow form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.helpDialog(), nullptr);
    QTest::keyClick(&form, Qt::Key_F1);
    HelpDialog* help = form.helpDialog();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal()); // the window stays usable while it is read
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(help->Page()->source(), QUrl(QStringLiteral("qrc:/help/usage.ja.html")));
    EXPECT_TRUE(PageText(*help).startsWith(QStringLiteral("Kelvara の使い方")));
    help->close();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(form.helpDialog(), help); // the same page again
    EXPECT_TRUE(help->isVisible());
    help->close();
}

class HelpPage : public ::testing::TestWithParam<TLanguage> {
protected:
    void SetUp() override {
        if (GetParam() == TLanguage::English) {
            english_.emplace();
            ASSERT_TRUE(english_->Ready());
        }
    }
    std::optional<TEnglishProgram> english_;
};

// The page says what it must, in the interface's words: every menu and
// command by the name it has on screen, the edges the levels are measured
// from, the axes, the command line and the manual pages.
TEST_P(HelpPage, NamesEveryMenuCommandAsTheWindowDoes) {
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    HelpDialog help(&form);
    const QString text = PageText(help);
    ASSERT_FALSE(text.isEmpty());
    for (QMenu* menu : {ui.File1, ui.Settings1, ui.Graph1, ui.Help1}) {
        EXPECT_TRUE(text.contains(WithoutKeyLetter(menu->title()))) << menu->title().toStdString();
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                EXPECT_TRUE(text.contains(WithoutKeyLetter(action->text()))) << action->text().toStdString();
            }
        }
    }
    for (const char* fact :
         {"Ec", "Ev", "1000/T", "kelvara-sweep --help", "man kelvara", "man kelvara-sweep", "Ctrl+Z", "F1", "Ctrl+,"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(fact))) << fact;
    if (GetParam() == TLanguage::English) {
        EXPECT_EQ(help.Page()->source(), QUrl(QStringLiteral("qrc:/help/usage.en.html")));
        EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
        EXPECT_EQ(help.windowTitle(), QStringLiteral("How to use Kelvara"));
        EXPECT_EQ(JapaneseLeftIn(help), "");
    } else {
        EXPECT_TRUE(text.contains(QStringLiteral("伝導帯の下端 Ec から下へ")));
        EXPECT_TRUE(text.contains(QStringLiteral("価電子帯の上端 Ev から上へ")));
    }
}

// Every character of the page is in the face it is set in: no missing
// glyph boxes.
TEST_P(HelpPage, HasAGlyphForEveryCharacter) {
    HelpDialog help;
    if (QFontInfo(help.Page()->font()).family() != QStringLiteral("IPAPGothic"))
        GTEST_SKIP() << "the program's face (fonts-ipafont-gothic) is not installed";
    const QTextDocument* page = help.Page()->document();
    int checked = 0;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            QFont face = piece.charFormat().font();
            const QFontMetrics metrics(face);
            for (const QChar c : piece.text()) {
                if (c.isSpace() || c == QChar::LineSeparator)
                    continue;
                EXPECT_TRUE(metrics.inFont(c)) << "U+" << std::hex << static_cast<unsigned>(c.unicode()) << " in "
                                               << QFontInfo(face).family().toStdString();
                ++checked;
            }
        }
    EXPECT_GT(checked, 1000);
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPage, ::testing::Values(TLanguage::Japanese, TLanguage::English),
                         [](const auto& testCase) {
                             return std::string(testCase.param == TLanguage::English ? "English" : "Japanese");
                         });

// On the tests' small screen (640 x 480), in a face as large as a 1.5
// scale factor makes the program's, the page keeps within it, with 閉じる
// on it, and scrolls inside: the dialog needs no scroll bar of its own.
TEST(Help, FitsASmallScreen) {
    QScreen* small = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().size() == QSize(640, 480))
            small = screen;
    ASSERT_NE(small, nullptr);
    QWidget parent;
    parent.setGeometry(QRect(small->geometry().topLeft() + QPoint(40, 40), QSize(200, 100)));
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    HelpDialog help(&parent);
    QFont large = help.font();
    large.setPixelSize(18);
    help.setFont(large);
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QApplication::processEvents();
    const QRect area = small->availableGeometry();
    EXPECT_TRUE(area.contains(help.frameGeometry()))
        << "dialog at " << help.frameGeometry().x() << "," << help.frameGeometry().y() << " "
        << help.frameGeometry().width() << "x" << help.frameGeometry().height();
    const auto* close = help.findChild<QPushButton*>(QStringLiteral("HelpClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(area.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));
    const auto* scroll = help.findChild<QScrollArea*>(QStringLiteral("DialogScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(help.Page()->verticalScrollBar()->isVisible()); // the page scrolls instead
}

} // namespace
