// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MainWindow.h"

#include "ui_MainWindow.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "carriers/TemperatureSweep.h"
#include "fit/FitParameters.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "report/DopingFields.h"
#include "report/FitReport.h"
#include "report/LoadReport.h"
#include "report/MeasuredDataReport.h"
#include "report/RunWords.h"
#include "report/SweepReport.h"
#include "report/TableRecords.h"
#include "results/ResultFile.h"
#include "results/ResultFileOpen.h"
#include "results/SafeFileWrite.h"
#include "ui/AboutBox.h"
#include "ui/AccessibleNames.h"
#include "ui/ChartCommands.h"
#include "ui/ChartView.h"
#include "ui/DetailColumns.h"
#include "ui/ExceptionDisplay.h"
#include "ui/FileDialogs.h"
#include "ui/FitDialog.h"
#include "ui/FontSubstitutions.h"
#include "ui/FramePlacement.h"
#include "ui/GridClipboard.h"
#include "ui/HeadlineFit.h"
#include "ui/HelpDialog.h"
#include "ui/MessageDialogs.h"
#include "ui/ModelDialog.h"
#include "ui/RunTable.h"
#include "ui/SystemLocale.h"
#include "ui/UndoKey.h"
#include "ui/WidgetOutput.h"

namespace {

constexpr int kDataPage = 3;
constexpr int kFirstColumnWidth = 81;
// What 元に戻す can bring back, at most: the newest takings.
constexpr std::size_t kTakingsKept = 100;

// The four fields at start-up, Edit1 to Edit4.
QStringList StartupFields() {
    return {QStringLiteral("39"), QStringLiteral("1e16"), QStringLiteral("45"), QStringLiteral("1e10")};
}

// The temperatures the window sweeps: the default grid's, coldest first.
std::vector<double> SweepTemperatures() {
    std::vector<double> temperatures;
    const TTemperatureGrid grid;
    for (std::size_t k = 0; k < grid.Count(); ++k)
        temperatures.push_back(grid.At(k));
    return temperatures;
}

// The window's outer frame: its stated size and place on the screen.
constexpr QRect kOuterFrame(182, 100, 837, 600);
// The area below the menu bar while the frame is not known: 837 x 600 less
// the 4-pixel border, the 19-pixel title bar and the menu bar of a sizeable
// window, which leaves the tab control's right and bottom edges 20 and 9
// pixels inside, as in the layout as it was drawn.
constexpr QSize kCentralAreaUntilFramed(829, 554);

// The headers report/ names, in the user's language (the command line
// always writes them as they are).
QString ColumnHeader(TColumn column) { return QString::fromUtf8(Tr(HeaderOf(column))); }

// A field's value, or an error naming the field and saying why it will not
// do (not a number, a negative density, a level outside the gap); the
// field then takes the focus with its text selected, where the user goes
// back to once the box is closed.
double ReadField(QLineEdit* edit, TDopingField field, char decimalSeparator, const TModel& model) {
    // A NUL can never be part of a number, but it would end the error
    // message's C string and cut the quoted text short: show it as "\0".
    QString text = edit->text();
    text.replace(QChar(0), QStringLiteral("\\0"));
    const std::string shown = text.toStdString();
    const TFieldReading reading = ReadDopingField(shown, decimalSeparator);
    // The window sweeps the stated temperatures.
    const std::string problem =
        reading.value ? DopingProblem(field, *reading.value, shown, model, TTemperatureGrid{}) : reading.problem;
    if (problem.empty())
        return *reading.value;
    edit->setFocus();
    edit->selectAll();
    throw std::runtime_error(DopingFieldName(field) + ": " + problem);
}

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A computed run's name for the legend, part by part.
TRunName RunName(const std::vector<TRunWord>& words) {
    TRunName name;
    for (const TRunWord& word : words)
        name.push_back({word.key, word.text, word.group, word.quiet, word.model, word.detail});
    return name;
}

// Each run's line on each chart, in the order of TSeries: n and p on
// logarithmic axes, Ef on a linear one.
std::vector<TAxisScale> ChartScales() {
    std::vector<TAxisScale> scales(kSeriesCount);
    scales[IndexOf(TSeries::Electrons)] = TAxisScale::Logarithmic;
    scales[IndexOf(TSeries::Holes)] = TAxisScale::Logarithmic;
    scales[IndexOf(TSeries::FermiLevel)] = TAxisScale::Linear;
    return scales;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainWindow>()), runs_(ChartScales()) {
    {
        const TInstalledFacesWhileBuilding faces;
        ui->setupUi(this);
    }
    UseInstalledFaces(this);
    FitHeadlines({{ui->Label1, ui->Label5, ui->Edit1},
                  {ui->Label2, ui->Label6, ui->Edit2},
                  {ui->Label3, ui->Label7, ui->Edit3},
                  {ui->Label4, ui->Label8, ui->Edit4}});
    FitLabelTexts({ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label9, ui->Label10, ui->Label11, ui->Label12,
                   ui->Label13, ui->Label14});
    statusFont_ = ui->Label15->font();
    scrollContentWhenSmall();
    new TFramePlacement(this, kOuterFrame, kCentralAreaUntilFramed + QSize(0, ui->MainMenu1->sizeHint().height()));
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    connectChartCommands();
    buildChartMenu();

    setStartupContents();
    NameControlsForScreenReaders(*ui);
    connectHandlers();
    AddCopyCommands(table());
    // Ctrl+Z in a field undoes its typing while it has any, and brings
    // back a run taken back otherwise.
    ShareUndoKeyWithFields({ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4});
}

MainWindow::~MainWindow() {
    // The views outlive the charts by a little (they go with the widgets):
    // none may build one again meanwhile.
    for (TSeries series : kAllSeries)
        chartView(series)->SetLineChartBuilder({});
}

void MainWindow::scrollContentWhenSmall() {
    // The controls stay at their places and sizes in the layout's area;
    // a window smaller than them (a small screen, a large scale factor)
    // scrolls it. The layout's own central widget is that area.
    QWidget* content = takeCentralWidget();
    content->setMinimumSize(QSize(content->childrenRect().right() + 1, content->childrenRect().bottom() + 1));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ContentScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes round the controls as laid out
    scroll->setWidgetResizable(true);
    scroll->viewport()->setBackgroundRole(QPalette::Window); // the window's own face, not a field's white
    scroll->setWidget(content);
    setCentralWidget(scroll);
}

void MainWindow::setStartupContents() {
    setFieldTexts(StartupFields());

    QTableWidget* grid = table();
    grid->setColumnWidth(IndexOf(TColumn::Temperature), kFirstColumnWidth);
    for (TColumn column : kAllColumns)
        grid->setItem(0, IndexOf(column), new QTableWidgetItem(ColumnHeader(column)));
    FitHeaderRow(grid, 0);

    ui->PageControl1->setCurrentIndex(kDataPage);
    // The measurement's page, behind the others, gets its (empty) table's
    // headers when it is first shown or a measurement comes, not before the
    // window appears: their "⁻³" has Qt look for a face that has it.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (ui->PageControl1->currentWidget() == ui->TabSheet5 && !measuredTableFilled_)
            fillMeasuredTable({});
    });
}

