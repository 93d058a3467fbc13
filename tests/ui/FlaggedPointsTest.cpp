// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The points of a sweep not to take at face value (unsolved, or solved
// only roughly), as the window shows them: a hollow marker on their line in
// each chart, on the screen and in the exported pictures, and their table
// rows coloured with a tip that says why, while 「保存」 writes the same
// bytes. Which points they are is the sweep's summary, which the status
// line names too.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QFontMetrics>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <cmath>
#include <ostream>
#include <vector>

#include "PictureCompare.h"
#include "ScreenPixels.h"
#include "WindowProbe.h"
#include "carriers/TemperatureSweep.h"
#include "report/SweepReport.h"
#include "report/TableTexts.h"
#include "results/ResultFile.h"
#include "ui/ChartExport.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui/PointMarkersItem.h"
#include "ui/SystemLocale.h"
#include "ui/WidgetOutput.h"
#include "ui_MainWindow.h"

namespace {

// What lies at a point's place on a picture: a hollow ring (ink all round
// it, none inside), a filled disc (ink inside and round it), or no marker
// at all (ink only where the line crosses the ring).
enum class TMark { Hollow, Filled, Absent, Unclear };

std::ostream& operator<<(std::ostream& out, TMark mark) {
    const char* names[] = {"hollow", "filled", "absent", "unclear"};
    return out << names[static_cast<int>(mark)];
}

TMark MarkAt(const QImage& image, QPointF centre, double scale) {
    // Eight places on the ring, and the middle within 1.5 px of it.
    const double radius = TPointMarkersItem::kRadius * scale;
    int ring = 0;
    for (int k = 0; k < 8; ++k) {
        const double angle = k * M_PI / 4;
        const QPoint at(static_cast<int>(std::floor(centre.x() + radius * std::cos(angle))),
                        static_cast<int>(std::floor(centre.y() + radius * std::sin(angle))));
        ring += image.valid(at) && LineInk(image.pixel(at));
    }
    int inside = 0, insideInk = 0;
    const double reach = 1.5 * scale;
    for (int y = static_cast<int>(std::floor(centre.y() - reach)); y <= centre.y() + reach; ++y)
        for (int x = static_cast<int>(std::floor(centre.x() - reach)); x <= centre.x() + reach; ++x)
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) <= reach && image.valid(x, y)) {
                ++inside;
                insideInk += LineInk(image.pixel(x, y));
            }
    if (ring >= 7 && insideInk == 0)
        return TMark::Hollow;
    if (ring >= 7 && insideInk == inside)
        return TMark::Filled;
    if (ring <= 3)
        return TMark::Absent;
    return TMark::Unclear;
}

// Inputs of the four fields and a chart.
struct ChartCase {
    const char* name;
    double doping[4];
    TSeries series;
};
void PrintTo(const ChartCase& c, std::ostream* out) { *out << c.name; }

// The start-up inputs are rough at 10 K only, where p underflows to 0 and
// only n and Ef have a point to mark; a nearly compensated sample (1e13
// donors against 9.99e12 acceptors) is rough from 10 to 350 K.
constexpr double kCompensated[] = {45, 1e13, 45, 9.99e12};
const ChartCase kFlaggedCharts[] = {
    {"StartupElectrons", {39, 1e16, 45, 1e10}, TSeries::Electrons},
    {"StartupFermiLevel", {39, 1e16, 45, 1e10}, TSeries::FermiLevel},
    {"CompensatedElectrons", {45, 1e13, 45, 9.99e12}, TSeries::Electrons},
    {"CompensatedHoles", {45, 1e13, 45, 9.99e12}, TSeries::Holes},
    {"CompensatedFermiLevel", {45, 1e13, 45, 9.99e12}, TSeries::FermiLevel},
};

QString Text(double value) { return QString::number(value, 'g', 17); }

// A window after 「実 行」 with doping, and the same sweep worked out on its own.
class FlaggedWindow {
protected:
    explicit FlaggedWindow(const double (&doping)[4])
        : sweep(RunSweep(MakeDopingInput(doping[0], doping[1], doping[2], doping[3]))) {
        form.resize(1000, 700);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        Press(doping);
        for (std::size_t k = 0; k < sweep.points.size(); ++k)
            (sweep.summary.Hollow(k) ? flagged : solved).push_back(sweep.points[k]);
    }

