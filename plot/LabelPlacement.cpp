// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

std::vector<bool> LabelsKeptApart(const std::vector<double>& centres, const std::vector<double>& widths,
                                  const std::vector<int>& rank, double gap) {
    std::vector<std::size_t> order(centres.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&rank](std::size_t a, std::size_t b) { return rank[a] < rank[b]; });
    std::vector<bool> kept(centres.size(), false);
    for (std::size_t i : order) {
        bool clear = true;
        for (std::size_t j = 0; clear && j < centres.size(); ++j)
            if (kept[j])
                clear = std::fabs(centres[i] - centres[j]) >= (widths[i] + widths[j]) / 2 + gap;
        kept[i] = clear;
    }
    return kept;
}

std::vector<double> SpreadLabels(const std::vector<double>& wanted, double height, double low, double high) {
    const std::size_t count = wanted.size();
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&wanted](std::size_t a, std::size_t b) { return wanted[a] < wanted[b]; });
    const double first = low + height / 2, last = high - height / 2;
    std::vector<double> at(count);
    if (count == 0)
        return at;
    if (static_cast<double>(count - 1) * height > last - first) {
        // No room for all: evenly over what there is.
        const double step = count > 1 ? (last - first) / static_cast<double>(count - 1) : 0.0;
        for (std::size_t k = 0; k < count; ++k)
            at[order[k]] = count > 1 ? first + step * static_cast<double>(k) : (low + high) / 2;
        return at;
    }
    // Clusters of labels that would touch sit centred on their wishes,
    // merged while they touch their neighbours or leave the room.
    struct TCluster {
        double wantedSum = 0.0;
        std::size_t size = 0;
        double start = 0.0; // centre of its first label
    };
    std::vector<TCluster> clusters;
    for (std::size_t k = 0; k < count; ++k) {
        clusters.push_back({wanted[order[k]], 1, std::clamp(wanted[order[k]], first, last)});
        while (true) {
            TCluster& top = clusters.back();
            const double span = static_cast<double>(top.size - 1) * height;
            top.start = std::clamp(top.wantedSum / static_cast<double>(top.size) - span / 2, first, last - span);
            if (clusters.size() < 2)
                break;
            TCluster& below = clusters[clusters.size() - 2];
            const double belowEnd = below.start + static_cast<double>(below.size - 1) * height;
            if (belowEnd + height <= top.start)
                break;
            below.wantedSum += top.wantedSum;
            below.size += top.size;
            clusters.pop_back();
        }
    }
    std::size_t k = 0;
    for (const TCluster& cluster : clusters)
        for (std::size_t i = 0; i < cluster.size; ++i, ++k)
            at[order[k]] = cluster.start + static_cast<double>(i) * height;
    return at;
}