TChartView* MainWindow::chartView(TSeries series) const {
    const std::array<TChartView*, kSeriesCount> views{ui->Chart1, ui->Chart2, ui->Chart3};
    return views[IndexOf(series)];
}

TLineChart& MainWindow::lineChart(TSeries series) const {
    std::unique_ptr<TLineChart>& chart = charts_[IndexOf(series)];
    if (chart)
        return *chart;
    // Built when first needed (its page shown, a run, a command), not with
    // the window: the charts are on pages the window opens behind the
    // table, and building them is most of what the window would otherwise
    // do before it can appear. A chart built late shows the runs as they
    // are then, as one built at once would after the same changes.
    const char separator = SystemDecimalSeparator();
    TChartView* view = chartView(series);
    switch (series) {
    case TSeries::Electrons:
        // The electron chart's title has a second, empty line: that is how
        // it was designed, and it sets its plot a line lower than the other
        // two.
        chart = std::make_unique<TLineChart>(view, runs_, IndexOf(series), tr("電子濃度の温度依存性\n"),
                                             QStringLiteral("n [cm<sup>−3</sup>]"), separator);
        chart->SetQuantity({"n", "cm^-3"});
        break;
    case TSeries::Holes:
        chart = std::make_unique<TLineChart>(view, runs_, IndexOf(series), tr("正孔濃度の温度依存性"),
                                             QStringLiteral("p [cm<sup>−3</sup>]"), separator);
        chart->SetQuantity({"p", "cm^-3"});
        break;
    case TSeries::FermiLevel:
        chart = std::make_unique<TLineChart>(view, runs_, IndexOf(series), tr("フェルミ準位の温度依存性"),
                                             QStringLiteral("Ef [eV]"), separator);
        chart->SetQuantity({"Ef", "eV"});
        chart->OfferLandmarks(true);
        break;
    }
    view->SetLineChart(chart.get());
    return *chart;
}

