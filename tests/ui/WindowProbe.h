// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests look at: the main window's results as plain lists
// to compare before and after, files as bytes, and the boxes a handler
// shows. One copy for every test file.

#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChartView>
#include <QFile>
#include <QLineSeries>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>

#include "ModalDriver.h"
#include "ShownChart.h"
#include "plot/PlottedPoint.h"
#include "report/ResultRows.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

// The texts the user is shown, written out here rather than taken from the
// program so that a changed text fails a test.
inline const QString kOpenFailed = QStringLiteral("ファイルのオープンに失敗しました。！！");
inline const QString kWriteFailed = QStringLiteral("ファイルの書き込みに失敗しました。");
inline const QString kReadFailed = QStringLiteral("ファイルの読み込みに失敗しました。");

// The view that shows a quantity's chart.
inline TChartView* ChartViewOf(const Ui::MainWindow& ui, TSeries series) {
    const std::array<TChartView*, kSeriesCount> views{ui.Chart1, ui.Chart2, ui.Chart3};
    return views[IndexOf(series)];
}

// Failures show texts as text, not as lists of UTF-16 code units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Names for test output.
inline const char* SeriesName(TSeries series) {
    switch (series) {
    case TSeries::Electrons: return "electrons";
    case TSeries::Holes: return "holes";
    case TSeries::FermiLevel: return "Fermi level";
    }
    return "?";
}

// What a chart can draw of its runs, by the charts' own rule: the
// drawable points in series order, as plotted; of every run together or
// of one run.
inline QList<QPointF> DrawablePoints(const TLineChart& chart) {
    QList<QPointF> drawable;
    for (const TChartPoint& p : ChartPoints(chart))
        if (const std::optional<TChartPoint> plotted = PlottedPoint(p, chart.Scale()))
            drawable.append(QPointF(plotted->x, plotted->y));
    return drawable;
}
inline QList<QPointF> DrawablePoints(const TLineChart& chart, std::size_t run) {
    QList<QPointF> drawable;
    for (const TChartPoint& p : chart.Runs().Points(run, chart.Line()))
        if (const std::optional<TChartPoint> plotted = PlottedPoint(p, chart.Scale()))
            drawable.append(QPointF(plotted->x, plotted->y));
    return drawable;
}

// Every cell of the result table, row by row (row * 4 + column).
inline QStringList TableTexts(const MainWindow& form) {
    QStringList texts;
    for (int row = 0; row < form.controls().StringGrid1->rowCount(); ++row)
        for (TColumn column : kAllColumns)
            texts << form.cellText(column, row);
    return texts;
}

// Everything the window shows of its results: the table, and per chart the
// runs' points, the drawn points and the axis ranges.
inline QStringList Snapshot(const MainWindow& form) {
    QStringList texts = TableTexts(form);
    for (TSeries s : kAllSeries) {
        const TLineChart& chart = form.chart(s);
        for (const TChartPoint& p : ChartPoints(chart))
            texts << QString::number(p.x, 'g', 17) + QLatin1Char(',') + QString::number(p.y, 'g', 17);
        texts << QString::number(chart.DrawnPointCount()) << QString::number(chart.AxisX()->min(), 'g', 17)
              << QString::number(chart.AxisX()->max(), 'g', 17) << QString::number(chart.AxisY()->min(), 'g', 17)
              << QString::number(chart.AxisY()->max(), 'g', 17);
    }
    return texts;
}

// The charts draw what they can of any values: the view holds exactly the
// drawable points, the axes stay finite, and painting does not fail.
inline void ExpectChartsDrawable(const MainWindow& form) {
    for (TSeries s : kAllSeries) {
        const TLineChart& chart = form.chart(s);
        SCOPED_TRACE(SeriesName(s));
        EXPECT_EQ(static_cast<qsizetype>(chart.DrawnPointCount()), DrawablePoints(chart).size());
        for (const QCategoryAxis* axis : {chart.AxisX(), chart.AxisY()}) {
            EXPECT_TRUE(std::isfinite(axis->min()) && std::isfinite(axis->max()));
            EXPECT_LE(axis->min(), axis->max());
        }
    }
    for (QChartView* view : {form.controls().Chart1, form.controls().Chart2, form.controls().Chart3})
        EXPECT_FALSE(view->grab().isNull());
}

// The view draws what the runs hold, run by run: every drawable point of
// the run in order, or, once a run holds more points than the chart's pixel
// columns can show, a thinning of them that still starts and ends where
// they do and reaches their lowest and highest value.
inline void ExpectViewDrawsRuns(const TLineChart& chart) {
    for (std::size_t run = 0; run < chart.Runs().Count(); ++run) {
        SCOPED_TRACE(::testing::Message() << "run " << run);
        const QList<QPointF> visible = DrawablePoints(chart, run);
        QList<QPointF> drawn = chart.DrawnLine(run);
        for (QPointF& p : drawn)
            p = QPointF(p.x() / chart.PlotScaleX(), p.y() / chart.PlotScaleY());
        if (drawn.size() == visible.size()) {
            EXPECT_EQ(drawn, visible);
            continue;
        }
        ASSERT_LT(drawn.size(), visible.size());
        ASSERT_FALSE(drawn.isEmpty());
        qsizetype at = 0; // drawn must be a subsequence of visible
        for (const QPointF& p : drawn) {
            while (at < visible.size() && visible[at] != p)
                ++at;
            ASSERT_LT(at, visible.size()) << "drawn point (" << p.x() << ", " << p.y() << ") is not in the run";
            ++at;
        }
        EXPECT_EQ(drawn.front(), visible.front());
        EXPECT_EQ(drawn.back(), visible.back());
        const auto byY = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
        EXPECT_EQ(std::min_element(drawn.begin(), drawn.end(), byY)->y(),
                  std::min_element(visible.begin(), visible.end(), byY)->y());
        EXPECT_EQ(std::max_element(drawn.begin(), drawn.end(), byY)->y(),
                  std::max_element(visible.begin(), visible.end(), byY)->y());
    }
}

// Runs the event loop until condition holds, for at most timeoutMs; whether
// it came to hold. (Qt's QTRY_ macros report to QtTest, not to GoogleTest.)
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Runs action and answers any box it opens, returning the box's text (empty
// when none appeared). A box nobody expected fails the test instead of
// hanging it.
inline QString BoxShownBy(const std::function<void()>& action) {
    ModalDriver driver;
    QString text;
    driver.ThenCloseMessageBox(&text);
    driver.Run(action);
    return text;
}
