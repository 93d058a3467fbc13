// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows as laid out: no text of one control runs into another's in
// the faces the program actually draws with, and the main window takes its
// stated outer size and place.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>

#include "LanguageSwitch.h"
#include "WindowProbe.h"
#include "ui/AboutBox.h"
#include "ui/FontSubstitutions.h"
#include "ui/HeadlineFit.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

// Where a label draws its text, in its window's coordinates. Trailing
// spaces draw nothing ("Comments　　"), so they take no room.
QRect TextRect(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect inside = label->contentsRect().marginsRemoved(
        QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
    return metrics.boundingRect(inside, flags, label->text().trimmed())
        .translated(label->mapTo(label->window(), QPoint()));
}

QRect RectInWindow(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint()), widget->size()); }

// Every label's text lies inside the label, away from every other label's
// text and from every other control (fields, buttons, the tab control).
void ExpectNoTextOverlaps(const QWidget& window) {
    QList<const QLabel*> labels;
    QList<const QWidget*> others;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<const QLabel*>(child)) {
            if (!label->text().trimmed().isEmpty())
                labels << label;
        } else if (qobject_cast<const QLineEdit*>(child) || qobject_cast<const QAbstractButton*>(child)
                   || qobject_cast<const QTabWidget*>(child)) {
            others << child;
        }
    }
    ASSERT_FALSE(labels.isEmpty());

    for (const QLabel* label : labels) {
        const QRect text = TextRect(label);
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(RectInWindow(label).contains(text)) << "the text is cut off by its own label";
        for (const QLabel* other : labels) {
            if (other != label) {
                EXPECT_FALSE(text.intersects(TextRect(other)))
                    << "runs into " << other->objectName().toStdString() << "'s text";
            }
        }
        for (const QWidget* other : others)
            EXPECT_FALSE(text.intersects(RectInWindow(other))) << "runs into " << other->objectName().toStdString();
    }
}

// Every button's text fits inside the button, and every tab's title fits
// the tab control's width without scroll arrows.
void ExpectControlTextsFit(const QWidget& window) {
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !qobject_cast<const QPushButton*>(button))
            continue;
        SCOPED_TRACE(button->objectName().toStdString());
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(text) + iconRoom, button->contentsRect().width())
            << "the text is cut off by its button";
    }
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        SCOPED_TRACE(tabs->objectName().toStdString());
        EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->width()) << "the tabs do not fit side by side";
    }
}

// A headline, the subscript after it and the field after that.
struct THeadlineRow {
    const QLabel* headline;
    const QLabel* subscript;
    const QLineEdit* field;
};

std::array<THeadlineRow, 4> HeadlineRows(MainWindow& form) {
    Ui::MainWindow& ui = form.controls();
    return {{{ui.Label1, ui.Label5, ui.Edit1},
             {ui.Label2, ui.Label6, ui.Edit2},
             {ui.Label3, ui.Label7, ui.Edit3},
             {ui.Label4, ui.Label8, ui.Edit4}}};
}

// The headlines are set in a face that reads well (condensed at most to
// kMostCondensed, not below 11 pixels) and end before their subscripts,
// which end before their fields. In a language other than the layout's,
// each subscript stands right after its headline's text, not at the place
// drawn for the Japanese one.
void ExpectReadableHeadlines(MainWindow& form, bool subscriptsFollow) {
    for (const THeadlineRow& row : HeadlineRows(form)) {
        SCOPED_TRACE(row.headline->text().toStdString());
        const QFont face = row.headline->font();
        EXPECT_TRUE(face.stretch() == QFont::AnyStretch || face.stretch() >= kMostCondensed)
            << "condensed to " << face.stretch();
        EXPECT_GE(QFontInfo(face).pixelSize(), 11);
        const int gap = TextRect(row.subscript).left() - TextRect(row.headline).right() - 1;
        EXPECT_GE(gap, kHeadlineGap) << "the subscript touches its headline";
        if (subscriptsFollow) {
            EXPECT_LE(gap, kHeadlineGap + 3) << "a gap stands between the headline and its subscript";
        }
        EXPECT_LT(TextRect(row.subscript).right(), RectInWindow(row.field).left())
            << "the subscript runs into the field";
    }
}