void MainWindow::connectChartCommands() {
    // Each chart's menu and legend act on all three; the table keeps its rows.
    for (TSeries series : kAllSeries) {
        TChartView* view = chartView(series);
        view->SetLineChartBuilder([this, series] { return &lineChart(series); });
        connect(view, &TChartView::ClearRequested, this, [this] { clearCharts(); });
        connect(view, &TChartView::RemoveLastRunRequested, this, [this] { removeLastRun(); });
        connect(view, &TChartView::LegendEntryClicked, this,
                [this](const TLegendEntry& entry) { toggleLegendEntry(entry); });
        connect(view, &TChartView::TemperatureAxisToggled, this, [this](bool on) { showTemperatureAxes(on); });
        connect(view, &TChartView::LandmarksToggled, this, [this](bool on) { showLevels(on); });
        connect(view, &TChartView::ImageSaved, this, [this](const QString& path) {
            showStatus(tr("画像を保存しました: %1").arg(QFileInfo(path).fileName()));
        });
        connect(view, &TChartView::ImageCopied, this, [this] { showStatus(tr("画像をコピーしました")); });
    }
}

void MainWindow::buildChartMenu() {
    const std::array<TChartView*, kSeriesCount> views{ui->Chart1, ui->Chart2, ui->Chart3};
    chartCommands_ = new TChartCommands(this, {views.begin(), views.end()});
    for (TChartView* view : views)
        view->SetCommands(chartCommands_);
    chartCommands_->AddAllTo(ui->Graph1);
    // Aimed at the chart shown; on the data page at none.
    const auto aim = [this, views] {
        const int page = ui->PageControl1->currentIndex();
        chartCommands_->SetTarget(page >= 0 && page < static_cast<int>(views.size()) ? views[page] : nullptr);
        chartCommands_->Update();
    };
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, aim);
    connect(ui->Graph1, &QMenu::aboutToShow, this, aim);
    aim();
    connect(chartCommands_, &TChartCommands::ClearRequested, this, [this] { clearCharts(); });
    connect(chartCommands_, &TChartCommands::RemoveLastRunRequested, this, [this] { removeLastRun(); });
    connect(chartCommands_, &TChartCommands::UndoRequested, this, [this] { undoTakingBack(); });
    connect(chartCommands_, &TChartCommands::TemperatureAxisToggled, this,
            [this](bool on) { showTemperatureAxes(on); });
    connect(chartCommands_, &TChartCommands::LandmarksToggled, this, [this](bool on) { showLevels(on); });
}

void MainWindow::connectHandlers() {
    connect(ui->Button1, &QPushButton::clicked, this, Guarded([this] { run(); }));
    // Enter in a field runs as 「実 行」 does; an edit after a run says that
    // the charts show the inputs before it.
    for (QLineEdit* field : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4}) {
        connect(field, &QLineEdit::returnPressed, this, Guarded([this] { run(); }));
        connect(field, &QLineEdit::textEdited, this, [this] { noteEditedInputs(); });
    }
    connect(ui->BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->Open1, &QAction::triggered, this, Guarded([this] { open(); }));
    connect(ui->Save1, &QAction::triggered, this, Guarded([this] { save(); }));
    connect(ui->ModelSettings1, &QAction::triggered, this, Guarded([this] { showModelSettings(); }));
    connect(ui->OpenMeasured1, &QAction::triggered, this, Guarded([this] { openMeasured(); }));
    connect(ui->Fit1, &QAction::triggered, this, Guarded([this] { showFit(); }));
    connect(ui->Usage1, &QAction::triggered, this, Guarded([this] { showHelp(); }));
    connect(ui->N1, &QAction::triggered, this, Guarded([this] { showAbout(); }));
    connect(ui->N2, &QAction::triggered, this, Guarded([this] { quit(); }));
}

void MainWindow::startRun(TRunName name, TRunSource source) { runs_.StartNamedRun(std::move(name), std::move(source)); }

void MainWindow::showRuns() {
    for (TSeries series : kAllSeries)
        lineChart(series).Refresh();
    chartCommands_->Update();
}

void MainWindow::removeLastRun() {
    if (runs_.Empty())
        return;
    const QString label = QString::fromStdString(runs_.Label(runs_.Count() - 1));
    const QStringList fields = fieldTexts();
    TRunSet taken = runs_.TakeLastRun();
    keepTaking({false, std::move(taken), runs_.Count(), fields});
    showNewestRun();
    updateLevels();
    showRuns();
    const QString done = label.isEmpty() ? tr("最後の実行を消しました") : tr("最後の実行を消しました: %1").arg(label);
    showStatus(done + QLatin1Char('\n')
               + (runs_.Empty() ? tr("表と入力は起動時に戻りました（Ctrl+Z で元に戻せます）")
                                : tr("表と入力は一つ前の実行に戻りました（Ctrl+Z で元に戻せます）")));
    lastRunStatus_ = statusLine()->text();
}

