// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures for looking at: the model dialog's table of further species
// (empty, with three species, with eight of each, with a bad value), and
// the window after 「実 行」 with its flagged points (the start-up inputs,
// and a compensated sample): each chart, its exported PNG and SVG, and the
// data page. In the language the environment asks for.
//   physics_shots OUTDIR
// Runs on whatever platform Qt is given (xvfb-run for a real X server).

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTableWidget>

#include <cstdio>

#include "platform/Messages.h"
#include "ui/ChartExport.h"
#include "ui/ChartView.h"
#include "ui/FontSubstitutions.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui/ModelDialog.h"
#include "ui/NoQtSettings.h"
#include "ui/QtTranslations.h"
#include "ui/SpeciesTable.h"
#include "ui_MainWindow.h"
#include "ui_ModelDialog.h"

namespace {

void Save(const QImage& image, const QString& path) {
    if (!image.save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

void Settle() {
    for (int turn = 0; turn < 5; ++turn)
        QApplication::processEvents();
}

// The dialog with count further species of each kind (the first has
// rows rows: donors, then acceptors), a bad value where asked.
void ShootDialog(MainWindow& form, const QString& dir, const QString& name, int donors, int acceptors, bool bad) {
    ModelDialog dialog(&form);
    TSpeciesTable& table = *dialog.speciesTable();
    const char* donorLevels[] = {"52.1", "91.8", "120", "140", "160", "180", "200", "250"};
    for (int k = 0; k < donors; ++k) {
        table.Add(TSpeciesKind::Donor);
        table.Grid()->item(k, 1)->setText(QString::fromLatin1(donorLevels[k]));
        table.Grid()->item(k, 2)->setText(QStringLiteral("5e15"));
    }
    for (int k = 0; k < acceptors; ++k) {
        table.Add(TSpeciesKind::Acceptor);
        const int row = donors + k;
        table.Grid()->item(row, 1)->setText(QString::number(200 + 10 * k));
        table.Grid()->item(row, 2)->setText(QStringLiteral("1e15"));
    }
    if (bad)
        table.Grid()->item(donors > 1 ? 1 : 0, 2)->setText(QStringLiteral("-5e15"));
    table.Grid()->setCurrentCell(-1, -1);
    dialog.show();
    Settle();
    Save(dialog.grab().toImage(), QStringLiteral("%1/%2.png").arg(dir, name));
}

void ShootCharts(MainWindow& form, const QString& dir, const QString& name) {
    Ui::MainWindow& ui = form.controls();
    QWidget* pages[] = {ui.TabSheet1, ui.TabSheet2, ui.TabSheet3};
    QChartView* views[] = {ui.Chart1, ui.Chart2, ui.Chart3};
    const char* charts[] = {"n", "p", "ef"};
    for (int i = 0; i < 3; ++i) {
        ui.PageControl1->setCurrentWidget(pages[i]);
        Settle();
        Save(form.grab().toImage(), QStringLiteral("%1/%2-%3-window.png").arg(dir, name, QLatin1String(charts[i])));
        TLineChart& chart = *static_cast<TChartView*>(views[i])->LineChart();
        const QString base = QStringLiteral("%1/%2-%3-export").arg(dir, name, QLatin1String(charts[i]));
        WriteChartImage(chart, base + QStringLiteral("-2x.png"), TImageFormat::Png, 2.0);
        WriteChartImage(chart, base + QStringLiteral(".svg"), TImageFormat::Svg, 1.0);
        QSvgRenderer svg(base + QStringLiteral(".svg"));
        QImage drawn(svg.viewBox().size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        Save(drawn, base + QStringLiteral("-svg-drawn.png"));
    }
    ui.PageControl1->setCurrentWidget(ui.TabSheet4);
    Settle();
    Save(form.grab().toImage(), QStringLiteral("%1/%2-data-window.png").arg(dir, name));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    StoreNoQtSettings();
    InstallFontSubstitutions();
    // The windows' texts as the program chooses them; the sentences from the
    // build's catalogue (this program does not stand where the installed
    // one would find it).
    if (InstallTranslations(application) == TLanguage::English)
        UseEnglishMessages(KELVARA_LOCALE_DIR);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("physics-shots");
    QDir().mkpath(dir);

    MainWindow form;
    form.show();
    Settle();
    ShootDialog(form, dir, QStringLiteral("dialog-species-none"), 0, 0, false);
    ShootDialog(form, dir, QStringLiteral("dialog-species-3"), 2, 1, false);
    ShootDialog(form, dir, QStringLiteral("dialog-species-8-8"), 8, 8, false);
    ShootDialog(form, dir, QStringLiteral("dialog-species-bad"), 2, 1, true);

    Ui::MainWindow& ui = form.controls();
    ui.Button1->click();
    ShootCharts(form, dir, QStringLiteral("startup"));

    // A compensated sample: 1e13 donors against 9.99e12 acceptors.
    ui.Edit2->setText(QStringLiteral("1e13"));
    ui.Edit3->setText(QStringLiteral("45"));
    ui.Edit4->setText(QStringLiteral("9.99e12"));
    ui.Button1->click();
    ShootCharts(form, dir, QStringLiteral("compensated"));
    std::printf("status: %s\n", qPrintable(ui.Label15->text()));

    // 「詳しい列を表示」 on the compensated sample's table.
    {
        ModelDialog dialog(&form);
        dialog.setModel(form.model());
        dialog.setDetailColumns(true);
        dialog.show();
        Settle();
        Save(dialog.grab().toImage(), QStringLiteral("%1/dialog-detail-columns.png").arg(dir));
    }
    form.setDetailColumns(true);
    ui.PageControl1->setCurrentWidget(ui.TabSheet4);
    Settle();
    Save(form.grab().toImage(), QStringLiteral("%1/compensated-details-window.png").arg(dir));
    ui.StringGrid1->horizontalScrollBar()->setValue(ui.StringGrid1->horizontalScrollBar()->maximum());
    Settle();
    Save(form.grab().toImage(), QStringLiteral("%1/compensated-details-scrolled-window.png").arg(dir));

    // A long status line: GaAs with 1e19 donors at 6 meV (Boltzmann
    // statistics fail) and two further donors; then 1e20 stated donors
    // (unsolved, rough and Boltzmann's words at once).
    TModel gaas = PresetModel(TMaterial::GaAs);
    gaas.furtherDonors = {{30.0, 1e17, 2.0}, {80.0, 5e16, 2.0}};
    form.setModel(gaas);
    ui.Edit1->setText(QStringLiteral("6"));
    ui.Edit2->setText(QStringLiteral("1e19"));
    ui.Edit3->setText(QStringLiteral("45"));
    ui.Edit4->setText(QStringLiteral("1e10"));
    ui.Button1->click();
    ShootCharts(form, dir, QStringLiteral("gaas-species"));
    std::printf("status: %s\n", qPrintable(ui.Label15->text()));
    form.setModel(TModel{});
    ui.Edit1->setText(QStringLiteral("39"));
    ui.Edit2->setText(QStringLiteral("1e20"));
    ui.Button1->click();
    ShootCharts(form, dir, QStringLiteral("heavy"));
    std::printf("status: %s\n", qPrintable(ui.Label15->text()));
    return 0;
}