    void Press(const double (&doping)[4]) {
        ui.Edit1->setText(Text(doping[0]));
        ui.Edit2->setText(Text(doping[1]));
        ui.Edit3->setText(Text(doping[2]));
        ui.Edit4->setText(Text(doping[3]));
        ui.Button1->click();
    }

    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    const TSweepResult sweep;
    std::vector<TCarrierPoint> flagged, solved;
};

class FlaggedPoints : public FlaggedWindow, public ::testing::TestWithParam<ChartCase> {
protected:
    FlaggedPoints() : FlaggedWindow(GetParam().doping) {}

    TChartView& View() const { return *ChartViewOf(ui, GetParam().series); }
    TLineChart& Chart() const { return *View().LineChart(); }

    double Value(const TCarrierPoint& point) const {
        return GetParam().series == TSeries::Electrons ? point.n
               : GetParam().series == TSeries::Holes   ? point.p
                                                       : point.Ef;
    }
    bool Drawable(const TCarrierPoint& point) const {
        return GetParam().series == TSeries::FermiLevel ? std::isfinite(point.Ef) : Value(point) > 0.0;
    }

    // Where the chart library puts the point on the view.
    QPointF OnTheView(const TCarrierPoint& point) const {
        const double value = GetParam().series == TSeries::FermiLevel ? point.Ef : std::log10(Value(point));
        const QPointF inChart = Chart().Chart()->mapToPosition(
            QPointF(1000.0 / point.T * Chart().PlotScaleX(), value * Chart().PlotScaleY()), Chart().Series());
        return QPointF(View().mapFromScene(Chart().Chart()->mapToScene(inChart)));
    }

    // Whether another point's marker would reach into this one's: the
    // warm points of a sweep lie a pixel apart.
    bool Alone(const TCarrierPoint& point) const {
        const QPointF at = OnTheView(point);
        for (const TCarrierPoint& other : flagged) {
            const QPointF there = OnTheView(other);
            if (other.T != point.T && Drawable(other) && std::hypot(at.x() - there.x(), at.y() - there.y()) < 12)
                return false;
        }
        return true;
    }

    // Every flagged point that stands alone hollow, and the solved ones at
    // 400, 500 and 1000 K bare, on a picture of the view at scale.
    void ExpectMarks(const QImage& picture, double scale, const char* what) {
        SCOPED_TRACE(what);
        int drawn = 0;
        for (const TCarrierPoint& point : flagged) {
            // A value the chart cannot draw (p underflows to 0 at 10 K) has no place.
            if (Drawable(point) && Alone(point)) {
                EXPECT_EQ(MarkAt(picture, OnTheView(point) * scale, scale), TMark::Hollow) << point.T << " K";
                ++drawn;
            }
        }
        ASSERT_GT(drawn, 0) << "no flagged point on this chart";
        for (const TCarrierPoint& point : solved) {
            if ((point.T == 400 || point.T == 500 || point.T == 1000) && Alone(point)) {
                EXPECT_EQ(MarkAt(picture, OnTheView(point) * scale, scale), TMark::Absent) << point.T << " K";
            }
        }
    }
};

TEST_P(FlaggedPoints, AreHollowOnTheirLineOnTheScreenAndInEveryPicture) {
    ui.PageControl1->setCurrentIndex(static_cast<int>(IndexOf(GetParam().series)));
    QApplication::processEvents();
    ExpectMarks(OnScreen(View()), 1.0, "on the screen");

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("chart.png"));
    ASSERT_TRUE(WriteChartImage(Chart(), png, TImageFormat::Png, 2.0));
    ExpectMarks(QImage(png).convertToFormat(QImage::Format_RGB32), 2.0, "PNG at 2x");
    const QString svg = dir.filePath(QStringLiteral("chart.svg"));
    ASSERT_TRUE(WriteChartImage(Chart(), svg, TImageFormat::Svg, 1.0));
    QImage drawn = DrawnSvg(svg, 1.0);
    ExpectMarks(drawn.convertToFormat(QImage::Format_RGB32), 1.0, "SVG");
}

