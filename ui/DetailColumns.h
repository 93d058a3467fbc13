// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// 「詳しい列を表示」: the data page's columns after the stated four, the
// numbers a sweep computes besides (report/SweepColumns.h's
// kDetailQuantities: N_D⁺ and N_A⁻ of every species, n_i and Ei), headed in
// the user's language in the table's header row. Their cells are texts of
// the same kind as the others', as kelvara-sweep --columns writes them;
// 「保存」 reads the stated four alone, so the file's bytes never change
// with them.

#include "carriers/Model.h"
#include "carriers/TemperatureSweep.h"

class QTableWidget;

// The stated four columns, and the detail columns after them while shown.
void ShowDetailColumns(QTableWidget& grid, bool shown);
bool DetailColumnsShown(const QTableWidget& grid);

// Rows 1 on of the detail columns, while they are shown: a sweep's numbers,
// the ionised fractions of its donors (N_D1 and the model's further ones)
// and acceptors as the tip of the N_D⁺ and N_A⁻ cells, and a flagged row's
// cells marked as its other cells are; for no sweep (a loaded file, which
// holds none of these numbers) empty cells that say so.
void WriteDetailColumns(QTableWidget& grid, const TSweepResult* sweep, double N_D1, double N_A1, const TModel& model,
                        char decimalSeparator);
