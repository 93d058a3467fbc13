// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the three charts for looking at, in the language the
// environment asks for (LANGUAGE=en for English):
//   runsNNNN-…      after 1, 3, 9 and 1000 runs of different doping: the
//                   window, each chart as the screen shows it, and the
//                   pictures its menu exports (PNG at 1x and 2x, the SVG
//                   drawn, the clipboard's); the Fermi-level chart with the
//                   levels and the kelvin axis; a run hidden from the
//                   legend, on the screen and exported;
//   mixed-…         five runs, four of the stated model and one of Si,
//                   Fermi–Dirac, g_D = 2, g_A = 4, precise;
//   statistics-…    two Si runs that differ only in their statistics;
//   loaded-…        two Si runs and a file loaded after them;
//   takenback-…     a stated run and a Si one, the Si one taken back;
//   twenty-…        twenty runs of three models, in a window of its size;
//   othergrid-…     a run and a file of 5, 10, … 500 K loaded after it;
//   keyboard-…      three runs, the keyboard on the legend's second entry;
//   smaller-…       nine runs with the window's charts smaller, zoomed in,
//                   and after a tab switch.
//   chart_shots OUTDIR
// On a real X server (xvfb-run) the screen's pictures are the screen's own
// pixels; on any other platform they are the window's.

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/Messages.h"
#include "ui/ChartExport.h"
#include "ui/ChartView.h"
#include "ui/FontSubstitutions.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui/ModelDialog.h"
#include "ui/NoQtSettings.h"
#include "ui/QtTranslations.h"
#include "ui_MainWindow.h"
#include "ui_ModelDialog.h"

namespace {

QString outDir;

void Settle() {
    for (int turn = 0; turn < 5; ++turn)
        QApplication::processEvents();
}

void Press(MainWindow& form, int run) {
    Ui::MainWindow& ui = form.controls();
    // Donor densities a decade apart for the first few, then a slow climb.
    const double density = run < 4 ? std::pow(10.0, 16 - run) * (run % 2 ? 3 : 1) : 1e14 * std::pow(1.0046, run);
    ui.Edit2->setText(QString::number(density, 'g', 3));
    ui.Edit1->setText(QString::number(39 + (run % 5) * 4));
    ui.Button1->click();
}

// 「詳細設定…」 with the controls set by choose, then 「OK」.
void SetModel(MainWindow& form, const std::function<void(Ui::ModelDialog&)>& choose) {
    QTimer::singleShot(0, [choose] {
        auto* dialog = qobject_cast<ModelDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            std::fprintf(stderr, "no model dialog\n");
            return;
        }
        choose(dialog->controls());
        dialog->controls().OKButton->click();
    });
    form.showModelSettings();
}

void Stated(Ui::ModelDialog& ui) { ui.ResetButton->click(); }
void SiliconExample(Ui::ModelDialog& ui) {
    ui.SiMaterial->click();
    ui.FermiDiracStatistics->click();
    ui.DonorDegeneracyEdit->setText(QStringLiteral("2"));
    ui.AcceptorDegeneracyEdit->setText(QStringLiteral("4"));
    ui.PreciseStopRule->click();
}
void Silicon(Ui::ModelDialog& ui) {
    ui.ResetButton->click();
    ui.SiMaterial->click();
}
void SiliconFermiDirac(Ui::ModelDialog& ui) {
    Silicon(ui);
    ui.FermiDiracStatistics->click();
}

