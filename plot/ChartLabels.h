// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts the charts write: axis labels and the hover tip, as UTF-8.
// Numbers use the decimal separator the table uses.

#include <string>
#include <vector>

// A logarithmic axis's label in the table's "0.0e+" picture, for 1 to 9
// times a power of ten: "1.0e+16", "2.0e-5", "1.0e+0".
std::string LogTickLabel(int mantissa, int exponent, char decimalSeparator);

// Labels for the ticks of a linear axis, all with the digits that tell
// neighbours apart: fixed like "0.50" for everyday values, and like
// "-1.5e+308" where fixed digits would run to hundreds. A narrow range
// (ticks that share four or more leading digits, as after zooming in) gets
// just the digits that tell its ticks apart: "3.53016698763", fixed or
// scientific, whichever is shorter.
std::vector<std::string> LinearTickLabels(const std::vector<double>& ticks, double step, char decimalSeparator);

// What the quantity on a chart is called, and in which unit.
struct TQuantity {
    std::string symbol;
    std::string unit;
};

// The hover tip of a point at x = 1000/T: its temperature, then its value,
// like "T = 300 K" and "n = 1.23e+16 cm^-3". Concentrations (a logarithmic
// chart) get three significant digits, energies four decimals.
std::string PointToolTip(double x, double value, const TQuantity& quantity, bool logarithmic, char decimalSeparator);
// The same of a point that stands for temperature T [K] wherever it is.
std::string PointToolTipAtTemperature(double T, double value, const TQuantity& quantity, bool logarithmic,
                                      char decimalSeparator);
