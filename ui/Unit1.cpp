// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit1.h"

#include "ui_Unit1.h"

#include <QFile>
#include <QFileDialog>
#include <QStyle>

#include "carriers/TemperatureSweep.h"
#include "platform/NumberText.h"
#include "results/LoadReport.h"
#include "results/ResultFile.h"
#include "results/ResultFileOpen.h"
#include "results/SafeFileWrite.h"
#include "results/TableRecords.h"
#include "ui/ChartView.h"
#include "ui/ExceptionDisplay.h"
#include "ui/FileDialogs.h"
#include "ui/FramePlacement.h"
#include "ui/GridClipboard.h"
#include "ui/HeadlineFit.h"
#include "ui/MessageDialogs.h"
#include "ui/SystemLocale.h"
#include "ui/WidgetOutput.h"

namespace {

constexpr int kDataPage = 3;
constexpr int kFirstColumnWidth = 81;

// The window's outer frame: its stated size and place on the screen.
constexpr QRect kOuterFrame(182, 100, 837, 600);
// The area below the menu bar while the frame is not known: 837 x 600 less
// the 4-pixel border, the 19-pixel title bar and the menu bar of a sizeable
// window, which leaves the tab control's right and bottom edges 20 and 9
// pixels inside, as in the layout as it was drawn.
constexpr QSize kCentralAreaUntilFramed(829, 554);

QString ColumnHeader(TColumn column) { return QString::fromUtf8(HeaderOf(column)); }

double ParseField(const QLineEdit* edit, char decimalSeparator) {
    // A NUL can never be part of a number, but it would end the error
    // message's C string and cut the quoted text short: show it as "\0".
    QString text = edit->text();
    text.replace(QChar(0), QStringLiteral("\\0"));
    return ParseNumber(text.toStdString(), decimalSeparator);
}

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);
    FitHeadlines(
        {{ui->Label1, ui->Label5}, {ui->Label2, ui->Label6}, {ui->Label3, ui->Label7}, {ui->Label4, ui->Label8}});
    new TFramePlacement(this, kOuterFrame, kCentralAreaUntilFramed + QSize(0, ui->MainMenu1->sizeHint().height()));
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    const char separator = SystemDecimalSeparator();
    // The electron chart's title has a second, empty line: that is how it
    // was designed, and it sets its plot a line lower than the other two.
    charts_[IndexOf(TSeries::Electrons)] =
        std::make_unique<TLineChart>(ui->Chart1, QStringLiteral("電子濃度の温度依存性\n"),
                                     QStringLiteral("n [cm<sup>−3</sup>]"), TAxisScale::Logarithmic, separator);
    charts_[IndexOf(TSeries::Holes)] =
        std::make_unique<TLineChart>(ui->Chart2, QStringLiteral("正孔濃度の温度依存性"),
                                     QStringLiteral("p [cm<sup>−3</sup>]"), TAxisScale::Logarithmic, separator);
    charts_[IndexOf(TSeries::FermiLevel)] =
        std::make_unique<TLineChart>(ui->Chart3, QStringLiteral("フェルミ準位の温度依存性"), QStringLiteral("Ef [eV]"),
                                     TAxisScale::Linear, separator);
    charts_[IndexOf(TSeries::Electrons)]->SetQuantity({QStringLiteral("n"), QStringLiteral("cm^-3")});
    charts_[IndexOf(TSeries::Holes)]->SetQuantity({QStringLiteral("p"), QStringLiteral("cm^-3")});
    charts_[IndexOf(TSeries::FermiLevel)]->SetQuantity({QStringLiteral("Ef"), QStringLiteral("eV")});
    // Each chart's menu can empty all three; the table keeps its rows.
    const std::array<TChartView*, kSeriesCount> views{ui->Chart1, ui->Chart2, ui->Chart3};
    for (TSeries series : kAllSeries) {
        TChartView* view = views[IndexOf(series)];
        view->SetLineChart(charts_[IndexOf(series)].get());
        connect(view, &TChartView::ClearRequested, this, [this] {
            for (auto& chart : charts_)
                chart->Clear();
        });
    }

    SetStartupContents();
    ConnectHandlers();
    AddCopyCommands(ui->StringGrid1);
}

TForm1::~TForm1() = default;