// A hidden run takes its markers with its line; shown again, they come back.
TEST_P(FlaggedPoints, GoWithTheirRunWhenItIsHidden) {
    ui.Button1->click(); // a second run, the same, so that there is a legend
    ui.PageControl1->setCurrentIndex(static_cast<int>(IndexOf(GetParam().series)));
    form.toggleLegendEntry(TLegendEntry::ForRun(0));
    form.toggleLegendEntry(TLegendEntry::ForRun(1));
    QApplication::processEvents();
    const QImage hidden = OnScreen(View());
    for (const TCarrierPoint& point : flagged) {
        if (Drawable(point) && Alone(point)) {
            EXPECT_EQ(MarkAt(hidden, OnTheView(point), 1.0), TMark::Absent) << point.T << " K";
        }
    }
    form.toggleLegendEntry(TLegendEntry::ForRun(1));
    QApplication::processEvents();
    ExpectMarks(OnScreen(View()), 1.0, "shown again");
}

// The width of the tip on the screen (Qt's tip is a label of its own).
int TipWidth() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget->width();
    return -1;
}

// The tip's text, its lines apart by '\n' whether it is plain or rich.
QString PlainTip() {
    const QString tip = QToolTip::text();
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// The mouse on a point: a flagged one's tip ends with the reason its table
// row gives, a solved one's names none. Which point the tip is for is read
// from its temperature, for the warm points of a sweep lie a pixel apart.
TEST_P(FlaggedPoints, SayWhyInTheirHoverTip) {
    ui.PageControl1->setCurrentIndex(static_cast<int>(IndexOf(GetParam().series)));
    QApplication::processEvents();
    int withReason = 0, withoutReason = 0;
    for (const TCarrierPoint& point : sweep.points) {
        if (!Drawable(point))
            continue;
        // A point on the plot's edge (10 K is its right and often its
        // lowest) is hovered from a pixel inside, as a user would.
        for (const QPoint nudge : {QPoint(0, 0), QPoint(-1, -1)}) {
            const QPoint at = OnTheView(point).toPoint() + nudge;
            QMouseEvent move(QEvent::MouseMove, at, View().viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(View().viewport(), &move);
            if (QToolTip::isVisible())
                break;
        }
        ASSERT_TRUE(QToolTip::isVisible()) << point.T << " K";
        // A tip with a long line is rich text, one paragraph a line.
        const QString plain = PlainTip();
        const QStringList lines = plain.split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 2) << plain.toStdString();
        const QString temperature = lines.at(0);
        std::size_t k = 0;
        while (k < sweep.points.size()
               && temperature != QStringLiteral("T = %1 K").arg(static_cast<int>(sweep.points[k].T)))
            ++k;
        ASSERT_LT(k, sweep.points.size()) << temperature.toStdString();
        const std::string why = FlaggedPointWords(sweep.summary, k);
        if (why.empty()) {
            EXPECT_EQ(lines.size(), 2) << plain.toStdString();
            ++withoutReason;
        } else {
            EXPECT_EQ(lines.size(), 3) << plain.toStdString();
            EXPECT_EQ(lines.last().toStdString(), why) << temperature.toStdString();
            // Wrapped, not one line as wide as the sentence.
            EXPECT_LT(TipWidth(), QFontMetrics(QToolTip::font()).horizontalAdvance(QString::fromStdString(why)))
                << temperature.toStdString();
            ++withReason;
        }
    }
    EXPECT_GT(withReason, 0);
    EXPECT_GT(withoutReason, 0);
}

INSTANTIATE_TEST_SUITE_P(Charts, FlaggedPoints, ::testing::ValuesIn(kFlaggedCharts),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The table: each flagged row in the flag's colour on the screen, with the
// reason as its tip and for a screen reader; the other rows as ever; and
// 「保存」 writes exactly the texts, as the command line's table does.
class FlaggedRows : public FlaggedWindow, public ::testing::Test {
protected:
    FlaggedRows() : FlaggedWindow(kCompensated) {}
};

TEST_F(FlaggedRows, MarkTheirTableRowsAndLeaveTheSavedBytes) {
    ui.PageControl1->setCurrentIndex(3);
    QTableWidget& grid = *form.table();
    QApplication::processEvents();
    const QImage screen = OnScreen(grid);
    for (std::size_t k = 0; k < sweep.points.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        const std::string why = FlaggedPointWords(sweep.summary, k);
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QTableWidgetItem* item = grid.item(row, column);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->toolTip().toStdString(), why) << row;
            EXPECT_EQ(item->data(Qt::AccessibleDescriptionRole).toString().toStdString(), why) << row;
            // The cell's ground, just inside its lower right corner (the
            // text stands at the left), where the row is on the screen.
            const QRect cell = grid.visualItemRect(item);
            const QPoint at = grid.viewport()->mapTo(&grid, cell.bottomRight() - QPoint(3, 3));
            if (!grid.viewport()->rect().contains(cell.bottomRight()))
                continue;
            const QColor ground = screen.pixelColor(at);
            if (why.empty())
                EXPECT_EQ(ground, grid.palette().base().color()) << row << "," << column;
            else
                EXPECT_EQ(ground, FlaggedCellColour()) << row << "," << column;
        }
    }
    EXPECT_EQ(FlaggedCellColour(), QColor(255, 228, 160));

    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.txt"));
    ASSERT_TRUE(form.saveFile(saved));
    TTableTexts texts;
    ShowSweep(sweep, texts, SystemDecimalSeparator());
    const TTableRecords records = RecordsOfTable(texts, SystemDecimalSeparator());
    ASSERT_FALSE(records.badCell.has_value());
    EXPECT_EQ(ReadAll(saved).toStdString(), FormatResultRecords(records.records));
}