void MainWindow::clearCharts() {
    if (runs_.Empty())
        return;
    keepTaking({true, runs_.TakeAll(), 0, fieldTexts()});
    updateLevels();
    // Emptied, each chart shows its whole (empty) view again.
    for (TSeries series : kAllSeries)
        lineChart(series).ResetZoom();
    chartCommands_->Update();
    showStatus(tr("グラフを消去しました（データの表はそのままです）"));
}

void MainWindow::undoTakingBack() {
    if (takings_.empty())
        return;
    TTaking taking = std::move(takings_.back());
    takings_.pop_back();
    // Runs made since stay the newest, and with them the table and fields.
    const bool newestAgain = taking.at >= runs_.Count();
    const std::size_t count = taking.runs.Count();
    const QString label = QString::fromStdString(taking.runs.Label(count - 1));
    runs_.PutBack(std::move(taking.runs), taking.at);
    if (newestAgain && !taking.allRuns) {
        showNewestRun();
        setFieldTexts(taking.fields);
    }
    chartCommands_->SetUndoAvailable(!takings_.empty());
    updateLevels();
    showRuns();
    if (taking.allRuns)
        showStatus(tr("グラフを元に戻しました（実行 %n 件）", "runs brought back", static_cast<int>(count)));
    else
        showStatus(label.isEmpty() ? tr("最後の実行を元に戻しました") : tr("元に戻しました: %1").arg(label));
    lastRunStatus_ = statusLine()->text();
}

void MainWindow::keepTaking(TTaking taking) {
    takings_.push_back(std::move(taking));
    while (takings_.size() > kTakingsKept)
        takings_.pop_front();
    chartCommands_->SetUndoAvailable(true);
}

void MainWindow::showNewestRun() {
    // The table shows the newest run that wrote it: a measurement's markers
    // and a fitted curve are on the charts alone.
    const TRunSource* newest = nullptr;
    std::size_t run = runs_.Count();
    while (!newest && run-- > 0)
        if (const TRunSource* source = runs_.SourceAs<TRunSource>(run); source && source->inTable)
            newest = source;
    if (newest == nullptr) {
        EmptyTableRows(*table());
        setFieldTexts(StartupFields());
        lastRunFields_.clear();
        return;
    }
    if (newest->computed)
        ShowRunInTable(*table(), runs_, run, TRunOrigin::Computed, SweepTemperatures(), SystemDecimalSeparator(),
                       newest->summary);
    else
        ShowRunInTable(*table(), runs_, run, TRunOrigin::Loaded, newest->fileTemperatures, SystemDecimalSeparator());
    showNewestRunsDetails();
    setFieldTexts(newest->fields);
    lastRunFields_ = newest->computed ? newest->fields : QStringList();
}

void MainWindow::toggleLegendEntry(const TLegendEntry& entry) {
    const TVisibilityChange change = ClickedVisibility(entry, runs_);
    if (runs_.SetVisible(change.from, change.to, change.visible))
        showRuns();
}

void MainWindow::showTemperatureAxes(bool on) {
    for (TSeries series : kAllSeries)
        lineChart(series).ShowTemperatureAxis(on);
    chartCommands_->Update();
}

void MainWindow::showLevels(bool on) {
    lineChart(TSeries::FermiLevel).ShowLandmarks(on);
    updateLevels();
    chartCommands_->Update();
}

void MainWindow::updateLevels() {
    TLineChart& fermi = lineChart(TSeries::FermiLevel);
    std::vector<TLandmark> landmarks;
    // Worked out only while shown: under Fermi–Dirac statistics Ei is
    // solved for at every temperature.
    const TRunSource* latest = nullptr;
    for (std::size_t run = runs_.Count(); fermi.LandmarksShown() && !latest && run-- > 0;)
        if (const TRunSource* source = runs_.SourceAs<TRunSource>(run); source && source->computed)
            latest = source;
    if (latest) {
        for (const TLevelCurve& curve : BandLevels(latest->E_D1, latest->E_A1, latest->model, SweepTemperatures())) {
            TLandmark landmark{
                QString::fromStdString(curve.symbol), QString::fromStdString(curve.subscript), curve.dotted, {}};
            for (const auto& [x, E] : curve.points)
                landmark.points.push_back({x, E});
            landmarks.push_back(std::move(landmark));
        }
    }
    fermi.SetLandmarks(std::move(landmarks));
}

QString MainWindow::cellText(TColumn column, int row) const {
    const QTableWidgetItem* item = table()->item(row, IndexOf(column));
    return item ? item->text() : QString();
}