// Every header of the result table stands whole in its cell: on one line
// where it fits, on more where the row has been made taller for them.
void ExpectTableHeadersWhole(MainWindow& form) {
    const QTableWidget& table = *form.table();
    const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    for (int column = 0; column < table.columnCount(); ++column) {
        const QTableWidgetItem* header = table.item(0, column);
        ASSERT_NE(header, nullptr);
        SCOPED_TRACE(header->text().toStdString());
        const QRect cell =
            QRect(0, 0, table.columnWidth(column), table.rowHeight(0)).marginsRemoved(QMargins(margin, 0, margin, 0));
        const bool wraps = table.itemDelegateForRow(0) != nullptr;
        const int flags = int(Qt::AlignLeft | Qt::AlignVCenter) | (wraps ? int(Qt::TextWordWrap) : 0);
        const QRect text = QFontMetrics(header->font()).boundingRect(cell, flags, header->text());
        EXPECT_TRUE(cell.contains(text)) << "the header is cut: " << text.width() << " x " << text.height() << " in "
                                         << cell.width() << " x " << cell.height();
    }
}

// The texts are measured in both languages, in the faces the windows draw
// with: English may take a condensed face where it needs one.
TEST(Layout, NoTextOfTheMainWindowRunsIntoAnother) {
    MainWindow form;
    ExpectNoTextOverlaps(form);
    ExpectControlTextsFit(form);
    ExpectReadableHeadlines(form, false);
    ExpectTableHeadersWhole(form);
    // The Japanese subscripts stand where they were drawn, and the table's
    // header row keeps its height.
    const std::array<QPoint, 4> drawn{QPoint(112, 88), QPoint(112, 120), QPoint(144, 152), QPoint(144, 184)};
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(HeadlineRows(form)[i].subscript->pos(), drawn[i]) << i;
    EXPECT_EQ(form.table()->rowHeight(0), 24);
    EXPECT_EQ(form.table()->itemDelegateForRow(0), nullptr);
}

TEST(Layout, NoTextOfTheVersionDialogRunsIntoAnother) {
    AboutBox box;
    ExpectNoTextOverlaps(box);
    ExpectControlTextsFit(box);
}

TEST(Layout, NoTextOfTheMainWindowRunsIntoAnotherInEnglish) {
    TEnglishProgram english;
    ASSERT_TRUE(english.Ready());
    MainWindow form;
    ASSERT_EQ(form.controls().Label4->text(), QStringLiteral("Acceptor density N"));
    ExpectNoTextOverlaps(form);
    ExpectControlTextsFit(form);
    ExpectReadableHeadlines(form, true);
    ExpectTableHeadersWhole(form);
    // After a run, with the status line's English.
    form.run();
    ExpectNoTextOverlaps(form);
}

TEST(Layout, NoTextOfTheVersionDialogRunsIntoAnotherInEnglish) {
    TEnglishProgram english;
    ASSERT_TRUE(english.Ready());
    AboutBox box;
    ASSERT_EQ(box.windowTitle(), QStringLiteral("Version information"));
    ExpectNoTextOverlaps(box);
    ExpectControlTextsFit(box);
}

