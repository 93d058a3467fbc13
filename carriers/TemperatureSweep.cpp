#include "TemperatureSweep.h"

#include "NumberText.h"

void ShowResultRow(TSweepOutput& output, int row, double x, const std::string& temperatureText,
                   double Ef, double n, double p, char decimalSeparator) {
    output.AppendPoint(TSweepOutput::ElectronSeries, x, n);
    output.AppendPoint(TSweepOutput::HoleSeries, x, p);
    output.AppendPoint(TSweepOutput::FermiSeries, x, Ef);
    output.WriteCell(0, row, temperatureText);
    output.WriteCell(1, row, FormatGeneralNumber(Ef, decimalSeparator));
    output.WriteCell(2, row, FormatGeneralNumber(n, decimalSeparator));
    output.WriteCell(3, row, FormatGeneralNumber(p, decimalSeparator));
}

void RunSweep(const TDopingInput& doping, TSweepOutput& output, char decimalSeparator) {
    // Both counters are doubles stepped by addition, so the temperatures are
    // exactly 10, 20, ... 1000 (all exactly representable sums).
    double r = 1.0;
    for (double T = kSweepFirstT; T <= kSweepLastT; T += kSweepStepT, r += 1.0) {
        const TCarrierPoint point = SolveNeutrality(doping, T);
        ShowResultRow(output, static_cast<int>(r), 1000.0 / T, FormatWholeNumber(T), point.Ef, point.n,
                      point.p, decimalSeparator);
    }
}
