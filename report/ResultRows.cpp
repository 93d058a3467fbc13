// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/ResultRows.h"

#include "platform/NumberText.h"

void ShowResultRow(TResultRowSink& sink, int row, double x, const std::string& temperatureText, double Ef, double n,
                   double p, char decimalSeparator) {
    sink.AppendPoint(TSeries::Electrons, x, n);
    sink.AppendPoint(TSeries::Holes, x, p);
    sink.AppendPoint(TSeries::FermiLevel, x, Ef);
    sink.WriteCell(TColumn::Temperature, row, temperatureText);
    sink.WriteCell(TColumn::FermiLevel, row, FormatGeneralNumber(Ef, decimalSeparator));
    sink.WriteCell(TColumn::Electrons, row, FormatGeneralNumber(n, decimalSeparator));
    sink.WriteCell(TColumn::Holes, row, FormatGeneralNumber(p, decimalSeparator));
}
