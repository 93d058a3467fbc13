// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChartView.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRubberBand>
#include <QToolTip>

#include <optional>

#include "ui/ChartExport.h"
#include "ui/FileDialogs.h"
#include "ui/LineChart.h"
#include "ui/MessageDialogs.h"

namespace {

const QString kPngFilter = QStringLiteral("PNG 画像 (*.png)");
const QString kPng2xFilter = QStringLiteral("PNG 画像・2 倍の大きさ (*.png)");
const QString kSvgFilter = QStringLiteral("SVG 画像 (*.svg)");

// What a file name and the chosen filter ask for: the name's own suffix
// decides the format where it names one.
struct TImageChoice {
    TImageFormat format = TImageFormat::Png;
    double scale = 1.0;
};

TImageChoice ChoiceFor(const QString& path, const QString& filter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return {TImageFormat::Svg, 1.0};
    if (suffix == QLatin1String("png"))
        return {TImageFormat::Png, filter == kPng2xFilter ? 2.0 : 1.0};
    if (filter == kSvgFilter)
        return {TImageFormat::Svg, 1.0};
    return {TImageFormat::Png, filter == kPng2xFilter ? 2.0 : 1.0};
}

QFileDialog* CreateImageDialog(QWidget* parent) {
    QFileDialog* dialog = CreateFileDialog(parent, QStringLiteral("ImageDialog"), QStringLiteral("画像を保存"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({kPngFilter, kPng2xFilter, kSvgFilter});
    dialog->setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        dialog->setDefaultSuffix(filter == kSvgFilter ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    return dialog;
}

} // namespace

TChartView::TChartView(QWidget* parent) : QChartView(parent) {
    // Without tracking, moves arrive only while a button is held.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

TChartView::~TChartView() = default;

void TChartView::SetLineChart(TLineChart* chart) { chart_ = chart; }

TLineChart* TChartView::LineChart() const { return chart_; }

QPointF TChartView::ChartPosition(const QPoint& position) const { return chart()->mapFromScene(mapToScene(position)); }

void TChartView::mousePressEvent(QMouseEvent* event) {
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

void TChartView::leaveEvent(QEvent* event) {
    QToolTip::hideText();
    QChartView::leaveEvent(event);
}

void TChartView::ShowToolTip(const QPoint& position, const QPoint& globalPosition) {
    const std::optional<QString> tip = chart_ ? chart_->ToolTipAt(ChartPosition(position)) : std::nullopt;
    if (tip)
        QToolTip::showText(globalPosition, *tip, this);
    else
        QToolTip::hideText();
}

QMenu* TChartView::CreateContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ChartMenu"));
    QAction* save = menu->addAction(QStringLiteral("画像を保存…"), this, [this] { SaveImage(); });
    QAction* copy = menu->addAction(QStringLiteral("画像をコピー"), this, [this] { CopyImage(); });
    menu->addSeparator();
    QAction* reset = menu->addAction(QStringLiteral("全体を表示"), this, [this] { ResetZoom(); });
    menu->addSeparator();
    QAction* clear = menu->addAction(QStringLiteral("グラフを消去"), this, [this] { AskToClear(); });
    for (QAction* action : {save, copy, clear})
        action->setEnabled(chart_ != nullptr);
    reset->setEnabled(chart_ && chart_->IsZoomed());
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
    if (chart_)
        chart_->ResetZoom();
}

void TChartView::SaveImage() {
    if (!chart_)
        return;
    if (imageDialog_ == nullptr)
        imageDialog_ = CreateImageDialog(this);
    const QString path = AskForFile(imageDialog_);
    if (path.isEmpty())
        return;
    const TImageChoice choice = ChoiceFor(path, imageDialog_->selectedNameFilter());
    if (!WriteChartImage(*chart_, path, choice.format, choice.scale))
        ShowMessage(this, QStringLiteral("画像の保存に失敗しました。"));
}

void TChartView::CopyImage() {
    if (chart_)
        QApplication::clipboard()->setImage(RenderChartImage(*chart_, devicePixelRatioF()));
}

void TChartView::AskToClear() {
    QMessageBox question(QMessageBox::Question, kProgramTitle,
                         QStringLiteral("すべてのグラフを消去しますか？\n（データの表はそのまま残ります）"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() == QMessageBox::Yes)
        emit ClearRequested();
}
