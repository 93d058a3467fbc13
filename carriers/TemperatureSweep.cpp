// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/TemperatureSweep.h"

#include "platform/NumberText.h"

TSweepSummary RunSweep(const TDopingInput& doping, TResultRowSink& sink, char decimalSeparator) {
    TSweepSummary summary;
    // Both counters are doubles stepped by addition, so the temperatures are
    // exactly 10, 20, ... 1000 (all exactly representable sums).
    double r = 1.0;
    for (double T = kSweepFirstT; T <= kSweepLastT; T += kSweepStepT, r += 1.0) {
        const TCarrierPoint point = SolveNeutrality(doping, T);
        summary.Add(point);
        ShowResultRow(sink, static_cast<int>(r), 1000.0 / T, FormatWholeNumber(T), point.Ef, point.n, point.p,
                      decimalSeparator);
    }
    return summary;
}
