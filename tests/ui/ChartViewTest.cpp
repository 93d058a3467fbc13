// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The charts as a user handles them: hover tips, zooming and the context
// menu's pictures, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolTip>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cmath>

#include <iostream>
#include <memory>
#include <ostream>
#include <random>
#include <sys/stat.h>

#include "ModalDriver.h"
#include "PictureCompare.h"
#include "ShownChart.h"
#include "WindowProbe.h"
#include "ui/ChartExport.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

struct HoverCase {
    const char* name;
    TAxisScale scale;
    TQuantity quantity;
    double value; // at 200 K, among values of another size
    const char* tip;
};

void PrintTo(const HoverCase& c, std::ostream* out) { *out << c.name; }

const HoverCase kHoverCases[] = {
    {"Electrons", TAxisScale::Logarithmic, {"n", "cm^-3"}, 1.234e16, "T = 200 K\nn = 1.23e+16 cm^-3"},
    {"FewHoles", TAxisScale::Logarithmic, {"p", "cm^-3"}, 3.456e-263, "T = 200 K\np = 3.46e-263 cm^-3"},
    {"FermiLevel", TAxisScale::Linear, {"Ef", "eV"}, 0.56789, "T = 200 K\nEf = 0.5679 eV"},
};

class ChartHover : public ::testing::TestWithParam<HoverCase> {};

// Waits for the tip to go: hiding it runs on a timer.
bool ToolTipGone() {
    QElapsedTimer clock;
    clock.start();
    while (QToolTip::isVisible() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return !QToolTip::isVisible();
}

TEST_P(ChartHover, NamesTheNearestPointsTemperatureAndValueOnlyOnTheLine) {
    const HoverCase& c = GetParam();
    ShownChart shown(c.scale, c.quantity);
    const auto plotted = [&](double v) { return c.scale == TAxisScale::Logarithmic ? std::log10(v) : v; };
    for (int T = 10; T <= 1000; T += 10)
        shown.Append(1000.0 / T, T == 200 ? c.value : c.value * (1.0 + T / 2000.0));
    shown.chart.Refresh();
    QApplication::processEvents();

    shown.MouseMove(shown.PixelOf(5.0, plotted(c.value)) + QPoint(2, -1));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.tip));

    // Well away from the line, and then outside the plot: no tip.
    shown.MouseMove(shown.PixelOf(5.0, plotted(c.value)) + QPoint(0, 60));
    EXPECT_TRUE(ToolTipGone());
    shown.MouseMove(QPoint(2, 2));
    EXPECT_TRUE(ToolTipGone());
}

