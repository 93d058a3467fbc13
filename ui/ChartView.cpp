// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChartView.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "ui/ChartCommands.h"
#include "ui/ChartExport.h"
#include "ui/LineChart.h"

TChartView::TChartView(QWidget* parent) : QChartView(parent), imageSave_(this) {
    // Without tracking, moves arrive only while a button is held.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Tab reaches the chart, whose legend the keyboard then works.
    setFocusPolicy(Qt::StrongFocus);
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

// The mouse, the keys and the focus reach a chart that is shown, and so
// built (showEvent); they never build one, not even while the window goes.
void TChartView::mousePressEvent(QMouseEvent* event) {
    if (chart_)
        chart_->MarkLegendCurrent(false); // the mouse is in use
    if (chart_ && event->button() == Qt::LeftButton) {
        if (const std::optional<TLegendEntry> entry =
                chart_->LegendEntryAt(ChartPosition(event->position().toPoint()))) {
            QToolTip::hideText();
            emit LegendEntryClicked(*entry);
            event->accept();
            return;
        }
    }
    if (chart_ && event->button() == Qt::LeftButton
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
        if (chart_)
            chart_->ZoomTo(QRectF(ChartPosition(rect.topLeft()), ChartPosition(rect.bottomRight())));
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

void TChartView::keyPressEvent(QKeyEvent* event) {
    // With the focus on the chart, the keyboard works its legend: the
    // arrows go from entry to entry, Space hides or shows the entry's run.
    if (chart_ && chart_->LegendShown()) {
        const int key = event->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down
            || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Space)
            chart_->MarkLegendCurrent(true);
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            chart_->MoveLegendCurrent(-1);
            event->accept();
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            chart_->MoveLegendCurrent(1);
            event->accept();
            return;
        case Qt::Key_Home:
            chart_->MoveLegendCurrent(std::numeric_limits<int>::min() / 2);
            event->accept();
            return;
        case Qt::Key_End:
            chart_->MoveLegendCurrent(std::numeric_limits<int>::max() / 2);
            event->accept();
            return;
        case Qt::Key_Space:
            if (const std::optional<TLegendEntry> entry = chart_->LegendCurrent())
                emit LegendEntryClicked(*entry);
            event->accept();
            return;
        default: break;
        }
    }
    QChartView::keyPressEvent(event);
}

void TChartView::focusInEvent(QFocusEvent* event) {
    // The keyboard's entry is marked when the keyboard brought the focus
    // (or, below, uses it), not after a click or when the window comes up.
    const Qt::FocusReason reason = event->reason();
    if (chart_
        && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason))
        chart_->MarkLegendCurrent(true);
    QChartView::focusInEvent(event);
}

void TChartView::focusOutEvent(QFocusEvent* event) {
    if (chart_)
        chart_->MarkLegendCurrent(false);
    QChartView::focusOutEvent(event);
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

namespace {

QString WrappedWhereLong(const QString& tip) {
    // A flagged point's reason is a sentence or two; a plain tip would put
    // it on one line as wide as the screen. As rich text, one paragraph a
    // line, Qt wraps the tip at a readable width.
    constexpr qsizetype kLongestLine = 48;
    const QStringList lines = tip.split(QLatin1Char('\n'));
    if (std::none_of(lines.begin(), lines.end(), [](const QString& line) { return line.size() > kLongestLine; }))
        return tip;
    QString html;
    for (const QString& line : lines)
        html += QStringLiteral("<p style=\"margin:0\">%1</p>").arg(line.toHtmlEscaped());
    return html;
}

} // namespace

void TChartView::ShowToolTip(const QPoint& position, const QPoint& globalPosition) {
    // The tip stays while the mouse rests on the point, however long, and
    // goes as it moves off the line (or leaves the view).
    constexpr int kForAsLongAsItRests = std::numeric_limits<int>::max();
    // On the legend, an entry's whole name; on the plot, the point's tip.
    std::optional<QString> tip;
    bool onPoint = false;
    if (chart_) {
        tip = chart_->LegendToolTipAt(ChartPosition(position));
        if (!tip) {
            tip = chart_->ToolTipAt(ChartPosition(position));
            onPoint = tip.has_value();
        }
    }
    // A run named after its file shows the name as it is, even one that
    // looks like markup (a tip would read that as rich text).
    if (tip && Qt::mightBeRichText(*tip))
        tip = QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(tip->toHtmlEscaped());
    else if (onPoint)
        tip = WrappedWhereLong(*tip);
    if (tip)
        QToolTip::showText(globalPosition, *tip, this, QRect(), kForAsLongAsItRests);
    else
        QToolTip::hideText();
}

void TChartView::SetCommands(TChartCommands* commands) { commands_ = commands; }

TChartCommands& TChartView::Commands() {
    if (commands_ == nullptr) {
        commands_ = new TChartCommands(this, {this});
        connect(commands_, &TChartCommands::ClearRequested, this, &TChartView::ClearRequested);
        connect(commands_, &TChartCommands::RemoveLastRunRequested, this, &TChartView::RemoveLastRunRequested);
        connect(commands_, &TChartCommands::TemperatureAxisToggled, this, &TChartView::TemperatureAxisToggled);
        connect(commands_, &TChartCommands::LandmarksToggled, this, &TChartView::LandmarksToggled);
    }
    return *commands_;
}

QMenu* TChartView::CreateContextMenu() {
    TChartCommands& commands = Commands();
    commands.SetTarget(this);
    commands.Update();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ChartMenu"));
    commands.AddTargetsTo(menu);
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
    if (LineChart())
        LineChart()->ResetZoom();
}

void TChartView::SaveImage() {
    if (!LineChart())
        return;
    if (const std::optional<QString> saved = imageSave_.Run(*LineChart()))
        emit ImageSaved(*saved);
}

void TChartView::CopyImage() {
    if (!LineChart())
        return;
    QApplication::clipboard()->setImage(RenderChartImage(*LineChart(), devicePixelRatioF()));
    emit ImageCopied();
}

void TChartView::AskToClear() {
    if (ConfirmClearingCharts(this))
        emit ClearRequested();
}
