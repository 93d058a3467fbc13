// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChartLabels.h"

#include <cmath>
#include <cstdlib>

namespace {

// "e+16", "e-5": the exponent with its sign and without leading zeros.
QString ExponentText(int exponent) {
    return QLatin1String("e") + (exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'))
           + QString::number(std::abs(exponent));
}

// Scientific text with digits decimals in the mantissa, in the table's
// picture ("1.23e+16" rather than C's "1.23e+016" or "1.23e+16" padded).
QString Scientific(double value, int digits, QChar separator) {
    const QString c = QString::number(value, 'e', digits); // "1.23e+16", "-1.5e+308", "1.00e-05"
    const qsizetype e = c.indexOf(QLatin1Char('e'));
    QString mantissa = c.left(e);
    mantissa.replace(QLatin1Char('.'), separator);
    return mantissa + ExponentText(c.mid(e + 1).toInt());
}

QString Fixed(double value, int decimals, QChar separator) {
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), separator);
    return text;
}

} // namespace

QString DecadeLabel(int exponent, QChar decimalSeparator) { return LogTickLabel(1, exponent, decimalSeparator); }

QString LogTickLabel(int mantissa, int exponent, QChar decimalSeparator) {
    return QString::number(mantissa) + decimalSeparator + QLatin1Char('0') + ExponentText(exponent);
}

QStringList LinearTickLabels(const std::vector<double>& ticks, double step, QChar decimalSeparator) {
    double largest = 0.0;
    for (double t : ticks)
        largest = std::max(largest, std::fabs(t));
    const int stepDigit = static_cast<int>(std::floor(std::log10(step)));
    QStringList labels;
    if (largest < 1e6 && stepDigit >= -6) {
        // As the chart library writes a linear axis: one digit more than
        // the step needs, and at least one.
        const int decimals = stepDigit < 0 ? -stepDigit + 1 : 1;
        for (double t : ticks)
            labels << Fixed(t, decimals, decimalSeparator);
    } else {
        const int leadDigit = largest > 0.0 ? static_cast<int>(std::floor(std::log10(largest))) : stepDigit;
        const int decimals = std::clamp(leadDigit - stepDigit, 1, 16);
        for (double t : ticks)
            labels << Scientific(t, decimals, decimalSeparator);
    }
    return labels;
}

QString PointToolTip(double x, double value, const TQuantity& quantity, bool logarithmic, QChar decimalSeparator) {
    QString temperature = QString::number(1000.0 / x, 'g', 6);
    temperature.replace(QLatin1Char('.'), decimalSeparator);
    QString number;
    if (logarithmic)
        number = Scientific(value, 2, decimalSeparator);
    else if (std::fabs(value) < 1e15)
        number = Fixed(value, 4, decimalSeparator);
    else
        number = Scientific(value, 4, decimalSeparator); // thousands of fixed digits would say no more
    QString tip = QStringLiteral("T = %1 K\n%2 = %3").arg(temperature, quantity.symbol, number);
    if (!quantity.unit.isEmpty())
        tip += QLatin1Char(' ') + quantity.unit;
    return tip;
}