void MainWindow::run() {
    // All four fields are read before anything is shown, so a bad one
    // leaves the charts and the table as they were.
    const char separator = SystemDecimalSeparator();
    const double E_D1 = ReadField(ui->Edit1, TDopingField::DonorLevel, separator, model_);
    const double N_D1 = ReadField(ui->Edit2, TDopingField::DonorDensity, separator, model_);
    const double E_A1 = ReadField(ui->Edit3, TDopingField::AcceptorLevel, separator, model_);
    const double N_A1 = ReadField(ui->Edit4, TDopingField::AcceptorDensity, separator, model_);

    // The stated model takes the stated sweep (RunSweep sees to it).
    const TSweepResult sweep = RunSweep(MakeDopingInput(E_D1, N_D1, E_A1, N_A1), model_);
    TRunSource source{true, E_D1, N_D1, E_A1, N_A1, model_, {}, fieldTexts(), {}};
    source.summary = sweep.summary;
    startRun(RunName(RunWords(E_D1, N_D1, E_A1, N_A1, model_, separator)), std::move(source));
    TWidgetOutput output(*table(), runs_);
    ShowSweep(sweep, output, separator);
    WriteDetailColumns(*table(), &sweep, N_D1, N_A1, model_, separator);
    updateLevels();
    showRuns();
    showStatus(DescribeSweep(sweep.summary, model_, separator));
    lastRunFields_ = fieldTexts();
    lastRunStatus_ = statusLine()->text();
}

QStringList MainWindow::fieldTexts() const {
    return {ui->Edit1->text(), ui->Edit2->text(), ui->Edit3->text(), ui->Edit4->text()};
}

void MainWindow::setFieldTexts(const QStringList& texts) {
    const std::array<QLineEdit*, 4> fields{ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4};
    for (std::size_t i = 0; i < fields.size() && i < static_cast<std::size_t>(texts.size()); ++i)
        fields[i]->setText(texts[static_cast<qsizetype>(i)]);
}

void MainWindow::noteEditedInputs() {
    // Only while the charts' newest line is the last 「実 行」's.
    const TRunSource* newest = runs_.Empty() ? nullptr : runs_.SourceAs<TRunSource>(runs_.Count() - 1);
    if (!newest || !newest->computed || lastRunFields_.isEmpty())
        return;
    if (fieldTexts() != lastRunFields_)
        showStatus(tr("入力が変わりました。「実 行」で計算し直します"));
    else
        showStatus(lastRunStatus_);
}

void MainWindow::showStatus(const std::string& text) { showStatus(QString::fromStdString(text)); }

void MainWindow::showStatus(const QString& text) {
    statusLine()->setText(text);
    // A run's warnings can take more lines than the label has.
    FitWrappedText(statusLine(), statusFont_);
}

QTableWidget* MainWindow::table() const { return ui->StringGrid1; }

QTableWidget* MainWindow::measuredTable() const {
    if (!measuredTableFilled_)
        fillMeasuredTable({});
    return ui->MeasuredGrid;
}

QLabel* MainWindow::statusLine() const { return ui->Label15; }

void MainWindow::save() {
    const QString path = AskForFile(SaveDialog1.Get());
    if (!path.isEmpty())
        saveFile(path);
}

void MainWindow::open() {
    const QString path = AskForFile(OpenDialog1.Get());
    if (!path.isEmpty())
        loadFile(path);
}

bool MainWindow::saveFile(const QString& path) {
    // Every cell is converted before the file is touched: a cell that is not
    // a number ("INF") raises here and no file is created or changed.
    const std::vector<TResultRecord> records =
        RecordsFromTable([this](TColumn column, int row) { return cellText(column, row).toStdString(); },
                         table()->rowCount(), SystemDecimalSeparator());

    switch (WriteFileReplacing(NativePath(path), FormatResultRecords(records)).outcome) {
    case TWriteOutcome::Written: showStatus(tr("保存しました: %1").arg(QFileInfo(path).fileName())); return true;
    case TWriteOutcome::OpenFailed: ShowMessage(this, OpenFailedMessage()); return false;
    case TWriteOutcome::WriteFailed: ShowMessage(this, WriteFailedMessage()); return false;
    }
    return false;
}