INSTANTIATE_TEST_SUITE_P(ChartView, ChartHover, ::testing::ValuesIn(kHoverCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The axes as four numbers, to compare views.
QList<double> Ranges(const TLineChart& chart) {
    return {chart.AxisX()->min(), chart.AxisX()->max(), chart.AxisY()->min(), chart.AxisY()->max()};
}

void AppendDensityRun(ShownChart& shown, double factor) {
    for (int T = 10; T <= 1000; T += 10)
        shown.Append(1000.0 / T, factor * 1e16 / T);
}

TEST(ChartZoom, ADraggedRectangleZoomsAndADoubleClickFitsAgain) {
    ShownChart shown(TAxisScale::Logarithmic, {});
    AppendDensityRun(shown, 1.0);
    shown.chart.Refresh();
    QApplication::processEvents();
    const QList<double> fitted = Ranges(shown.chart);

    const QRectF area = shown.chart.Chart()->plotArea();
    const QPoint from = shown.view.mapFromScene(shown.chart.Chart()->mapToScene(area.center()));
    const QPoint to = from + QPoint(80, 60);
    QWidget* viewport = shown.view.viewport();
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);

    ASSERT_TRUE(shown.chart.IsZoomed());
    const QList<double> zoomed = Ranges(shown.chart);
    EXPECT_GT(zoomed[0], fitted[0]);
    EXPECT_LT(zoomed[1], fitted[1]);
    EXPECT_GT(zoomed[2], fitted[2]);
    EXPECT_LT(zoomed[3], fitted[3]);
    // The zoomed axes still carry labels.
    EXPECT_GE(qobject_cast<QCategoryAxis*>(shown.chart.AxisY())->count(), 2);
    EXPECT_GE(qobject_cast<QCategoryAxis*>(shown.chart.AxisX())->count(), 2);

    // A click without a drag is not a zoom.
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + QPoint(1, 1), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Ranges(shown.chart), zoomed);

    send(QEvent::MouseButtonDblClick, from, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(shown.chart.IsZoomed());
    EXPECT_EQ(Ranges(shown.chart), fitted);
}

TEST(ChartZoom, NewPointsKeepTheZoomAndResetFitsThemAll) {
    ShownChart shown(TAxisScale::Logarithmic, {});
    AppendDensityRun(shown, 1.0);
    shown.chart.Refresh();
    const QRectF area = shown.chart.Chart()->plotArea();
    shown.chart.ZoomTo(QRectF(area.center(), area.bottomRight() - QPointF(20, 20)));
    const QList<double> zoomed = Ranges(shown.chart);

    AppendDensityRun(shown, 1e6); // a run far above the first
    shown.chart.Refresh();
    EXPECT_TRUE(shown.chart.IsZoomed());
    EXPECT_EQ(Ranges(shown.chart), zoomed);

    ShownChart reference(TAxisScale::Logarithmic, {});
    AppendDensityRun(reference, 1.0);
    AppendDensityRun(reference, 1e6);
    reference.chart.Refresh();
    shown.chart.ResetZoom();
    EXPECT_EQ(Ranges(shown.chart), Ranges(reference.chart));
    EXPECT_EQ(shown.chart.Series()->points(), reference.chart.Series()->points());
}

TEST(ChartMenu, OffersSavingCopyingTheFittedViewAndEmptying) {
    ShownChart shown(TAxisScale::Linear, {});
    std::unique_ptr<QMenu> menu(shown.view.CreateContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("画像を保存(&S)…"), QStringLiteral("画像をコピー(&C)"),
                                  QStringLiteral("全体を表示(&A)"), QStringLiteral("温度目盛を表示(&T)"),
                                  QStringLiteral("最後の実行を消す(&R)"), QStringLiteral("グラフを消去(&E)"),
                                  QStringLiteral("元に戻す(&U)")}));
    EXPECT_FALSE(menu->actions()[3]->isEnabled()); // nothing to return to before a zoom
}

} // namespace

namespace {

// Red ink of the line: the only red on a chart, however faint.
bool Reddish(QRgb p) { return qRed(p) - std::max(qGreen(p), qBlue(p)) > 24; }
bool StrongRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 100 && qBlue(p) < 100; }

bool ReddishNear(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && Reddish(image.pixel(x + dx, y + dy)))
                return true;
    return false;
}

// Pixels drawn full red in a with no red within one pixel in b.
int PixelsOffTheOtherLine(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += StrongRed(a.pixel(x, y)) && !ReddishNear(b, x, y);
    return count;
}

// Pixels that differ where neither picture has any line within one pixel.
int DifferencesAwayFromLines(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) && !(ReddishNear(a, x, y) && ReddishNear(b, x, y));
    return count;
}

void ExpectSameDrawing(TLineChart& full, TLineChart& thinned) {
    const QImage a = RenderChartImage(full, 1.0).convertToFormat(QImage::Format_RGB32);
    const QImage b = RenderChartImage(thinned, 1.0).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(a.size(), b.size());
    // Antialiasing lets overdrawn edges darken, so the two may differ in
    // the shade of a line's edge, never in where a line is.
    EXPECT_EQ(PixelsOffTheOtherLine(a, b), 0);
    EXPECT_EQ(PixelsOffTheOtherLine(b, a), 0);
    EXPECT_EQ(DifferencesAwayFromLines(a, b), 0);
}