TEST(Layout, WindowsDrawWithTheInstalledFacesTheirLayoutsName) {
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    EXPECT_EQ(form.font().family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(ui.Edit1->font().family(), QStringLiteral("IPAPGothic")); // inherited from the window
    EXPECT_EQ(ui.Label1->font().family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(ui.Button1->font().family(), QStringLiteral("AoyagiKouzanFontT"));
    EXPECT_TRUE(ui.Button1->font().italic());
    EXPECT_EQ(InstalledFace(QStringLiteral("ＭＳ Ｐ明朝")), QStringLiteral("IPAPMincho"));
    EXPECT_EQ(InstalledFace(QStringLiteral("Sans")), QStringLiteral("Sans"));

    // Sizes as laid out: 12 px, 16 px for the headlines, 37 px for 「実 行」.
    EXPECT_EQ(QFontInfo(ui.Edit1->font()).pixelSize(), 12);
    EXPECT_EQ(QFontInfo(ui.Label1->font()).pixelSize(), 16);
    EXPECT_EQ(QFontInfo(ui.Button1->font()).pixelSize(), 37);
}

// The pass after a layout is built names the installed face in every font
// the layout gave, keeps the rest of each font, and leaves alone what is
// set afterwards: no one rewrites face names behind the program's back.
TEST(Layout, InstalledFacesAreNamedOnceAfterTheLayoutOnly) {
    QWidget root;
    QFont gothic(QStringLiteral("ＭＳ Ｐゴシック"));
    gothic.setPixelSize(12);
    root.setFont(gothic);
    auto* inheriting = new QLabel(&root);
    auto* brush = new QLabel(&root);
    QFont kouzan(QStringLiteral("HGS行書体"));
    kouzan.setItalic(true);
    brush->setFont(kouzan);
    auto* other = new QLabel(brush);
    other->setFont(QFont(QStringLiteral("DejaVu Sans")));

    UseInstalledFaces(&root);
    EXPECT_EQ(root.font().family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(root.font().pixelSize(), 12);
    EXPECT_EQ(inheriting->font().family(), QStringLiteral("IPAPGothic"));
    EXPECT_FALSE(inheriting->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(brush->font().family(), QStringLiteral("AoyagiKouzanFontT"));
    EXPECT_TRUE(brush->font().italic());
    EXPECT_EQ(other->font().family(), QStringLiteral("DejaVu Sans"));

    // Later is the caller's business.
    inheriting->setFont(QFont(QStringLiteral("ＭＳ Ｐ明朝")));
    QApplication::processEvents();
    EXPECT_EQ(inheriting->font().family(), QStringLiteral("ＭＳ Ｐ明朝"));
}

// A line edit that notes the face of every font it is told it has, as it
// lays out its text again for each.
class TFaceNotingEdit : public QLineEdit {
public:
    TFaceNotingEdit(QStringList& faces, QWidget* parent) : QLineEdit(parent), faces_(faces) {
        faces_ << font().family();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange)
            faces_ << font().family();
        QLineEdit::changeEvent(event);
    }

private:
    QStringList& faces_;
};

// While a layout is built, a widget never sees a face the layout names but
// the system lacks: each font of its own is named as the installed face as
// it is set, the rest of the font kept and inheritance left as it was; once
// the building is over, fonts set are left as they are.
TEST(Layout, WidgetsBeingBuiltOnlyEverSeeTheInstalledFaces) {
    QStringList faces;
    QWidget root;
    auto* inheriting = new QLabel(&root);
    QLabel* brush = nullptr;
    TFaceNotingEdit* edit = nullptr;
    {
        const TInstalledFacesWhileBuilding building;
        QFont gothic(QStringLiteral("ＭＳ Ｐゴシック"));
        gothic.setPointSize(9);
        root.setFont(gothic);
        edit = new TFaceNotingEdit(faces, &root);
        QFont large(QStringLiteral("ＭＳ Ｐゴシック"));
        large.setPointSize(12);
        edit->setFont(large);
        brush = new QLabel(&root);
        QFont kouzan(QStringLiteral("HGS行書体"));
        kouzan.setItalic(true);
        brush->setFont(kouzan);
    }
    EXPECT_EQ(root.font().family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(root.font().pointSize(), 9);
    EXPECT_FALSE(inheriting->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(inheriting->font().family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(edit->font().pointSize(), 12);
    EXPECT_EQ(brush->font().family(), QStringLiteral("AoyagiKouzanFontT"));
    EXPECT_TRUE(brush->font().italic());
    ASSERT_FALSE(faces.isEmpty());
    for (const QString& face : faces)
        EXPECT_EQ(face, QStringLiteral("IPAPGothic")) << faces.join(QStringLiteral(", ")).toStdString();

    // Built, the widgets are the caller's again.
    edit->setFont(QFont(QStringLiteral("ＭＳ Ｐ明朝")));
    EXPECT_EQ(edit->font().family(), QStringLiteral("ＭＳ Ｐ明朝"));
}

TEST(Layout, HeadlinesAreCondensedAlikeOnlyAsFarAsNeeded) {
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    const int stretch = ui.Label1->font().stretch();
    EXPECT_LT(stretch, 100); // IPAPGothic is wider than the face the layout was drawn for
    EXPECT_GE(stretch, 85);  // and only a little
    for (const QLabel* label : {ui.Label2, ui.Label3, ui.Label4})
        EXPECT_EQ(label->font().stretch(), stretch) << label->objectName().toStdString();
    for (const QLabel* label : {ui.Label5, ui.Label9, ui.Label10})
        EXPECT_NE(label->font().stretch(), stretch) << label->objectName().toStdString();

    // One step wider, and some headline would no longer end before its
    // subscript.
    bool oneWouldNotFit = false;
    for (auto [headline, subscript] : {std::pair{ui.Label1, ui.Label5}, std::pair{ui.Label2, ui.Label6},
                                       std::pair{ui.Label3, ui.Label7}, std::pair{ui.Label4, ui.Label8}}) {
        QFont wider = headline->font();
        wider.setStretch(stretch + 1);
        oneWouldNotFit |=
            headline->x() + QFontMetrics(wider).horizontalAdvance(headline->text()) + kHeadlineGap > subscript->x();
    }
    EXPECT_TRUE(oneWouldNotFit);
}

TEST(Layout, HeadlinesThatFitAreLeftAlone) {
    QWidget window;
    auto* headline = new QLabel(QStringLiteral("ドナー"), &window);
    auto* subscript = new QLabel(QStringLiteral("Ｄ1"), &window);
    headline->setGeometry(16, 80, 130, 20);
    subscript->setGeometry(112, 88, 24, 14);
    FitHeadlines({{headline, subscript}});
    EXPECT_EQ(headline->font().stretch(), window.font().stretch());
    EXPECT_FALSE(headline->testAttribute(Qt::WA_SetFont));
}

// No room at all (the next control starts left of the headline) with no
// text to fit: nothing to condense, and no division by its zero width.
TEST(Layout, AnEmptyHeadlineWithoutRoomIsLeftAlone) {
    QWidget window;
    auto* headline = new QLabel(QString(), &window);
    auto* subscript = new QLabel(QStringLiteral("Ｄ1"), &window);
    headline->setGeometry(100, 80, 130, 20);
    subscript->setGeometry(16, 88, 24, 14);
    FitHeadlines({{headline, subscript}});
    EXPECT_FALSE(headline->testAttribute(Qt::WA_SetFont));
}

// A headline with text and no room at all is condensed as far as a face
// can be read, and no further.
TEST(Layout, AHeadlineWithoutRoomIsCondensedToTheNarrowestFace) {
    QWidget window;
    auto* headline = new QLabel(QStringLiteral("ドナー準位　Ｅ"), &window);
    auto* subscript = new QLabel(QStringLiteral("Ｄ1"), &window);
    headline->setGeometry(100, 80, 130, 20);
    subscript->setGeometry(16, 88, 24, 14);
    FitHeadlines({{headline, subscript}});
    EXPECT_EQ(headline->font().stretch(), 50);
}

// The area below the menu bar, as the window shows it.
QSize CentralArea(MainWindow& form) {
    form.layout()->activate();
    return form.centralWidget()->size();
}

TEST(Layout, UntilTheFrameIsKnownTheTabControlSitsJustInsideTheWindow) {
    MainWindow form;
    EXPECT_EQ(form.pos(), QPoint(182, 100));
    const QSize area = CentralArea(form);
    EXPECT_EQ(area, QSize(829, 554));
    const QRect tabs = form.controls().PageControl1->geometry();
    EXPECT_EQ(tabs, QRect(272, 24, 537, 521));
    EXPECT_EQ(area.width() - 1 - tabs.right(), 20);
    EXPECT_EQ(area.height() - 1 - tabs.bottom(), 9);
}

TEST(Layout, OnScreenTheOuterFrameHasTheStatedSizeAndPlace) {
    MainWindow form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The offscreen platform frames a window with 2 pixels all round.
    const QMargins frame = form.windowHandle()->frameMargins();
    ASSERT_FALSE(frame.isNull());
    ASSERT_TRUE(WaitUntil([&] { return form.frameGeometry() == QRect(182, 100, 837, 600); }))
        << "frame at " << form.frameGeometry().x() << "," << form.frameGeometry().y() << " size "
        << form.frameGeometry().width() << "x" << form.frameGeometry().height();
    EXPECT_EQ(form.geometry(), QRect(182, 100, 837, 600).marginsRemoved(frame));

    // The controls keep their places; what the frame took came off the
    // margin below and beside the tab control.
    const QSize area = CentralArea(form);
    EXPECT_EQ(area, QSize(837, 600).shrunkBy(frame) - QSize(0, form.menuBar()->height()));
    const QRect tabs = form.controls().PageControl1->geometry();
    EXPECT_EQ(tabs, QRect(272, 24, 537, 521));
    EXPECT_GT(area.width() - 1 - tabs.right(), 0);
    EXPECT_GT(area.height() - 1 - tabs.bottom(), 0);

    // Done once: the user's own resizing is not undone.
    form.resize(700, 500);
    QTest::qWait(50);
    EXPECT_EQ(form.size(), QSize(700, 500));
}

} // namespace