bool MainWindow::loadFile(const QString& path) {
    // The whole file is read first: the table and charts change only once
    // it has been read without an error.
    const TLoadAttempt attempt = LoadResultFile(NativePath(path));
    switch (attempt.outcome) {
    case TLoadOutcome::Loaded: break;
    case TLoadOutcome::OpenFailed: ShowMessage(this, OpenFailedMessage()); return false;
    case TLoadOutcome::ReadFailed: ShowMessage(this, ReadFailedMessage()); return false;
    }

    const QString fileName = QFileInfo(path).fileName();
    TRunSource source;
    source.fileName = fileName;
    source.fields = fieldTexts();
    for (const TResultRecord& record : attempt.results.records)
        source.fileTemperatures.push_back(record.T);
    startRun(PlainName(fileName.toStdString()), std::move(source)); // a file names no inputs and no model
    TWidgetOutput output(*table(), runs_);
    ShowLoadedResults(attempt.results, output, SystemDecimalSeparator());
    // Each record stands where its row's temperature would be; the hover
    // tip gives the file's own.
    std::vector<TChartPoint> temperatures;
    for (int row = 1; row <= kRecordsPerFile; ++row)
        temperatures.push_back({LoadedRecordX(row), attempt.results.records[static_cast<std::size_t>(row - 1)].T});
    runs_.SetTemperatures(std::move(temperatures));
    WriteDetailColumns(*table(), nullptr, 0.0, 0.0, model_, SystemDecimalSeparator());
    updateLevels();
    showRuns();
    const std::string temperatureNote = DescribeLoadedTemperatures(attempt.results);
    showStatus(DescribeLoad(attempt.results) + (temperatureNote.empty() ? "" : "\n" + temperatureNote));
    return true;
}

void MainWindow::showModelSettings() {
    if (!modelDialog_)
        modelDialog_ = new ModelDialog(this);
    modelDialog_->setModel(model_);
    modelDialog_->setDetailColumns(detailColumns_);
    if (modelDialog_->exec() != QDialog::Accepted)
        return;
    setModel(modelDialog_->model());
    setDetailColumns(modelDialog_->detailColumns());
}

void MainWindow::setDetailColumns(bool on) {
    if (on == detailColumns_)
        return;
    // The columns come and go at once, for the run on the table.
    detailColumns_ = on;
    ShowDetailColumns(*table(), detailColumns_);
    showNewestRunsDetails();
    DescribeResultTable(*table());
}

void MainWindow::showNewestRunsDetails() {
    if (!detailColumns_)
        return;
    // The run the table shows: the newest that wrote it (a measurement and
    // a fitted curve are on the charts alone).
    const TRunSource* newest = nullptr;
    for (std::size_t run = runs_.Count(); !newest && run-- > 0;)
        if (const TRunSource* source = runs_.SourceAs<TRunSource>(run); source && source->inTable)
            newest = source;
    if (newest && newest->computed) {
        const TSweepResult sweep =
            RunSweep(MakeDopingInput(newest->E_D1, newest->N_D1, newest->E_A1, newest->N_A1), newest->model);
        WriteDetailColumns(*table(), &sweep, newest->N_D1, newest->N_A1, newest->model, SystemDecimalSeparator());
    } else if (newest) {
        WriteDetailColumns(*table(), nullptr, 0.0, 0.0, model_, SystemDecimalSeparator());
    }
}

void MainWindow::openMeasured() {
    const QString path = AskForFile(OpenMeasuredDialog1.Get());
    if (!path.isEmpty())
        loadMeasuredFile(path);
}

bool MainWindow::loadMeasuredFile(const QString& path) {
    // Read and checked whole first: a bad file changes nothing on screen.
    const QString fileName = QFileInfo(path).fileName();
    const TMeasuredLoad load = LoadMeasuredData(NativePath(path));
    if (load.file.outcome != TFileReadOutcome::Read) {
        ShowMessage(this, QString::fromStdString(DescribeMeasuredFileFailure(load.file, fileName.toStdString())));
        return false;
    }
    if (!load.data.Ok()) {
        ShowMessage(this,
                    tr("%1: %2").arg(fileName, QString::fromStdString(DescribeMeasuredDataProblem(load.data.problem))));
        return false;
    }
    measured_ = load.data;
    measuredName_ = fileName;
    measuredHallFactor_ = 1.0;
    TRunSource source;
    source.fileName = fileName;
    source.measured = true;
    source.inTable = false;
    runs_.StartRun(fileName.toStdString(), std::move(source), TRunDrawing::Markers);
    showMeasuredRun(measuredCarrier_, measuredHallFactor_);
    shadeFitRange(measuredCarrier_, 0.0, std::numeric_limits<double>::infinity());
    fillMeasuredTable({});
    if (fitDialog_)
        fitDialog_->setMeasurement(FitPointsOf(measured_), measuredName_);
    showCarrierChart(measuredCarrier_);
    showStatus(DescribeMeasuredData(measured_));
    return true;
}

void MainWindow::showCarrierChart(TCarrier carrier) {
    ui->PageControl1->setCurrentWidget(carrier == TCarrier::Electrons ? ui->TabSheet1 : ui->TabSheet2);
}

