// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long session in one window: many presses, then saving and loading over
// and over. The charts keep every point they are given and nothing else, the
// table always shows the last results, and a file goes round unchanged.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineSeries>
#include <QTableWidget>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "WindowProbe.h"
#include "platform/NumberText.h"
#include "results/ResultFile.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui/SystemLocale.h"
#include "ui_MainWindow.h"

#if defined(__SANITIZE_ADDRESS__)
#define KELVARA_RSS_IS_MEANINGFUL 0 // the allocator keeps freed memory in quarantine
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVARA_RSS_IS_MEANINGFUL 0
#endif
#endif
#ifndef KELVARA_RSS_IS_MEANINGFUL
#define KELVARA_RSS_IS_MEANINGFUL 1
#endif

namespace {

constexpr int kPresses = 300;
constexpr int kRoundTrips = 50;

// Resident memory in bytes, or 0 where it cannot be read.
long long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long sizePages = 0;
    long long residentPages = 0;
    if (!(statm >> sizePages >> residentPages))
        return 0;
    return residentPages * sysconf(_SC_PAGESIZE);
}

// The table a loaded file must leave: the file's records in rows 1-100,
// under the headers, with the row after them untouched.
QStringList TableOfFile(const QByteArray& bytes, const QStringList& before) {
    const TLoadedResults loaded = ReadResultRecords(std::string_view(bytes.constData(), bytes.size()));
    const char separator = SystemDecimalSeparator();
    QStringList texts = before;
    for (int row = 1; row <= kRecordsPerFile; ++row) {
        const TResultRecord& r = loaded.records[static_cast<std::size_t>(row - 1)];
        const double values[] = {r.T, r.Ef, r.n, r.p}; // in column order
        for (TColumn column : kAllColumns)
            texts[row * 4 + IndexOf(column)] =
                QString::fromStdString(FormatGeneralNumber(values[IndexOf(column)], separator));
    }
    return texts;
}

void ExpectSeriesHold(const MainWindow& form, std::size_t points) {
    for (TSeries s : kAllSeries) {
        SCOPED_TRACE(SeriesName(s));
        const TLineChart& chart = form.chart(s);
        ASSERT_EQ(ChartPointCount(chart), points);
        const std::vector<TChartPoint> all = ChartPoints(chart);
        EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                                   [](const TChartPoint& a, const TChartPoint& b) { return a.x < b.x; }));
        // The view draws the drawable points once each, not a copy per
        // refresh (thinned to the screen's columns by now).
        ExpectViewDrawsRuns(chart);
    }
}

TEST(Soak, ThreeHundredPressesThenFiftySavesAndLoadsKeepExactlyWhatTheRulesSay) {
    QTemporaryDir dir;
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    form.show();

    // Different doping on every press, and each page in turn in front, so
    // the table and every chart get painted along the way as in real use.
    const char* const donorDensities[] = {"1e14", "1e15", "1e16", "1e17", "1e18", "3e16", "7e15"};
    qint64 firstPressNs = 0;
    qint64 lastPressNs = 0;
    long long residentAfterFirst = 0;
    QElapsedTimer clock;
    for (int press = 0; press < kPresses; ++press) {
        ui.Edit2->setText(QString::fromLatin1(donorDensities[press % 7]));
        // The first and the last press both draw the electron chart, so
        // their times compare 100 drawn points with 30000.
        const bool timed = press == 0 || press == kPresses - 1;
        ui.PageControl1->setCurrentIndex(timed ? 0 : press % 4);
        QString box;
        clock.start();
        {
            ModalDriver driver;
            driver.ThenCloseMessageBox(&box);
            driver.Run([&] { ui.Button1->click(); });
        }
        QApplication::processEvents();
        const qint64 elapsed = clock.nsecsElapsed();
        ASSERT_EQ(box, QString()) << "press " << press;
        if (press == 0) {
            firstPressNs = elapsed;
            residentAfterFirst = ResidentBytes();
        }
        if (press == kPresses - 1)
            lastPressNs = elapsed;
    }
    ExpectSeriesHold(form, 100u * kPresses);

    // The table shows the last press alone, as a fresh window would.
    {
        MainWindow fresh;
        fresh.controls().Edit2->setText(ui.Edit2->text());
        fresh.controls().Button1->click();
        EXPECT_EQ(TableTexts(form), TableTexts(fresh));
    }

    // Saving the computed table and loading it back, over and over: after
    // the first load the table holds the file's rounding, so every later
    // save writes the very same bytes.
    QByteArray firstSaved;
    for (int trip = 0; trip < kRoundTrips; ++trip) {
        SCOPED_TRACE(trip);
        const QString path = dir.filePath(QStringLiteral("soak-%1.txt").arg(trip));
        const QStringList before = TableTexts(form);
        ASSERT_TRUE(form.saveFile(path));
        const QByteArray saved = ReadAll(path);
        if (trip == 0)
            firstSaved = saved;
        EXPECT_EQ(saved, firstSaved);
        ASSERT_TRUE(form.loadFile(path));
        EXPECT_EQ(TableTexts(form), TableOfFile(saved, before));
    }
    ExpectSeriesHold(form, 100u * (kPresses + kRoundTrips));
    EXPECT_EQ(firstSaved.count('\n'), 100);
    const QString last = dir.filePath(QStringLiteral("again.txt"));
    ASSERT_TRUE(form.saveFile(last));
    EXPECT_EQ(ReadAll(last), firstSaved);

    // What the window keeps grows with the points only. Besides the 16
    // bytes of each point in its model and in its view, Qt Charts keeps the
    // drawing geometry of every drawn point (about a third of a KiB each,
    // measured); a KiB per point leaves room for the allocator. A copy of
    // the series kept on every press would exceed it.
    const long long residentAtEnd = ResidentBytes();
    const long long points = 3LL * 100 * (kPresses + kRoundTrips);
    const long long pointBytes = points * static_cast<long long>(sizeof(TChartPoint));
    const long long allowance = points * 1024 + 16LL * 1024 * 1024;
    RecordProperty("first_press_us", static_cast<int>(firstPressNs / 1000));
    RecordProperty("last_press_us", static_cast<int>(lastPressNs / 1000));
    RecordProperty("resident_growth_kb", static_cast<int>((residentAtEnd - residentAfterFirst) / 1024));
    std::cout << "[ soak     ] first press " << firstPressNs / 1000 << " us, press " << kPresses << " "
              << lastPressNs / 1000 << " us; resident memory grew by " << (residentAtEnd - residentAfterFirst) / 1024
              << " KiB for " << pointBytes / 1024 << " KiB of points" << std::endl;
    if (KELVARA_RSS_IS_MEANINGFUL && residentAfterFirst > 0 && residentAtEnd > 0) {
        EXPECT_LE(residentAtEnd - residentAfterFirst, allowance);
    }
}

} // namespace

#undef KELVARA_RSS_IS_MEANINGFUL