// A new run's rows lose the marks the old one left and take its own: with
// 1e20 donors, 10 K is rough and 100–1000 K unsolved, 50 K (rough in the
// compensated sample) neither.
TEST_F(FlaggedRows, AreTheNewestRunsAlone) {
    const double heavy[] = {39, 1e20, 45, 1e10};
    const TSweepResult other = RunSweep(MakeDopingInput(39, 1e20, 45, 1e10));
    ASSERT_FALSE(FlaggedPointWords(sweep.summary, 4).empty());
    ASSERT_TRUE(FlaggedPointWords(other.summary, 4).empty());
    ASSERT_FALSE(FlaggedPointWords(other.summary, 49).empty());
    Press(heavy);
    for (std::size_t k = 0; k < other.points.size(); ++k) {
        const std::string why = FlaggedPointWords(other.summary, k);
        const QTableWidgetItem* item = form.table()->item(static_cast<int>(k) + 1, IndexOf(TColumn::Electrons));
        EXPECT_EQ(item->toolTip().toStdString(), why) << other.points[k].T;
        EXPECT_EQ(item->background().style(), why.empty() ? Qt::NoBrush : Qt::SolidPattern) << other.points[k].T;
    }
}

// 「最後の実行を消す」 brings the run before back into the table with its
// marks, and 元に戻す the one taken back with its own.
TEST_F(FlaggedRows, ComeBackWithTheirRunInTheTable) {
    const double heavy[] = {39, 1e20, 45, 1e10};
    Press(heavy);
    const TSweepResult other = RunSweep(MakeDopingInput(39, 1e20, 45, 1e10));
    const auto expectMarks = [&form = form](const TSweepResult& shown, const char* when) {
        SCOPED_TRACE(when);
        for (std::size_t k = 0; k < shown.points.size(); ++k) {
            const std::string why = FlaggedPointWords(shown.summary, k);
            const QTableWidgetItem* item = form.table()->item(static_cast<int>(k) + 1, IndexOf(TColumn::Holes));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->toolTip().toStdString(), why) << shown.points[k].T;
            EXPECT_EQ(item->background().style(), why.empty() ? Qt::NoBrush : Qt::SolidPattern) << shown.points[k].T;
        }
    };
    expectMarks(other, "the second run");
    form.removeLastRun();
    expectMarks(sweep, "the second run taken back");
    form.undoTakingBack();
    expectMarks(other, "brought back");
}

} // namespace
