// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Labels that must not touch: along an axis, some give way; beside a
// chart, they move apart. Pixels throughout.

#include <vector>

// Which labels to keep so that none touches another: centres and widths,
// rank the order of importance (lower first). Each label in turn of rank is
// kept when it stays gap pixels clear of every label kept before.
std::vector<bool> LabelsKeptApart(const std::vector<double>& centres, const std::vector<double>& widths,
                                  const std::vector<int>& rank, double gap);

// Where labels of one height go that want to be centred at wanted, so that
// they are at least height apart and within [low, high] (their centres in
// [low + height/2, high - height/2]) while moving as little as they must;
// they keep their order. Where they cannot all fit, they are spread evenly
// over the room. One result per label, in the order given.
std::vector<double> SpreadLabels(const std::vector<double>& wanted, double height, double low, double high);
