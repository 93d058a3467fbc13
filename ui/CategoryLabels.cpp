// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CategoryLabels.h"

#include <QCategoryAxis>
#include <QStringList>

#include <algorithm>

void SetCategories(QCategoryAxis* axis, TAxisTicks ticks, double scale) {
    for (double& p : ticks.positions)
        p *= scale;
    if (ticks.positions.empty()) {
        ticks.positions.push_back(axis->min() / 2 + axis->max() / 2);
        ticks.labels.emplace_back();
    }
    QStringList labels;
    for (const std::string& label : ticks.labels)
        labels << QString::fromStdString(label);

    const QStringList current = axis->categoriesLabels();
    bool same = current == labels;
    for (qsizetype i = 0; same && i < current.size(); ++i)
        same = axis->endValue(current[i]) == ticks.positions[static_cast<std::size_t>(i)];
    if (same)
        return;
    for (const QString& label : current)
        axis->remove(label);
    // The first category starts below the view, so that no grid line marks
    // its start.
    axis->setStartValue(std::min(axis->min(), ticks.positions.front()) - (axis->max() / 2 - axis->min() / 2) * 2);
    for (qsizetype i = 0; i < labels.size(); ++i)
        axis->append(labels[i], ticks.positions[static_cast<std::size_t>(i)]);
}

void SetAxisRange(QCategoryAxis* axis, double low, double high) {
    if (axis->min() != low || axis->max() != high)
        axis->setRange(low, high);
}
