#include "ui/Unit1.h"

#include "ui_Unit1.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStyle>

#include <fstream>

#include "carriers/TemperatureSweep.h"
#include "platform/NumberText.h"
#include "results/ResultFile.h"
#include "results/TableRecords.h"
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

QString ColumnHeader(TColumn column) {
    switch (column) {
    case TColumn::Temperature: return QStringLiteral("温度 T [K]");
    case TColumn::FermiLevel: return QStringLiteral("フェルミ準位 Ef(T) [eV]");
    case TColumn::Electrons: return QStringLiteral("電子濃度 n(T) [cm^-3]");
    case TColumn::Holes: return QStringLiteral("正孔濃度 p(T) [cm^-3]");
    }
    return {};
}

double ParseField(const QLineEdit* edit, char decimalSeparator) {
    return ParseNumber(edit->text().toStdString(), decimalSeparator);
}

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
                                     QStringLiteral("n [cm<sup>-3</sup>]"), TAxisScale::Logarithmic, separator);
    charts_[IndexOf(TSeries::Holes)] =
        std::make_unique<TLineChart>(ui->Chart2, QStringLiteral("正孔濃度の温度依存性"),
                                     QStringLiteral("p [cm<sup>-3</sup>]"), TAxisScale::Logarithmic, separator);
    charts_[IndexOf(TSeries::FermiLevel)] =
        std::make_unique<TLineChart>(ui->Chart3, QStringLiteral("フェルミ準位の温度依存性"), QStringLiteral("Ef [eV]"),
                                     TAxisScale::Linear, separator);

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
    RunSweep(MakeDopingInput(E_D1, N_D1, E_A1, N_A1), output, separator);
    RefreshCharts();
}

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

    // QSaveFile writes beside the target and renames over it on commit, so
    // a failed write never leaves a half-written file in place of a good one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ShowMessage(this, kOpenFailedMessage);
        return false;
    }
    const std::string bytes = FormatResultRecords(records);
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())
        || !file.commit()) {
        file.cancelWriting();
        ShowMessage(this, kWriteFailedMessage);
        return false;
    }
    return true;
}

bool TForm1::loadFile(const QString& path) {
    // A plain stream is enough for reading: nothing on disk changes, and the
    // reader takes bytes from its buffer without any locale. Saving is the
    // side that needs QSaveFile's write-beside-then-rename.
    // Only a regular file can be a result file. A directory opens as a
    // stream on Linux and reads as empty, and opening a named pipe or a
    // terminal would wait, with the window frozen, until someone writes.
    std::ifstream in;
    if (QFileInfo(path).isFile())
        in.open(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!in.is_open()) {
        ShowMessage(this, kOpenFailedMessage);
        return false;
    }
    // Read everything first: the table and charts change only once the
    // whole file has been read.
    const TLoadedResults loaded = ReadResultRecords(in);
    if (in.bad()) {
        ShowMessage(this, kReadFailedMessage);
        return false;
    }

    TWidgetOutput output(*ui->StringGrid1, ChartPointers());
    ShowLoadedResults(loaded, output, SystemDecimalSeparator());
    RefreshCharts();
    return true;
}

void TForm1::N1Click() {
    if (aboutBox_)
        aboutBox_->exec();
}

void TForm1::N2Click() { close(); }