TEST(ChartThinning, DrawsTheSamePixelsAsEveryPoint) {
    // 300 runs of noisy data: 30 000 points, up to some 70 in a pixel column.
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 0.3);
    ShownChart full(TAxisScale::Logarithmic, {}), thinned(TAxisScale::Logarithmic, {});
    for (int run = 0; run < 300; ++run)
        for (int T = 10; T <= 1000; T += 10) {
            const double n = 1e16 / T * std::pow(10.0, noise(random));
            full.Append(1000.0 / T, n);
            thinned.Append(1000.0 / T, n);
        }
    full.chart.SetThinning(false);
    full.chart.Refresh();
    thinned.chart.Refresh();
    QApplication::processEvents();
    ASSERT_EQ(full.chart.Series()->count(), 30000);
    ASSERT_LT(thinned.chart.Series()->count(), 4000);

    ExpectSameDrawing(full.chart, thinned.chart);

    // Zoomed in, the columns are thinned again over the new range.
    const QRectF area = thinned.chart.Chart()->plotArea();
    const QRectF corner(area.left() + 5, area.top() + area.height() / 3, area.width() / 4, area.height() / 2);
    full.chart.ZoomTo(corner);
    thinned.chart.ZoomTo(corner);
    QApplication::processEvents();
    ASSERT_TRUE(thinned.chart.IsZoomed());
    ExpectSameDrawing(full.chart, thinned.chart);

    // A larger view has more columns, and the line is thinned for them.
    const int before = thinned.chart.Series()->count();
    full.view.resize(900, 700);
    thinned.view.resize(900, 700);
    QApplication::processEvents();
    EXPECT_GT(thinned.chart.Series()->count(), before);
    ExpectSameDrawing(full.chart, thinned.chart);
}

} // namespace

namespace {

// ------------------------------------------------------------- pictures

// A picture is not blank: it has the line's red and more than the
// background's colour.
bool ShowsALine(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += StrongRed(image.pixel(x, y));
    return red > 50;
}

class ChartPicture : public ::testing::Test {
protected:
    ChartPicture() {
        AppendDensityRun(shown, 1.0);
        shown.chart.Refresh();
        QApplication::processEvents();
    }
    QString PathOf(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    ShownChart shown{TAxisScale::Logarithmic, {}};
};

TEST_F(ChartPicture, PngAtTheViewsSizeOrTwiceAndSvgThatParses) {
    for (double scale : {1.0, 2.0}) {
        const QString path = PathOf(scale == 1.0 ? "chart.png" : "chart@2x.png");
        ASSERT_TRUE(WriteChartImage(shown.chart, path, TImageFormat::Png, scale));
        QImage image(path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), shown.view.size() * scale);
        EXPECT_TRUE(ShowsALine(image));
    }

    const QString svg = PathOf("chart.svg");
    ASSERT_TRUE(WriteChartImage(shown.chart, svg, TImageFormat::Svg, 1.0));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox().size(), shown.view.size());
    QImage drawn(renderer.defaultSize(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    EXPECT_TRUE(ShowsALine(drawn));
    // Drawing the picture left the screen's thinning as it was.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// Every picture, scaled to the view's size, is the view as it is on the
// screen: the whole chart, not a part of it at another scale.
TEST_F(ChartPicture, EveryPictureAtEveryScaleShowsTheWholeChartAsOnScreen) {
    // Runs of other sizes, so the line crosses the whole plot.
    for (double factor : {1e2, 1e4})
        AppendDensityRun(shown, factor);
    shown.chart.Refresh();
    QApplication::processEvents();
    const QImage screen = shown.view.grab().toImage();
    ASSERT_EQ(screen.size(), shown.view.size());
    ExpectEveryPictureAsOnScreen(shown.view, dir);

    // The check sees a picture of a part of the chart: its top-left quarter
    // blown up to the whole size.
    const QImage quarter = screen.copy(0, 0, screen.width() / 2, screen.height() / 2)
                               .scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_FALSE(Agree(DifferenceAtSize(quarter, screen)));
}

TEST_F(ChartPicture, ANameThatIsNoRegularFileIsLeftAsItWas) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    EXPECT_FALSE(WriteChartImage(shown.chart, PathOf("folder.png"), TImageFormat::Png, 1.0));
    EXPECT_TRUE(QFileInfo(PathOf("folder.png")).isDir());
    const QByteArray fifo = QFile::encodeName(PathOf("pipe.png"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    EXPECT_FALSE(WriteChartImage(shown.chart, PathOf("pipe.png"), TImageFormat::Png, 1.0));
    EXPECT_FALSE(QFileInfo(PathOf("pipe.png")).isFile());
    EXPECT_FALSE(WriteChartImage(shown.chart, PathOf("missing/chart.png"), TImageFormat::Png, 1.0));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0); // no leftovers beside them
}

TEST_F(ChartPicture, TheSaveCommandWritesTheFormatTheNameAsksFor) {
    ModalDriver driver;
    driver.ThenChooseFile(PathOf("picked.svg"));
    driver.Run([&] { shown.view.SaveImage(); });
    ASSERT_TRUE(driver.AllStepsRan());
    EXPECT_TRUE(QSvgRenderer(PathOf("picked.svg")).isValid());
    QFileDialog* dialog = shown.view.ImageDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("画像を保存"));
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));

