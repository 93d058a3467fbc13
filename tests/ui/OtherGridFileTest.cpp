// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file saved from another temperature grid (kelvara-sweep --temperatures
// 5:500:5) loads as any other, each record where its row's temperature
// would be; the status line says so, and the hover tip gives the file's
// own temperature of each point.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cmath>

#include "WindowProbe.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

const QString kOtherGrid =
    QStringLiteral("このファイルの温度は 10 K 刻みではありません。グラフの横軸は行の位置で描いています");

class OtherGridFile : public ::testing::Test {
protected:
    OtherGridFile() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        ui.PageControl1->setCurrentWidget(ui.TabSheet1);
        QApplication::processEvents();
    }

    // kelvara-sweep's result file of the start-up inputs at temperatures.
    QString Swept(const QString& temperatures) {
        const QString path = dir.filePath(QStringLiteral("f.txt"));
        QProcess sweep;
        sweep.start(QStringLiteral(KELVARA_SWEEP_PROGRAM),
                    {QStringLiteral("--donor-level"), QStringLiteral("39"), QStringLiteral("--donor-density"),
                     QStringLiteral("1e16"), QStringLiteral("--acceptor-level"), QStringLiteral("45"),
                     QStringLiteral("--acceptor-density"), QStringLiteral("1e10"), QStringLiteral("--temperatures"),
                     temperatures, QStringLiteral("-o"), path});
        EXPECT_TRUE(sweep.waitForFinished(30000));
        EXPECT_EQ(sweep.exitCode(), 0) << sweep.readAllStandardError().toStdString();
        return path;
    }

    // The hover tip at the loaded run's point of row row on the electron chart.
    QString TipAtRow(int row) {
        TChartView& view = *ChartViewOf(ui, TSeries::Electrons);
        TLineChart& chart = *view.LineChart();
        const double x = 1000.0 / (10.0 * row);
        for (const TChartPoint& p : chart.Runs().Plotted(0, chart.Line()))
            if (p.x == x) {
                const QPointF inChart = chart.Chart()->mapToPosition(
                    QPointF(p.x * chart.PlotScaleX(), p.y * chart.PlotScaleY()), chart.Series());
                const QPoint at = view.mapFromScene(chart.Chart()->mapToScene(inChart));
                QMouseEvent move(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(view.viewport(), &move);
                return QToolTip::isVisible() ? QToolTip::text() : QString();
            }
        ADD_FAILURE() << "no point at row " << row;
        return {};
    }

    QTemporaryDir dir;
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
};

TEST_F(OtherGridFile, LoadsByRowAndSaysSoAndTheTipGivesTheFilesTemperature) {
    ASSERT_TRUE(form.loadFile(Swept(QStringLiteral("5:500:5"))));
    EXPECT_EQ(ui.Label15->text(), QStringLiteral("100 レコードを読み込みました\n") + kOtherGrid);
    // As stated: record r at 1000 / (10 r), in row r of the table.
    EXPECT_EQ(form.cellText(TColumn::Temperature, 1), QStringLiteral("5"));
    const TLineChart& chart = form.chart(TSeries::Electrons);
    ASSERT_EQ(chart.Runs().Points(0, chart.Line()).size(), 100u);
    EXPECT_DOUBLE_EQ(chart.Runs().Points(0, chart.Line()).back().x, 100.0);

    // Where the points lie apart (the cold end): row 4 stands where 40 K
    // would, and is the file's 20 K.
    const QString fourth = TipAtRow(4);
    EXPECT_TRUE(fourth.startsWith(QStringLiteral("T = 20 K\nn = "))) << fourth.toStdString();
    const QString fifth = TipAtRow(5);
    EXPECT_TRUE(fifth.startsWith(QStringLiteral("T = 25 K\nn = "))) << fifth.toStdString();
}

TEST_F(OtherGridFile, AFileOfTheStatedGridLoadsWithoutAWord) {
    ASSERT_TRUE(form.loadFile(Swept(QStringLiteral("10:1000:10"))));
    EXPECT_EQ(ui.Label15->text(), QStringLiteral("100 レコードを読み込みました"));
    const QString tip = TipAtRow(5);
    EXPECT_TRUE(tip.startsWith(QStringLiteral("T = 50 K\nn = "))) << tip.toStdString();
}

} // namespace
