// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChartView.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QTextDocument>
#include <QToolTip>

#include <limits>
#include <optional>
#include <utility>

#include "plot/RunSet.h"
#include "ui/ChartExport.h"
#include "ui/LineChart.h"
#include "ui/MessageDialogs.h"

TChartView::TChartView(QWidget* parent) : QChartView(parent), imageSave_(this) {
    // Without tracking, moves arrive only while a button is held.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // As its chart will ask (TLineChart), from the start: the chart may be
    // built only when first needed.
    setRenderHint(QPainter::Antialiasing, true);
}

TChartView::~TChartView() = default;

void TChartView::SetLineChart(TLineChart* chart) { chart_ = chart; }

void TChartView::SetLineChartBuilder(std::function<TLineChart*()> build) { build_ = std::move(build); }

TLineChart* TChartView::LineChart() const {
    if (!chart_ && build_)
        chart_ = build_();
    return chart_;
}

void TChartView::showEvent(QShowEvent* event) {
    // Built before it is first painted, so that it is never seen half made.
    LineChart();
    QChartView::showEvent(event);
}

QPointF TChartView::ChartPosition(const QPoint& position) const { return chart()->mapFromScene(mapToScene(position)); }

void TChartView::mousePressEvent(QMouseEvent* event) {
    TLineChart* const lineChart = LineChart();
    if (lineChart && event->button() == Qt::LeftButton) {
        if (const std::optional<TLegendEntry> entry =
                lineChart->LegendEntryAt(ChartPosition(event->position().toPoint()))) {
            QToolTip::hideText();
            emit LegendEntryClicked(*entry);
            event->accept();
            return;
        }
    }
    if (lineChart && event->button() == Qt::LeftButton
        && chart()->plotArea().contains(ChartPosition(event->position().toPoint()))) {
        QToolTip::hideText();
        if (band_ == nullptr)
            band_ = new QRubberBand(QRubberBand::Rectangle, viewport());
        bandOrigin_ = event->position().toPoint();
        band_->setGeometry(QRect(bandOrigin_, QSize()));
        band_->show();
        dragging_ = true;
        event->accept();
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void TChartView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (dragging_) {
        band_->setGeometry(QRect(bandOrigin_, position).normalized());
        event->accept();
        return;
    }
    ShowToolTip(position, event->globalPosition().toPoint());
    QGraphicsView::mouseMoveEvent(event);
}

void TChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        band_->hide();
        const QRect rect = QRect(bandOrigin_, event->position().toPoint()).normalized();
        if (TLineChart* const lineChart = LineChart())
            lineChart->ZoomTo(QRectF(ChartPosition(rect.topLeft()), ChartPosition(rect.bottomRight())));
        event->accept();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void TChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        ResetZoom();
        event->accept();
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void TChartView::leaveEvent(QEvent* event) {
    QToolTip::hideText();
    QChartView::leaveEvent(event);
}

bool TChartView::viewportEvent(QEvent* event) {
    // The scene answers a resting mouse's tip event by hiding any tip no
    // item of its own gave: the point's tip would go within a second.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowToolTip(help->pos(), help->globalPos());
        return true;
    }
    return QChartView::viewportEvent(event);
}

void TChartView::ShowToolTip(const QPoint& position, const QPoint& globalPosition) {
    // The tip stays while the mouse rests on the point, however long, and
    // goes as it moves off the line (or leaves the view).
    constexpr int kForAsLongAsItRests = std::numeric_limits<int>::max();
    const TLineChart* const lineChart = LineChart();
    std::optional<QString> tip = lineChart ? lineChart->ToolTipAt(ChartPosition(position)) : std::nullopt;
    // A run named after its file shows the name as it is, even one that
    // looks like markup (a tip would read that as rich text).
    if (tip && Qt::mightBeRichText(*tip))
        tip = QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(tip->toHtmlEscaped());
    if (tip)
        QToolTip::showText(globalPosition, *tip, this, QRect(), kForAsLongAsItRests);
    else
        QToolTip::hideText();
}

QMenu* TChartView::CreateContextMenu() {
    const TLineChart* const lineChart = LineChart();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ChartMenu"));
    QAction* save = menu->addAction(tr("画像を保存…"), this, [this] { SaveImage(); });
    QAction* copy = menu->addAction(tr("画像をコピー"), this, [this] { CopyImage(); });
    menu->addSeparator();
    QAction* reset = menu->addAction(tr("全体を表示"), this, [this] { ResetZoom(); });
    menu->addSeparator();
    if (lineChart && lineChart->OffersLandmarks()) {
        QAction* levels = menu->addAction(tr("準位を表示"));
        levels->setObjectName(QStringLiteral("ShowLevels"));
        levels->setCheckable(true);
        levels->setChecked(lineChart->LandmarksShown());
        connect(levels, &QAction::toggled, this, &TChartView::LandmarksToggled);
    }
    QAction* kelvin = menu->addAction(tr("温度目盛を表示"));
    kelvin->setObjectName(QStringLiteral("ShowTemperatureAxis"));
    kelvin->setCheckable(true);
    kelvin->setChecked(lineChart && lineChart->TemperatureAxisShown());
    connect(kelvin, &QAction::toggled, this, &TChartView::TemperatureAxisToggled);
    menu->addSeparator();
    QAction* removeLast = menu->addAction(tr("最後の実行を消す"), this, [this] { RemoveLastRun(); });
    QAction* clear = menu->addAction(tr("グラフを消去"), this, [this] { AskToClear(); });
    for (QAction* action : {save, copy, clear, kelvin})
        action->setEnabled(lineChart != nullptr);
    reset->setEnabled(lineChart && lineChart->IsZoomed());
    removeLast->setEnabled(lineChart && !lineChart->Runs().Empty());
    return menu;
}

void TChartView::contextMenuEvent(QContextMenuEvent* event) {
    QToolTip::hideText();
    QMenu* menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void TChartView::ResetZoom() {
    if (TLineChart* const lineChart = LineChart())
        lineChart->ResetZoom();
}

void TChartView::SaveImage() {
    TLineChart* const lineChart = LineChart();
    if (!lineChart)
        return;
    if (const std::optional<QString> saved = imageSave_.Run(*lineChart))
        emit ImageSaved(*saved);
}

void TChartView::CopyImage() {
    TLineChart* const lineChart = LineChart();
    if (!lineChart)
        return;
    QApplication::clipboard()->setImage(RenderChartImage(*lineChart, devicePixelRatioF()));
    emit ImageCopied();
}

void TChartView::AskToClear() {
    QMessageBox question(QMessageBox::Question, kProgramTitle,
                         tr("すべてのグラフを消去しますか？\n（データの表はそのまま残ります）"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() == QMessageBox::Yes)
        emit ClearRequested();
}
