// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever is typed into the doping fields or opened as a result file, the
// window comes through: a press ends, fills rows 1-100 and adds 100 points
// to every chart without any box; a file that can be read fills the table by
// the file rules; one that cannot shows the open failure and changes nothing.

#include <gtest/gtest.h>

#include <ostream>

#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLineSeries>
#include <QPixmap>
#include <QTableWidget>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "WindowProbe.h"
#include "carriers/NeutralitySolver.h"
#include "platform/NumberText.h"
#include "ui/MainWindow.h"
#include "ui/SystemLocale.h"
#include "ui_MainWindow.h"

namespace {

// The chart a computed column is drawn on.
TSeries SeriesOfColumn(TColumn column) {
    switch (column) {
    case TColumn::Electrons: return TSeries::Electrons;
    case TColumn::Holes: return TSeries::Holes;
    default: return TSeries::FermiLevel;
    }
}

QString TableText(double value) { return QString::fromStdString(FormatGeneralNumber(value, SystemDecimalSeparator())); }

// After a second set of 100 rows (a run or a load on top of a run): row 101
// still empty, 200 points in every series, and all of them drawable.
void ExpectSecondSetShown(const MainWindow& form) {
    for (TColumn column : kAllColumns)
        EXPECT_TRUE(form.cellText(column, 101).isEmpty());
    for (TSeries s : kAllSeries)
        EXPECT_EQ(ChartPointCount(form.chart(s)), 200u);
    ExpectChartsDrawable(form);
}

// ---------------------------------------------------------------- fields

struct DopingCase {
    const char* name;
    const char* E_D1; // meV
    const char* N_D1; // cm^-3
    const char* E_A1; // meV
    const char* N_A1; // cm^-3
};

void PrintTo(const DopingCase& c, std::ostream* out) { *out << c.name; }

// No decimal separators, so the texts read the same in every locale. Each
// density is not negative and each level lies in the stated 1.12 eV gap
// (0 to below 1120 meV): values outside those are refused (below).
const DopingCase kDopingCases[] = {
    {"ZeroDensities", "39", "0", "45", "0"},
    {"HugeDonorDensity", "39", "1e300", "45", "0"},
    {"HugeAcceptorDensity", "39", "0", "45", "1e300"},
    {"BothDensitiesHuge", "39", "1e300", "45", "1e300"},
    {"LargestDoubleDensities", "39", "17976931348623157e292", "45", "17976931348623157e292"},
    {"TinyDensities", "39", "1e-300", "45", "1e-300"},
    {"SubnormalDensities", "39", "5e-324", "45", "5e-324"},
    {"DensitiesBelowTheDoubleRange", "39", "1e-400", "45", "-1e-400"},
    {"IonisationZero", "0", "1e16", "0", "1e10"},
    {"IonisationTiny", "1e-300", "1e16", "1e-300", "1e10"},
    {"IonisationAtTheFarEdge", "1119999999999e-9", "1e16", "1119999999999e-9", "1e10"},
    {"FarEdgeWithHugeDensities", "1119999999999e-9", "1e300", "1119999999999e-9", "1e300"},
    {"AcceptorsOnlyNearTheConductionBand", "0", "0", "1100", "1e20"},
    {"NegativeZeroEverywhere", "-0", "-0", "-0", "-0"},
    {"AllTiny", "1e-300", "1e-300", "1e-300", "1e-300"},
};

class ExtremeDoping : public ::testing::TestWithParam<DopingCase> {
protected:
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
};

TEST_P(ExtremeDoping, PressEndsFillsEveryRowAndAddsHundredPointsWithoutABox) {
    const DopingCase& c = GetParam();
    form.show();
    ui.Button1->click(); // an ordinary run first: the extreme one must add to it

    ui.Edit1->setText(QString::fromLatin1(c.E_D1));
    ui.Edit2->setText(QString::fromLatin1(c.N_D1));
    ui.Edit3->setText(QString::fromLatin1(c.E_A1));
    ui.Edit4->setText(QString::fromLatin1(c.N_A1));
    EXPECT_EQ(BoxShownBy([&] { ui.Button1->click(); }), QString());

    // The same solution, point for point, in the table and on the charts:
    // "INF" and "NAN" in a cell wherever the solver gives them.
    const char separator = SystemDecimalSeparator();
    const TDopingInput doping = MakeDopingInput(ParseNumber(c.E_D1, separator), ParseNumber(c.N_D1, separator),
                                                ParseNumber(c.E_A1, separator), ParseNumber(c.N_A1, separator));
    int mostPasses = 0;
    bool nonFinite = false;
    for (int row = 1; row <= 100; ++row) {
        SCOPED_TRACE(row);
        const TCarrierPoint point = SolveNeutrality(doping, 10.0 * row);
        mostPasses = std::max(mostPasses, point.passes);
        nonFinite |= !std::isfinite(point.Ef) || !std::isfinite(point.n) || !std::isfinite(point.p);
        EXPECT_EQ(form.cellText(TColumn::Temperature, row), QString::number(10 * row));
        EXPECT_EQ(form.cellText(TColumn::FermiLevel, row), TableText(point.Ef));
        EXPECT_EQ(form.cellText(TColumn::Electrons, row), TableText(point.n));
        EXPECT_EQ(form.cellText(TColumn::Holes, row), TableText(point.p));

        // x ascending and the later run after the earlier at the same x.
        const std::size_t index = 2 * static_cast<std::size_t>(100 - row) + 1;
        const double values[] = {point.n, point.p, point.Ef}; // in series order
        for (TSeries s : kAllSeries) {
            const TChartPoint drawn = ChartPoints(form.chart(s)).at(index);
            EXPECT_EQ(drawn.x, 1000.0 / (10.0 * row));
            EXPECT_EQ(TableText(drawn.y), TableText(values[IndexOf(s)])); // NaN included
        }
    }
    EXPECT_EQ(form.cellText(TColumn::Temperature, 0), QStringLiteral("温度 T [K]"));
    ExpectSecondSetShown(form);

    RecordProperty("most_bisection_passes", mostPasses);
    std::cout << "[ extreme  ] " << c.name << ": at most " << mostPasses << " bisection passes"
              << (nonFinite ? ", non-finite values shown" : "") << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Fields, ExtremeDoping, ::testing::ValuesIn(kDopingCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A negative density, or a level outside the gap (above its band's edge, or
// as far as the other band or beyond): the box names the first such field
// and quotes it, and nothing changes.
enum class TRefusal { NegativeDensity, OutsideTheGap };

struct RefusedDopingCase {
    DopingCase fields;
    const char* field; // as the box names it
    const char* quoted;
    TRefusal refusal;
};

void PrintTo(const RefusedDopingCase& c, std::ostream* out) { *out << c.fields.name; }

QString Refusal(const RefusedDopingCase& c) {
    const QString why =
        c.refusal == TRefusal::NegativeDensity
            ? QStringLiteral("は 0 以上の数にしてください")
            : QStringLiteral("はバンドギャップの外です。0 以上 1120\u00A0meV 未満にしてください（1000\u00A0K で "
                             "Eg = 1.12\u00A0eV）");
    return QStringLiteral("%1: '%2' %3").arg(QString::fromUtf8(c.field), QString::fromLatin1(c.quoted), why);
}

const RefusedDopingCase kRefusedDopingCases[] = {
    {{"NegativeDonorDensity", "39", "-1e16", "45", "1e10"}, "ドナー密度 N_D1", "-1e16", TRefusal::NegativeDensity},
    {{"NegativeAcceptorDensity", "39", "1e16", "45", "-1e16"},
     "アクセプタ密度 N_A1",
     "-1e16",
     TRefusal::NegativeDensity},
    {{"BothDensitiesHugeNegative", "39", "-1e300", "45", "-1e300"},
     "ドナー密度 N_D1",
     "-1e300",
     TRefusal::NegativeDensity},
    {{"SmallestNegativeDensity", "39", "1e16", "45", "-5e-324"},
     "アクセプタ密度 N_A1",
     "-5e-324",
     TRefusal::NegativeDensity},
    {{"IonisationMinusMillion", "-1e6", "1e16", "-1e6", "1e10"}, "ドナー準位 E_D1", "-1e6", TRefusal::OutsideTheGap},
    {{"IonisationMillion", "1e6", "1e16", "1e6", "1e10"}, "ドナー準位 E_D1", "1e6", TRefusal::OutsideTheGap},
    {{"IonisationLargestDouble", "17976931348623157e292", "1e16", "-17976931348623157e292", "1e10"},
     "ドナー準位 E_D1",
     "17976931348623157e292",
     TRefusal::OutsideTheGap},
    {{"MillionMeVWithHugeDensities", "1e6", "1e300", "1e6", "1e300"},
     "ドナー準位 E_D1",
     "1e6",
     TRefusal::OutsideTheGap},
    {{"MinusMillionMeVWithOpposedHugeDensities", "-1e6", "-1e300", "-1e6", "1e300"},
     "ドナー準位 E_D1",
     "-1e6",
     TRefusal::OutsideTheGap},
    {{"OpposedIonisationAndDensities", "-1e6", "1e300", "1e6", "-1e300"},
     "ドナー準位 E_D1",
     "-1e6",
     TRefusal::OutsideTheGap},
    {{"AcceptorsOnlyDeepInTheOtherBand", "0", "0", "1e6", "1e20"},
     "アクセプタ準位 E_A1",
     "1e6",
     TRefusal::OutsideTheGap},
    {{"AcceptorAtTheConductionBand", "39", "1e16", "1120", "1e10"},
     "アクセプタ準位 E_A1",
     "1120",
     TRefusal::OutsideTheGap},
    {{"DonorJustAboveTheConductionBand", "-1e-300", "1e16", "45", "1e10"},
     "ドナー準位 E_D1",
     "-1e-300",
     TRefusal::OutsideTheGap},
};

class RefusedDoping : public ::testing::TestWithParam<RefusedDopingCase> {
protected:
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
};

TEST_P(RefusedDoping, PressNamesTheFieldAndChangesNothing) {
    const DopingCase& c = GetParam().fields;
    form.show();
    ui.Button1->click(); // an ordinary run first: it must stay as it is
    const QStringList before = Snapshot(form);

    ui.Edit1->setText(QString::fromLatin1(c.E_D1));
    ui.Edit2->setText(QString::fromLatin1(c.N_D1));
    ui.Edit3->setText(QString::fromLatin1(c.E_A1));
    ui.Edit4->setText(QString::fromLatin1(c.N_A1));
    EXPECT_EQ(BoxShownBy([&] { ui.Button1->click(); }), Refusal(GetParam()));
    EXPECT_EQ(Snapshot(form), before);
    for (TSeries s : kAllSeries)
        EXPECT_EQ(ChartPointCount(form.chart(s)), 100u);
}

INSTANTIATE_TEST_SUITE_P(Fields, RefusedDoping, ::testing::ValuesIn(kRefusedDopingCases),
                         [](const auto& testCase) { return std::string(testCase.param.fields.name); });

// ---------------------------------------------------------------- files

using TRow = std::array<const char*, 4>; // T, Ef, n, p as numbers in C syntax

struct FileCase {
    const char* name;
    QByteArray (*bytes)();
    // Rows 1, 2, ... as the file gives them; the rows after the last one
    // listed repeat it, and with none listed every cell shows 0.
    std::vector<TRow> rows;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

QByteArray Garbage() {
    QByteArray bytes(4096, '\0');
    unsigned state = 12345;
    for (char& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<char>(state >> 24);
    }
    bytes[0] = '\xff'; // not a number, whatever follows
    return bytes;
}

// A literal's bytes, NULs included.
template <std::size_t N>
QByteArray Bytes(const char (&text)[N]) {
    return QByteArray(text, static_cast<qsizetype>(N - 1));
}

constexpr qsizetype kTenMegabytes = 10 * 1024 * 1024;

const FileCase kFileCases[] = {
    {"Empty", [] { return QByteArray(); }, {}},
    {"BinaryGarbage", Garbage, {}},
    {"GarbageAfterSixNumbers",
     [] { return Bytes("10 1 2 3\n20 4 \xff\xfe\0abc 5 6\n"); },
     {{"10", "1", "2", "3"}, {"20", "4", "2", "3"}}},
    {"TenMegabytesOfDigitsOnOneLine", [] { return QByteArray(kTenMegabytes, '7'); }, {}},
    {"TenMegabyteNumberThatUnderflows",
     [] { return "0." + QByteArray(kTenMegabytes, '0') + "1 2 3 4\n5 6 7 8\n"; },
     {{"0", "2", "3", "4"}, {"5", "6", "7", "8"}}},
    {"WindowsLineEnds",
     [] { return QByteArray("10 1 2 3\r\n20 4 5 6\r\n"); },
     {{"10", "1", "2", "3"}, {"20", "4", "5", "6"}}},
    {"TabsBetweenNumbers",
     [] { return QByteArray("10\t1\t2\t3\n20\t4\t5\t6\n"); },
     {{"10", "1", "2", "3"}, {"20", "4", "5", "6"}}},
    {"TooLargeForADouble",
     [] { return QByteArray("10 1 2 3\n20 1e400 5 6\n"); },
     {{"10", "1", "2", "3"}, {"20", "1", "2", "3"}}},
    {"FirstNumberTooLarge", [] { return QByteArray("-1e400 1 2 3\n"); }, {}},
    {"TooSmallForADouble", [] { return QByteArray("1e-400 -1e-400 4e-320 3\n"); }, {{"0", "0", "4e-320", "3"}}},
    {"InfinityAndNaNAsWords", [] { return QByteArray("10 inf 2 3\n20 nan 5 6\n"); }, {{"10", "0", "0", "0"}}},
    {"HugeButInRange",
     [] { return QByteArray("10 -1e308 1.7976931348623157e308 4.9e-324\n"); },
     {{"10", "-1e308", "1.7976931348623157e308", "4.9e-324"}}},
};

class ResultFileThroughTheWindow : public ::testing::TestWithParam<FileCase> {
protected:
    QTemporaryDir dir;
    MainWindow form;
};

TEST_P(ResultFileThroughTheWindow, LoadsByTheFileRules) {
    const FileCase& c = GetParam();
    form.show();
    form.controls().Button1->click(); // the load must add to this
    const QString path = dir.filePath(QStringLiteral("case.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = c.bytes();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    bool loaded = false;
    EXPECT_EQ(BoxShownBy([&] { loaded = form.loadFile(path); }), QString());
    EXPECT_TRUE(loaded);

    const char separator = SystemDecimalSeparator();
    const TRow zeros{"0", "0", "0", "0"};
    for (int row = 1; row <= 100; ++row) {
        SCOPED_TRACE(row);
        const TRow& expected = c.rows.empty() ? zeros : c.rows[std::min<std::size_t>(row, c.rows.size()) - 1];
        const std::size_t index = 2 * static_cast<std::size_t>(100 - row) + 1;
        for (TColumn column : kAllColumns) {
            std::string number = expected[static_cast<std::size_t>(IndexOf(column))];
            std::replace(number.begin(), number.end(), '.', separator);
            const double value = ParseNumber(number, separator);
            EXPECT_EQ(form.cellText(column, row), TableText(value)) << IndexOf(column);
            if (column != TColumn::Temperature) {
                const TChartPoint point = ChartPoints(form.chart(SeriesOfColumn(column))).at(index);
                EXPECT_EQ(point.x, 1000.0 / (10.0 * row));
                EXPECT_EQ(point.y, value);
            }
        }
    }
    EXPECT_EQ(form.cellText(TColumn::Electrons, 0), QStringLiteral("電子濃度 n(T) [cm^-3]"));
    ExpectSecondSetShown(form);
}

INSTANTIATE_TEST_SUITE_P(Files, ResultFileThroughTheWindow, ::testing::ValuesIn(kFileCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ResultFileLineEnds, ASavedFileWithWindowsLineEndsLoadsExactlyAsWithUnixOnes) {
    QTemporaryDir dir;
    MainWindow saver;
    saver.controls().Button1->click();
    const QString unixPath = dir.filePath(QStringLiteral("lf.txt"));
    ASSERT_TRUE(saver.saveFile(unixPath));
    QFile unixFile(unixPath);
    ASSERT_TRUE(unixFile.open(QIODevice::ReadOnly));
    const QByteArray unixBytes = unixFile.readAll();
    ASSERT_EQ(unixBytes.count('\n'), 100);

    const QString windowsPath = dir.filePath(QStringLiteral("crlf.txt"));
    QFile windowsFile(windowsPath);
    ASSERT_TRUE(windowsFile.open(QIODevice::WriteOnly));
    windowsFile.write(QByteArray(unixBytes).replace("\n", "\r\n"));
    windowsFile.close();

    MainWindow unixForm;
    MainWindow windowsForm;
    ASSERT_TRUE(unixForm.loadFile(unixPath));
    ASSERT_TRUE(windowsForm.loadFile(windowsPath));
    EXPECT_EQ(Snapshot(windowsForm), Snapshot(unixForm));
    EXPECT_EQ(windowsForm.cellText(TColumn::Temperature, 100), QStringLiteral("1000"));
}

// Paths that are no result file: the user is told, and every result on
// screen stays, unsaved ones included.
struct UnreadablePathCase {
    const char* name;
    // The path, made in dir; empty when this system cannot make it.
    std::optional<QString> (*make)(const QTemporaryDir& dir);
};

void PrintTo(const UnreadablePathCase& c, std::ostream* out) { *out << c.name; }

const UnreadablePathCase kUnreadablePaths[] = {
    {"Directory",
     [](const QTemporaryDir& dir) -> std::optional<QString> {
         QDir(dir.path()).mkdir(QStringLiteral("folder"));
         return dir.filePath(QStringLiteral("folder"));
     }},
    {"MissingFile",
     [](const QTemporaryDir& dir) -> std::optional<QString> { return dir.filePath(QStringLiteral("missing.txt")); }},
    {"MissingFolder",
     [](const QTemporaryDir& dir) -> std::optional<QString> {
         return dir.filePath(QStringLiteral("no/such/run.txt"));
     }},
    {"EmptyPath", [](const QTemporaryDir&) -> std::optional<QString> { return QString(); }},
    // An endless device with /dev/zero's numbers, in the test's own folder:
    // no real device is ever at stake. Making it needs root (CAP_MKNOD).
    {"Device",
     [](const QTemporaryDir& dir) -> std::optional<QString> {
         const QString path = dir.filePath(QStringLiteral("zero"));
         if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
             return std::nullopt;
         return path;
     }},
};

class UnreadablePath : public ::testing::TestWithParam<UnreadablePathCase> {
protected:
    QTemporaryDir dir;
    MainWindow form;
};

TEST_P(UnreadablePath, ShowsTheOpenFailureAndChangesNothingOnScreen) {
    const std::optional<QString> path = GetParam().make(dir);
    if (!path)
        GTEST_SKIP() << "cannot make the device node here (it needs root); the folder case still shows a name "
                        "that is no regular file refused";
    form.show();
    form.controls().Button1->click();
    const QStringList before = Snapshot(form);
    bool loaded = true;
    EXPECT_EQ(BoxShownBy([&] { loaded = form.loadFile(*path); }), kOpenFailed);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(Snapshot(form), before);
    EXPECT_TRUE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadablePath, ::testing::ValuesIn(kUnreadablePaths),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A named pipe blocks whoever opens it for reading until something writes:
// loading one must not wait for that. Should it ever wait, a helper opens
// the writing end after a while so the test fails instead of hanging.
TEST(UnreadablePathPipe, ANamedPipeShowsTheOpenFailureWithoutWaiting) {
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread rescuer([&] {
        std::unique_lock lock(mutex);
        if (!finished.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) {
            const int writer = open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                close(writer); // the reader now sees an empty file
        }
    });

    MainWindow form;
    form.controls().Button1->click();
    const QStringList before = Snapshot(form);
    bool loaded = true;
    const QString box = BoxShownBy([&] { loaded = form.loadFile(QFile::decodeName(fifo)); });
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    rescuer.join();

    EXPECT_EQ(box, kOpenFailed);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(Snapshot(form), before);
}

} // namespace
