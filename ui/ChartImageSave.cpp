// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChartImageSave.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "ui/ChartExport.h"
#include "ui/FileDialogs.h"
#include "ui/MessageDialogs.h"

namespace {

QString PngFilter() { return QCoreApplication::translate("ChartImageSave", "PNG 画像 (*.png)"); }
QString Png2xFilter() { return QCoreApplication::translate("ChartImageSave", "PNG 画像・2 倍の大きさ (*.png)"); }
QString SvgFilter() { return QCoreApplication::translate("ChartImageSave", "SVG 画像 (*.svg)"); }

// What a file name and the chosen filter ask for: the name's own suffix
// decides the format where it names one.
struct TImageChoice {
    TImageFormat format = TImageFormat::Png;
    double scale = 1.0;
};

TImageChoice ChoiceFor(const QString& path, const QString& filter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const double pngScale = filter == Png2xFilter() ? 2.0 : 1.0;
    if (suffix == QLatin1String("svg"))
        return {TImageFormat::Svg, 1.0};
    if (suffix == QLatin1String("png"))
        return {TImageFormat::Png, pngScale};
    if (filter == SvgFilter())
        return {TImageFormat::Svg, 1.0};
    return {TImageFormat::Png, pngScale};
}

QFileDialog* CreateImageDialog(QWidget* parent) {
    QFileDialog* dialog = CreateSaveFileDialog(parent, QStringLiteral("ImageDialog"),
                                               QCoreApplication::translate("ChartImageSave", "画像を保存"),
                                               {PngFilter(), Png2xFilter(), SvgFilter()}, QStringLiteral("png"));
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        dialog->setDefaultSuffix(filter == SvgFilter() ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    return dialog;
}

} // namespace

std::optional<QString> TChartImageSave::Run(TLineChart& chart) {
    if (dialog_ == nullptr)
        dialog_ = CreateImageDialog(parent_);
    const QString path = AskForFile(dialog_);
    if (path.isEmpty())
        return std::nullopt;
    const TImageChoice choice = ChoiceFor(path, dialog_->selectedNameFilter());
    if (!WriteChartImage(chart, path, choice.format, choice.scale)) {
        ShowMessage(parent_, QCoreApplication::translate("ChartImageSave", "画像の保存に失敗しました。"));
        return std::nullopt;
    }
    return path;
}