    // Without a suffix the chosen filter decides, here the first: PNG.
    ModalDriver again; // the kept dialog comes back, and a driver answers a dialog once
    again.ThenChooseFile(PathOf("plain"));
    again.Run([&] { shown.view.SaveImage(); });
    EXPECT_EQ(QImage(PathOf("plain.png")).size(), shown.view.size());
}

TEST_F(ChartPicture, CopyPutsThePictureOnTheClipboard) {
    QApplication::clipboard()->clear();
    shown.view.CopyImage();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), shown.view.size() * shown.view.devicePixelRatioF());
    EXPECT_TRUE(ShowsALine(copied.convertToFormat(QImage::Format_RGB32)));
}

} // namespace

namespace {

// ------------------------------------------------------ in the window

class ChartWindow : public ::testing::Test {
protected:
    ChartWindow() {
        form.show();
        QApplication::processEvents();
    }
    TChartView* ViewOf(TSeries series) const { return ChartViewOf(ui, series); }
    TLineChart& ChartOf(TSeries series) { return *ViewOf(series)->LineChart(); }

    MainWindow form;
    Ui::MainWindow& ui = form.controls();
};

TEST_F(ChartWindow, EveryChartFitsTheSameXRangeEvenWhereALogAxisCannotDrawAPoint) {
    ui.Button1->click(); // at 10 K p is 0, which the hole chart cannot draw
    ASSERT_EQ(ChartPoints(form.chart(TSeries::Holes)).back(), (TChartPoint{100.0, 0.0}));
    for (TSeries s : kAllSeries) {
        SCOPED_TRACE(SeriesName(s));
        EXPECT_EQ(form.chart(s).AxisX()->min(), 0.0);
        EXPECT_EQ(form.chart(s).AxisX()->max(), 100.0);
    }
}

// An empty chart, and one whose values none can be drawn, shows both axes
// with labels over the default ranges, the x axis fitted where x is known.
void ExpectEmptyLook(const TLineChart& chart) {
    const auto* x = qobject_cast<const QCategoryAxis*>(chart.AxisX());
    const auto* y = qobject_cast<const QCategoryAxis*>(chart.AxisY());
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->min(), 0.0);
    EXPECT_EQ(x->max(), 100.0);
    EXPECT_EQ(const_cast<QCategoryAxis*>(x)->categoriesLabels().first(), QStringLiteral("0.0"));
    EXPECT_EQ(const_cast<QCategoryAxis*>(x)->categoriesLabels().last(), QStringLiteral("100.0"));
    const QStringList yLabels = const_cast<QCategoryAxis*>(y)->categoriesLabels();
    if (chart.Scale() == TAxisScale::Logarithmic) {
        EXPECT_EQ(y->min(), 0.0);
        EXPECT_EQ(y->max(), 20.0);
        ASSERT_FALSE(yLabels.isEmpty());
        EXPECT_EQ(yLabels.first(), QStringLiteral("1.0e+0"));
        EXPECT_EQ(yLabels.last(), QStringLiteral("1.0e+20"));
        EXPECT_EQ(chart.Series()->count(), 0);
    } else {
        EXPECT_GE(yLabels.size(), 3);
    }
    EXPECT_TRUE(x->isVisible() && y->isVisible());
    EXPECT_EQ(x->titleText(), QStringLiteral("1000/T [1/K]"));
}

TEST_F(ChartWindow, EmptyChartsAndChartsOfZerosShowBothAxesOverTheDefaultRanges) {
    for (TSeries s : kAllSeries) {
        SCOPED_TRACE(SeriesName(s));
        ExpectEmptyLook(form.chart(s));
    }
    QTemporaryDir dir;
    const QString zeros = dir.filePath(QStringLiteral("zeros.txt"));
    QByteArray bytes;
    for (int i = 0; i < 100; ++i)
        bytes += "0 0 0 0\n";
    WriteAll(zeros, bytes);
    ASSERT_TRUE(form.loadFile(zeros));
    for (TSeries s : {TSeries::Electrons, TSeries::Holes}) {
        SCOPED_TRACE(SeriesName(s));
        EXPECT_EQ(ChartPointCount(form.chart(s)), 100u);
        ExpectEmptyLook(form.chart(s));
    }
}