void Save(const QImage& image, const QString& name) {
    const QString path = QStringLiteral("%1/%2.png").arg(outDir, name);
    if (!image.save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// A widget as the screen shows it.
QImage OnScreen(QWidget& widget) {
    Settle();
    QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height()).toImage();
}

struct TChartPage {
    QWidget* page;
    TChartView* view;
    const char* name;
};

std::array<TChartPage, 3> Pages(MainWindow& form) {
    Ui::MainWindow& ui = form.controls();
    return {{{ui.TabSheet1, ui.Chart1, "n"}, {ui.TabSheet2, ui.Chart2, "p"}, {ui.TabSheet3, ui.Chart3, "ef"}}};
}

void ShootScreen(MainWindow& form, const QString& name) {
    for (const TChartPage& page : Pages(form)) {
        form.controls().PageControl1->setCurrentWidget(page.page);
        Save(OnScreen(*page.view), QStringLiteral("%1-%2-screen").arg(name, QLatin1String(page.name)));
    }
}

void ShootExports(MainWindow& form, const QString& name, bool every = false) {
    for (const TChartPage& page : Pages(form)) {
        form.controls().PageControl1->setCurrentWidget(page.page);
        Settle();
        TLineChart& chart = *page.view->LineChart();
        const QString base = QStringLiteral("%1/%2-%3-export").arg(outDir, name, QLatin1String(page.name));
        WriteChartImage(chart, base + QStringLiteral("-1x.png"), TImageFormat::Png, 1.0);
        std::printf("%s-1x.png\n", qPrintable(base));
        WriteChartImage(chart, base + QStringLiteral(".svg"), TImageFormat::Svg, 1.0);
        std::printf("%s.svg\n", qPrintable(base));
        QSvgRenderer svg(base + QStringLiteral(".svg"));
        QImage drawn(svg.viewBox().size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        Save(drawn, QStringLiteral("%1-%2-export-svg-drawn").arg(name, QLatin1String(page.name)));
        if (every) {
            WriteChartImage(chart, base + QStringLiteral("-2x.png"), TImageFormat::Png, 2.0);
            std::printf("%s-2x.png\n", qPrintable(base));
            Save(RenderChartImage(chart, 1.0), QStringLiteral("%1-%2-clipboard").arg(name, QLatin1String(page.name)));
        }
    }
}

void ShootWindow(MainWindow& form, const QString& name) {
    form.controls().PageControl1->setCurrentWidget(form.controls().TabSheet1);
    Save(OnScreen(form), name + QStringLiteral("-window"));
}

void Counts() {
    for (int runs : {1, 3, 9, 1000}) {
        MainWindow form;
        form.show();
        for (int run = 0; run < runs; ++run)
            Press(form, run);
        const QString name = QStringLiteral("runs%1").arg(runs, 4, 10, QLatin1Char('0'));
        ShootWindow(form, name);
        ShootScreen(form, name);
        ShootExports(form, name, true);
        form.showLevels(true);
        form.showTemperatureAxes(true);
        ShootScreen(form, name + QStringLiteral("-both"));
        ShootExports(form, name + QStringLiteral("-both"));
        form.showLevels(false);
        form.showTemperatureAxes(false);
        if (runs > 1) {
            // The run before the newest, and with more than eight the older
            // ones, hidden from the legend.
            form.toggleLegendEntry(TLegendEntry::ForRun(static_cast<std::size_t>(runs - 2)));
            if (runs > 8)
                form.toggleLegendEntry(TLegendEntry::ForOlderRuns());
            ShootScreen(form, name + QStringLiteral("-hidden"));
            ShootExports(form, name + QStringLiteral("-hidden"));
        }
    }
}

void Models() {
    {
        MainWindow form;
        form.show();
        for (int run = 0; run < 4; ++run)
            Press(form, run);
        SetModel(form, SiliconExample);
        form.controls().Button1->click();
        ShootWindow(form, QStringLiteral("mixed"));
        ShootScreen(form, QStringLiteral("mixed"));
        ShootExports(form, QStringLiteral("mixed"));
        form.toggleLegendEntry(TLegendEntry::ForRun(4)); // the Si run hidden
        ShootScreen(form, QStringLiteral("mixed-si-hidden"));
        ShootExports(form, QStringLiteral("mixed-si-hidden"));
    }
    {
        MainWindow form;
        form.show();
        SetModel(form, Silicon);
        form.controls().Button1->click();
        SetModel(form, SiliconFermiDirac);
        form.controls().Button1->click();
        ShootScreen(form, QStringLiteral("statistics"));
        ShootExports(form, QStringLiteral("statistics"));
    }
    {
        MainWindow form;
        form.show();
        SetModel(form, Silicon);
        Press(form, 0);
        Press(form, 1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("測定 <a>.txt"));
        form.saveFile(path);
        form.loadFile(path);
        ShootScreen(form, QStringLiteral("loaded"));
        ShootExports(form, QStringLiteral("loaded"));
    }
    {
        MainWindow form;
        form.show();
        form.controls().Button1->click();
        SetModel(form, Silicon);
        form.controls().Button1->click();
        form.removeLastRun();
        ShootExports(form, QStringLiteral("takenback"));
    }
    {
        MainWindow form;
        form.show();
        const std::function<void(Ui::ModelDialog&)> models[] = {Stated, Silicon, SiliconExample};
        for (int run = 0; run < 20; ++run) {
            if (run % 7 == 0)
                SetModel(form, models[run / 7]);
            Press(form, run);
        }
        ShootWindow(form, QStringLiteral("twenty"));
        ShootScreen(form, QStringLiteral("twenty"));
        ShootExports(form, QStringLiteral("twenty"));
    }
}

// A file of 5, 10, … 500 K loaded after a run: the status line says that
// its records stand by their rows.
void OtherGrid() {
    MainWindow form;
    form.show();
    form.controls().Button1->click();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("5K.txt"));
    form.saveFile(path);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QByteArray halved;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) {
            const qsizetype space = line.indexOf(' ');
            halved += QByteArray::number(line.left(space).toDouble() / 2) + line.mid(space) + '\n';
        }
    file.close();
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(halved);
    file.close();
    form.loadFile(path);
    ShootWindow(form, QStringLiteral("othergrid"));
}

// The legend with the keyboard on it: Tab to the chart, one entry on.
void Keyboard() {
    MainWindow form;
    form.show();
    for (int run = 0; run < 3; ++run)
        Press(form, run);
    form.controls().PageControl1->setCurrentWidget(form.controls().TabSheet1);
    Settle();
    form.controls().PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(form.controls().PageControl1->tabBar(), &tab);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(form.controls().Chart1, &right);
    Save(OnScreen(*form.controls().Chart1), QStringLiteral("keyboard-n-screen"));
}

void Smaller() {
    MainWindow form;
    form.show();
    for (int run = 0; run < 9; ++run)
        Press(form, run);
    for (const TChartPage& page : Pages(form))
        page.view->resize(400, 340);
    ShootScreen(form, QStringLiteral("smaller"));
    TLineChart& chart = *Pages(form)[0].view->LineChart();
    const QRectF area = chart.Chart()->plotArea();
    chart.ZoomTo(QRectF(area.left() + area.width() / 4, area.top() + 5, area.width() / 2, area.height() - 10));
    form.controls().PageControl1->setCurrentWidget(form.controls().TabSheet4);
    Settle();
    ShootScreen(form, QStringLiteral("smaller-zoomed-after-tab"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    StoreNoQtSettings();
    InstallFontSubstitutions();
    // The sentences' catalogue of the build, not of an installed program.
    if (InstallTranslations(application) == TLanguage::English)
        UseEnglishMessages(KELVARA_LOCALE_DIR);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("chart-shots");
    QDir().mkpath(outDir);
    Counts();
    Models();
    OtherGrid();
    Keyboard();
    Smaller();
    return 0;
}
