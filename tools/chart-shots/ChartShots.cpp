// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the three charts for looking at: after 1, 2, 3 and 1000 runs
// of different doping, each plain, with the levels, with the kelvin axis
// and with both; a run hidden from the legend; and the pictures the chart
// menu exports (PNG at 1x and 2x, SVG drawn at its size, the clipboard's).
//   chart_shots OUTDIR
// Runs on whatever platform Qt is given (xvfb-run for a real X server).

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTabWidget>

#include <cmath>
#include <cstdio>

#include "ui/ChartExport.h"
#include "ui/ChartView.h"
#include "ui/FontSubstitutions.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui/NoQtSettings.h"
#include "ui_MainWindow.h"

namespace {

void Press(MainWindow& form, int run) {
    Ui::MainWindow& ui = form.controls();
    // Donor densities a decade apart for the first few, then a slow climb.
    const double density = run < 4 ? std::pow(10.0, 16 - run) * (run % 2 ? 3 : 1) : 1e14 * std::pow(1.0046, run);
    ui.Edit2->setText(QString::number(density, 'g', 3));
    ui.Edit1->setText(QString::number(39 + (run % 5) * 4));
    ui.Button1->click();
}

void Save(const QImage& image, const QString& path) {
    if (!image.save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

void ShootCharts(MainWindow& form, const QString& dir, const QString& name) {
    Ui::MainWindow& ui = form.controls();
    QWidget* pages[] = {ui.TabSheet1, ui.TabSheet2, ui.TabSheet3};
    QChartView* views[] = {ui.Chart1, ui.Chart2, ui.Chart3};
    const char* charts[] = {"n", "p", "ef"};
    for (int i = 0; i < 3; ++i) {
        ui.PageControl1->setCurrentWidget(pages[i]);
        QApplication::processEvents();
        Save(views[i]->grab().toImage(), QStringLiteral("%1/%2-%3.png").arg(dir, name, QLatin1String(charts[i])));
    }
}

void ShootExports(MainWindow& form, const QString& dir, const QString& name) {
    Ui::MainWindow& ui = form.controls();
    ui.PageControl1->setCurrentWidget(ui.TabSheet3);
    QApplication::processEvents();
    auto* view = static_cast<TChartView*>(ui.Chart3);
    TLineChart& chart = *view->LineChart();
    const QString base = QStringLiteral("%1/%2-ef-export").arg(dir, name);
    WriteChartImage(chart, base + QStringLiteral("-1x.png"), TImageFormat::Png, 1.0);
    WriteChartImage(chart, base + QStringLiteral("-2x.png"), TImageFormat::Png, 2.0);
    WriteChartImage(chart, base + QStringLiteral(".svg"), TImageFormat::Svg, 1.0);
    QSvgRenderer svg(base + QStringLiteral(".svg"));
    QImage drawn(svg.viewBox().size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    Save(drawn, base + QStringLiteral("-svg-drawn.png"));
    Save(RenderChartImage(chart, 1.0), base + QStringLiteral("-clipboard.png"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    StoreNoQtSettings();
    InstallFontSubstitutions();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("chart-shots");
    QDir().mkpath(dir);

    for (int runs : {1, 2, 3, 1000}) {
        MainWindow form;
        form.show();
        for (int run = 0; run < runs; ++run)
            Press(form, run);
        QApplication::processEvents();
        const QString name = QStringLiteral("runs%1").arg(runs, 4, 10, QLatin1Char('0'));
        Save(form.grab().toImage(), QStringLiteral("%1/%2-window.png").arg(dir, name));
        ShootCharts(form, dir, name);
        form.showLevels(true);
        ShootCharts(form, dir, name + QStringLiteral("-levels"));
        form.showLevels(false);
        form.showTemperatureAxes(true);
        ShootCharts(form, dir, name + QStringLiteral("-kelvin"));
        form.showLevels(true);
        ShootCharts(form, dir, name + QStringLiteral("-both"));
        ShootExports(form, dir, name + QStringLiteral("-both"));
        if (runs > 1) {
            form.showLevels(false);
            form.showTemperatureAxes(false);
            // The run before the newest, hidden from the legend, and the older ones.
            form.toggleLegendEntry(TLegendEntry::ForRun(static_cast<std::size_t>(runs - 2)));
            if (runs > 8)
                form.toggleLegendEntry(TLegendEntry::ForOlderRuns());
            ShootCharts(form, dir, name + QStringLiteral("-hidden"));
        }
    }
    return 0;
}