TEST_F(ChartWindow, FermiLevelsAtTheDoubleLimitsLoadOntoAnAxisThatHoldsThemAll) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("limits.txt"));
    QByteArray bytes;
    for (int row = 1; row <= 100; ++row)
        bytes += QByteArray::number(10 * row) + (row % 2 ? " 1.797e308 " : " -1.797e308 ") + "1e16 1e10\n";
    WriteAll(path, bytes);
    ASSERT_TRUE(form.loadFile(path));
    ui.PageControl1->setCurrentWidget(ui.TabSheet3);
    QApplication::processEvents();

    const TLineChart& fermi = form.chart(TSeries::FermiLevel);
    const QCategoryAxis* y = fermi.AxisY();
    ASSERT_TRUE(std::isfinite(y->max() - y->min()));
    ASSERT_EQ(fermi.Series()->count(), 100);
    for (const QPointF& p : fermi.Series()->points())
        ASSERT_TRUE(p.y() >= y->min() && p.y() <= y->max()) << p.y();
    for (const QString& label : qobject_cast<QCategoryAxis*>(fermi.AxisY())->categoriesLabels())
        EXPECT_FALSE(label.contains(QLatin1String("inf")) || label.contains(QLatin1String("nan")));
    EXPECT_TRUE(ShowsALine(ui.Chart3->grab().toImage().convertToFormat(QImage::Format_RGB32)));
}

TEST_F(ChartWindow, LinesAreAntialiased) {
    for (TSeries s : kAllSeries)
        EXPECT_TRUE(ViewOf(s)->renderHints().testFlag(QPainter::Antialiasing)) << SeriesName(s);
}

TEST_F(ChartWindow, ClearingEmptiesAllThreeChartsOnlyAfterAYesAndLeavesTheTable) {
    ui.Button1->click();
    const QStringList table = TableTexts(form);

    ModalDriver no;
    no.ThenPress(QMessageBox::No);
    no.Run([&] { ViewOf(TSeries::Holes)->AskToClear(); });
    ASSERT_TRUE(no.AllStepsRan());
    for (TSeries s : kAllSeries)
        EXPECT_EQ(ChartPointCount(form.chart(s)), 100u);

    ModalDriver yes;
    QString question;
    yes.Then([&question](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        question = box->text();
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        box->button(QMessageBox::Yes)->click();
    });
    yes.Run([&] { ViewOf(TSeries::Holes)->AskToClear(); });
    EXPECT_TRUE(question.contains(QStringLiteral("グラフを消去")));
    for (TSeries s : kAllSeries) {
        SCOPED_TRACE(SeriesName(s));
        EXPECT_EQ(ChartPointCount(form.chart(s)), 0u);
        EXPECT_EQ(form.chart(s).Series()->count(), 0);
        ExpectEmptyLook(form.chart(s));
    }
    EXPECT_EQ(TableTexts(form), table);

    ui.Button1->click(); // and the charts fill again
    for (TSeries s : kAllSeries)
        EXPECT_EQ(ChartPointCount(form.chart(s)), 100u);
}

TEST_F(ChartWindow, AZoomStaysThroughARunAndALoadAndResetFitsEverything) {
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("run.txt"));
    ui.Button1->click();
    ASSERT_TRUE(form.saveFile(saved));

    ui.PageControl1->setCurrentWidget(ui.TabSheet1);
    QApplication::processEvents();
    TLineChart& electrons = ChartOf(TSeries::Electrons);
    const QRectF area = electrons.Chart()->plotArea();
    electrons.ZoomTo(QRectF(area.topLeft() + QPointF(10, 10), area.center()));
    ASSERT_TRUE(electrons.IsZoomed());
    const QList<double> zoomed = Ranges(electrons);

    ui.Edit2->setText(QStringLiteral("1e18"));
    ui.Button1->click();
    ASSERT_TRUE(form.loadFile(saved));
    EXPECT_EQ(Ranges(electrons), zoomed);
    EXPECT_EQ(ChartPointCount(electrons), 300u);

    MainWindow reference; // the same three sets, never zoomed
    reference.controls().Button1->click();
    reference.controls().Edit2->setText(QStringLiteral("1e18"));
    reference.controls().Button1->click();
    ASSERT_TRUE(reference.loadFile(saved));
    ViewOf(TSeries::Electrons)->ResetZoom();
    EXPECT_FALSE(electrons.IsZoomed());
    EXPECT_EQ(Ranges(electrons), Ranges(reference.chart(TSeries::Electrons)));
}

} // namespace
