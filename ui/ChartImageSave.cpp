// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChartImageSave.h"

#include <QFileDialog>
#include <QFileInfo>

#include "ui/ChartExport.h"
#include "ui/FileDialogs.h"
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
    const double pngScale = filter == kPng2xFilter ? 2.0 : 1.0;
    if (suffix == QLatin1String("svg"))
        return {TImageFormat::Svg, 1.0};
    if (suffix == QLatin1String("png"))
        return {TImageFormat::Png, pngScale};
    if (filter == kSvgFilter)
        return {TImageFormat::Svg, 1.0};
    return {TImageFormat::Png, pngScale};
}

QFileDialog* CreateImageDialog(QWidget* parent) {
    QFileDialog* dialog = CreateSaveFileDialog(parent, QStringLiteral("ImageDialog"), QStringLiteral("画像を保存"),
                                               {kPngFilter, kPng2xFilter, kSvgFilter}, QStringLiteral("png"));
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        dialog->setDefaultSuffix(filter == kSvgFilter ? QStringLiteral("svg") : QStringLiteral("png"));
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
        ShowMessage(parent_, QStringLiteral("画像の保存に失敗しました。"));
        return std::nullopt;
    }
    return path;
}
