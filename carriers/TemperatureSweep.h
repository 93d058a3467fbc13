#pragma once

#include <string>

#include "NeutralitySolver.h"

// Where solved points go: three chart series and the result table. The main
// window implements this over its widgets; tests implement it in memory.
class TSweepOutput {
public:
    enum Series { ElectronSeries = 1, HoleSeries = 2, FermiSeries = 3 };

    virtual ~TSweepOutput() = default;
    virtual void AppendPoint(int series, double x, double y) = 0;
    virtual void WriteCell(int column, int row, const std::string& text) = 0;
};

// The temperatures visited: 10, 20, ... 1000 K, row r standing for 10 r K.
inline constexpr double kSweepFirstT = 10.0;
inline constexpr double kSweepStepT = 10.0;
inline constexpr double kSweepLastT = 1000.0;

// Solves at every temperature and sends each point to the three series at
// x = 1000/T and to table row T/10. Cell texts use decimalSeparator.
void RunSweep(const TDopingInput& doping, TSweepOutput& output, char decimalSeparator = '.');

// One table row and its three chart points, as both the sweep and loading a
// result file show them; they differ only in how the temperature is written.
void ShowResultRow(TSweepOutput& output, int row, double x, const std::string& temperatureText,
                   double Ef, double n, double p, char decimalSeparator);
