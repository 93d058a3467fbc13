// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts the charts write: axis labels and the hover tip. Numbers use
// the decimal separator the table uses.

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

// Decade labels for a logarithmic axis, in the table's "0.0e+" picture:
// "1.0e+16", "1.0e-5", "1.0e+0".
QString DecadeLabel(int exponent, QChar decimalSeparator);
// The same picture for 1 to 9 times a power of ten: "2.0e+16".
QString LogTickLabel(int mantissa, int exponent, QChar decimalSeparator);

// Labels for the ticks of a linear axis, all with the digits that tell
// neighbours apart: fixed like "0.50" for everyday values, and like
// "-1.5e+308" where fixed digits would run to hundreds.
QStringList LinearTickLabels(const std::vector<double>& ticks, double step, QChar decimalSeparator);

// What the quantity on a chart is called, and in which unit.
struct TQuantity {
    QString symbol;
    QString unit;
};

// The hover tip of a point at x = 1000/T: its temperature, then its value,
// like "T = 300 K" and "n = 1.23e+16 cm^-3". Concentrations (a logarithmic
// chart) get three significant digits, energies four decimals.
QString PointToolTip(double x, double value, const TQuantity& quantity, bool logarithmic, QChar decimalSeparator);
