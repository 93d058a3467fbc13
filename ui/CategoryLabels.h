// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The charts' axes are category axes labelled by this program, each label
// on its value (QLogValueAxis labels every decade, and p spans some 280 of
// them, and writes "1.0e+05" where the table's picture wants "1.0e+5").
// These two change an axis only where it would change, since each change
// lays the chart out again.

#include "plot/AxisTicks.h"

class QCategoryAxis;

// Gives the axis its labels at positions (times scale), unless it has them
// already. An axis without any category loses its labels and title
// altogether, so one always stays.
void SetCategories(QCategoryAxis* axis, TAxisTicks ticks, double scale);

void SetAxisRange(QCategoryAxis* axis, double low, double high);
