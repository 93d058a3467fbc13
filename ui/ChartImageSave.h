// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chart menu's 「画像を保存…」: the dialog that asks for a name and a
// picture type, and the choice of format and scale it implies. The pictures
// themselves are ChartExport's.

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;
class TLineChart;

class TChartImageSave {
public:
    explicit TChartImageSave(QWidget* parent) : parent_(parent) {}
    TChartImageSave(const TChartImageSave&) = delete;
    TChartImageSave& operator=(const TChartImageSave&) = delete;

    // Asks for a file and writes the chart's picture there; tells the user
    // when it could not be written. The path written, if one was.
    std::optional<QString> Run(TLineChart& chart);

    // The dialog, built on first use and kept: it remembers its folder
    // within a session. Null until then.
    QFileDialog* Dialog() const { return dialog_; }

private:
    QWidget* parent_;
    QFileDialog* dialog_ = nullptr; // a child of parent_, which deletes it
};