void MainWindow::showMeasuredRun(TCarrier carrier, double hallFactor) {
    if (measured_.rows.empty())
        return;
    std::optional<std::size_t> run;
    for (std::size_t r = runs_.Count(); !run && r-- > 0;)
        if (const TRunSource* source = runs_.SourceAs<TRunSource>(r); source && source->measured)
            run = r;
    if (!run) {
        TRunSource source;
        source.fileName = measuredName_;
        source.measured = true;
        source.inTable = false;
        runs_.StartRun(measuredName_.toStdString(), std::move(source), TRunDrawing::Markers);
        run = runs_.Count() - 1;
    }
    std::vector<TChartPoint> points;
    for (const TMeasuredRow& row : measured_.rows)
        points.push_back({1000.0 / row.T, hallFactor * row.density});
    const bool electrons = carrier == TCarrier::Electrons;
    runs_.ReplaceLine(*run, IndexOf(TSeries::Electrons), electrons ? points : std::vector<TChartPoint>{});
    runs_.ReplaceLine(*run, IndexOf(TSeries::Holes), electrons ? std::vector<TChartPoint>{} : points);
    measuredCarrier_ = carrier;
    measuredHallFactor_ = hallFactor;
    showRuns();
}

void MainWindow::shadeFitRange(TCarrier carrier, double lowestT, double highestT) {
    // x = 1000/T: below 1000/highestT lie the temperatures above the range,
    // beyond 1000/lowestT those below it.
    std::vector<std::pair<double, double>> stretches;
    constexpr double kFar = 1e300;
    if (std::isfinite(highestT) && highestT > 0.0)
        stretches.emplace_back(-kFar, 1000.0 / highestT);
    if (lowestT > 0.0)
        stretches.emplace_back(1000.0 / lowestT, kFar);
    const bool electrons = carrier == TCarrier::Electrons;
    lineChart(TSeries::Electrons).SetShadedStretches(electrons ? stretches : decltype(stretches){});
    lineChart(TSeries::Holes).SetShadedStretches(electrons ? decltype(stretches){} : stretches);
}

void MainWindow::showFit() {
    if (measured_.rows.empty()) {
        ShowMessage(this, tr("測定データがありません。「ファイル」→「測定データを開く…」で開いてください"));
        return;
    }
    if (!fitDialog_) {
        fitDialog_ = new FitDialog(this);
        connect(fitDialog_, &FitDialog::fitted, this,
                [this](const TFitRequest& request, const TFitResult& result) { showFitted(request, result); });
        connect(fitDialog_, &FitDialog::applyRequested, this,
                [this](const TSampleParameters& sample) { applyFitted(sample); });
        connect(fitDialog_, &FitDialog::measurementViewChanged, this,
                [this](TCarrier carrier, double lowestT, double highestT) {
                    showMeasuredRun(carrier, measuredHallFactor_);
                    shadeFitRange(carrier, lowestT, highestT);
                });
        fitDialog_->setMeasurement(FitPointsOf(measured_), measuredName_);
    }
    // The start: the fields as typed, the model as set.
    if (!fitDialog_->isVisible())
        fitDialog_->setStart(fieldTexts(), model_);
    fitDialog_->show();
    fitDialog_->raise();
    fitDialog_->activateWindow();
}