void TForm1::SetStartupContents() {
    ui->Edit1->setText(QStringLiteral("39"));
    ui->Edit2->setText(QStringLiteral("1e16"));
    ui->Edit3->setText(QStringLiteral("45"));
    ui->Edit4->setText(QStringLiteral("1e10"));

    QTableWidget* grid = ui->StringGrid1;
    grid->setColumnWidth(IndexOf(TColumn::Temperature), kFirstColumnWidth);
    for (TColumn column : kAllColumns)
        grid->setItem(0, IndexOf(column), new QTableWidgetItem(ColumnHeader(column)));

    ui->PageControl1->setCurrentIndex(kDataPage);
}

void TForm1::ConnectHandlers() {
    connect(ui->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(ui->BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->Open1, &QAction::triggered, this, Guarded([this] { Open1Click(); }));
    connect(ui->Save1, &QAction::triggered, this, Guarded([this] { Save1Click(); }));
    connect(ui->N1, &QAction::triggered, this, Guarded([this] { N1Click(); }));
    connect(ui->N2, &QAction::triggered, this, Guarded([this] { N2Click(); }));
}

std::array<TLineChart*, kSeriesCount> TForm1::ChartPointers() {
    std::array<TLineChart*, kSeriesCount> pointers{};
    for (TSeries series : kAllSeries)
        pointers[IndexOf(series)] = charts_[IndexOf(series)].get();
    return pointers;
}

void TForm1::RefreshCharts() {
    for (auto& chart : charts_)
        chart->Refresh();
}

QString TForm1::CellText(TColumn column, int row) const {
    const QTableWidgetItem* item = ui->StringGrid1->item(row, IndexOf(column));
    return item ? item->text() : QString();
}

void TForm1::Button1Click() {
    // All four fields are converted before anything is shown, so a bad one
    // leaves the charts and the table as they were.
    const char separator = SystemDecimalSeparator();
    const double E_D1 = ParseField(ui->Edit1, separator);
    const double N_D1 = ParseField(ui->Edit2, separator);
    const double E_A1 = ParseField(ui->Edit3, separator);
    const double N_A1 = ParseField(ui->Edit4, separator);

    TWidgetOutput output(*ui->StringGrid1, ChartPointers());
    const TSweepSummary summary = RunSweep(MakeDopingInput(E_D1, N_D1, E_A1, N_A1), output, separator);
    RefreshCharts();
    ShowStatus(DescribeSweep(summary));
}

void TForm1::ShowStatus(const std::string& text) { ui->Label15->setText(QString::fromStdString(text)); }

void TForm1::Save1Click() {
    const QString path = AskForFile(SaveDialog1.Get());
    if (!path.isEmpty())
        saveFile(path);
}

void TForm1::Open1Click() {
    const QString path = AskForFile(OpenDialog1.Get());
    if (!path.isEmpty())
        loadFile(path);
}

bool TForm1::saveFile(const QString& path) {
    // Every cell is converted before the file is touched: a cell that is not
    // a number ("INF") raises here and no file is created or changed.
    const std::vector<TResultRecord> records =
        RecordsFromTable([this](TColumn column, int row) { return CellText(column, row).toStdString(); },
                         ui->StringGrid1->rowCount(), SystemDecimalSeparator());

    switch (WriteFileReplacing(NativePath(path), FormatResultRecords(records))) {
    case TWriteOutcome::Written: return true;
    case TWriteOutcome::OpenFailed: ShowMessage(this, kOpenFailedMessage); return false;
    case TWriteOutcome::WriteFailed: ShowMessage(this, kWriteFailedMessage); return false;
    }
    return false;
}

bool TForm1::loadFile(const QString& path) {
    // The whole file is read first: the table and charts change only once
    // it has been read without an error.
    const TLoadAttempt attempt = LoadResultFile(NativePath(path));
    switch (attempt.outcome) {
    case TLoadOutcome::Loaded: break;
    case TLoadOutcome::OpenFailed: ShowMessage(this, kOpenFailedMessage); return false;
    case TLoadOutcome::ReadFailed: ShowMessage(this, kReadFailedMessage); return false;
    }

    TWidgetOutput output(*ui->StringGrid1, ChartPointers());
    ShowLoadedResults(attempt.results, output, SystemDecimalSeparator());
    RefreshCharts();
    ShowStatus(DescribeLoad(attempt.results));
    return true;
}

void TForm1::N1Click() {
    if (aboutBox_)
        aboutBox_->exec();
}

void TForm1::N2Click() { close(); }