void MainWindow::showFitted(const TFitRequest& request, const TFitResult& result) {
    // A fit of data opened before the ones shown now (another file opened
    // while it ran) says nothing of these: only its curve is drawn.
    const std::vector<TFitPoint> shown = FitPointsOf(measured_);
    const bool same =
        shown.size() == request.points.size()
        && std::equal(shown.begin(), shown.end(), request.points.begin(), [](const TFitPoint& a, const TFitPoint& b) {
               return a.T == b.T && a.density == b.density && a.uncertainty == b.uncertainty;
           });
    if (same) {
        showCarrierChart(request.carrier);
        showMeasuredRun(request.carrier, result.fitted.hallFactor);
        shadeFitRange(request.carrier, request.lowestT, request.highestT);
        fillMeasuredTable(result.residuals);
    }
    if (result.outcome != TFitOutcome::Fitted) {
        showStatus(tr("フィットが収束しませんでした。曲線は描いていません"));
        return;
    }
    // The fitted curve, a run on the charts (the table keeps the last
    // 「実 行」's rows), solved as the fit was, with the precise rule, over
    // the measured temperatures: the curve stands where the points do, and
    // the axes keep to them.
    const char separator = SystemDecimalSeparator();
    const TSampleParameters& fitted = result.fitted;
    TModel model = fitted.model;
    model.stopRule = TStopRule::Precise;
    double lowestT = request.points.front().T, highestT = lowestT;
    for (const TFitPoint& point : request.points) {
        lowestT = std::min(lowestT, point.T);
        highestT = std::max(highestT, point.T);
    }
    constexpr double kCurvePoints = 200.0;
    const TTemperatureGrid grid{lowestT, highestT,
                                highestT > lowestT ? (highestT - lowestT) / (kCurvePoints - 1.0) : 1.0};
    const TSweepResult sweep = RunSweep(DopingOf(fitted), model, grid);
    TRunSource source{true, fitted.E_D1, fitted.N_D1, fitted.E_A1, fitted.N_A1, model, {}, {}, {}};
    source.inTable = false;
    // Named as a computed run is, after a part of its own that says it is
    // the fit's.
    TRunName name = RunName(RunWords(fitted.E_D1, fitted.N_D1, fitted.E_A1, fitted.N_A1, model, separator));
    constexpr std::size_t kFitGroup = 3; // apart from the donors, acceptors and model
    name.insert(name.begin(), TNamePart{"fit", tr("フィット").toStdString(), kFitGroup, false, false});
    startRun(std::move(name), std::move(source));
    for (const TCarrierPoint& point : sweep.points) {
        const double x = 1000.0 / point.T;
        runs_.Append(IndexOf(TSeries::Electrons), x, point.n);
        runs_.Append(IndexOf(TSeries::Holes), x, point.p);
        runs_.Append(IndexOf(TSeries::FermiLevel), x, point.Ef);
    }
    updateLevels();
    showRuns();
    showStatus(tr("フィットしました（換算 χ² = %1、点 %2 個）。曲線をグラフに描きました")
                   .arg(QString::fromStdString(FormatSignificant(result.reducedChiSquared, 4, separator)))
                   .arg(result.points));
}

void MainWindow::applyFitted(const TSampleParameters& sample) {
    const char separator = SystemDecimalSeparator();
    const auto text = [separator](double value) {
        return QString::fromStdString(FormatSignificant(value, 6, separator));
    };
    ui->Edit1->setText(text(sample.E_D1));
    ui->Edit2->setText(text(sample.N_D1));
    ui->Edit3->setText(text(sample.E_A1));
    ui->Edit4->setText(text(sample.N_A1));
    // The degeneracy factors and the further species: the model the next
    // 「実 行」 solves with, as 「詳細設定…」 shows it.
    model_.donorDegeneracy = sample.model.donorDegeneracy;
    model_.acceptorDegeneracy = sample.model.acceptorDegeneracy;
    model_.furtherDonors = sample.model.furtherDonors;
    model_.furtherAcceptors = sample.model.furtherAcceptors;
    noteEditedInputs();
    showStatus(tr("フィットした値を入力欄に入れました。「実 行」で計算します"));
}

void MainWindow::fillMeasuredTable(const std::vector<TFitResidual>& residuals) const {
    measuredTableFilled_ = true;
    QTableWidget* grid = ui->MeasuredGrid;
    grid->clear();
    grid->setColumnCount(5);
    grid->setHorizontalHeaderLabels(
        {tr("行"), tr("T [K]"), tr("密度 [cm⁻³]"), tr("不確かさ [cm⁻³]"), tr("残差 ln 測定 − ln フィット")});
    grid->setRowCount(static_cast<int>(measured_.rows.size()));
    const char separator = SystemDecimalSeparator();
    for (std::size_t r = 0; r < measured_.rows.size(); ++r) {
        const TMeasuredRow& row = measured_.rows[r];
        QStringList cells{QString::number(row.line), QString::fromStdString(FormatGeneralNumber(row.T, separator)),
                          QString::fromStdString(FormatGeneralNumber(row.density, separator)),
                          measured_.hasUncertainty
                              ? QString::fromStdString(FormatGeneralNumber(row.uncertainty, separator))
                              : QString()};
        // The residuals come in the rows' order; out of the range, in brackets.
        if (r < residuals.size() && std::isfinite(residuals[r].residual)) {
            const QString value = QString::fromStdString(FormatSignificant(residuals[r].residual, 3, separator));
            cells << (residuals[r].fitted ? value : tr("(%1)").arg(value));
        } else {
            cells << QString();
        }
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(static_cast<int>(r), c, item);
        }
    }
}

void MainWindow::showHelp() {
    if (!helpDialog_)
        helpDialog_ = new HelpDialog(this);
    helpDialog_->show();
    helpDialog_->raise();
    helpDialog_->activateWindow();
}

void MainWindow::showAbout() {
    // Built on first use, like the other dialogs: the window appears sooner.
    if (!aboutBox_)
        aboutBox_ = new AboutBox(this);
    aboutBox_->exec();
}

void MainWindow::quit() { close(); }
