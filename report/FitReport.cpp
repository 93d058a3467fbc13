// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/FitReport.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "platform/Messages.h"

namespace {

constexpr const char* kMissing = "—";

// Significant digits shown: values and interval ends to 5, errors to 2.
constexpr int kValueDigits = 5;
constexpr int kErrorDigits = 2;

const char* UnitText(TFitQuantity quantity) { return UnitOf(quantity); }

std::string Name(const TFitResult& result, std::size_t j) { return ParameterName(result.estimates[j].parameter); }

std::string OrMissing(double value, int digits, char separator) {
    return std::isfinite(value) ? FormatSignificant(value, digits, separator) : kMissing;
}

// The shortest text that reads back as the same double; "null" for none.
std::string JsonNumber(double value) {
    if (!std::isfinite(value))
        return "null";
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A correlation to two decimals, or to as many more as keep one short of 1
// from reading as 1: -0.99994 is not -1.
std::string CorrelationText(double r, char separator) {
    int decimals = 2;
    double scale = 100.0;
    while (decimals < 6 && std::fabs(r) < 1.0 && std::fabs(std::round(r * scale) / scale) >= 1.0) {
        ++decimals;
        scale *= 10.0;
    }
    const double rounded = std::round(r * scale) / scale;
    return FormatSignificant(rounded, decimals + 1, separator);
}

std::string NamesOf(const TFitResult& result, const std::vector<std::size_t>& indices) {
    std::string names;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        if (k > 0)
            names += k + 1 == indices.size() ? Tr(" と ") : Tr("、");
        names += Name(result, indices[k]);
    }
    return names;
}

// Columns in a terminal: a UTF-8 character from U+1100 on is taken as two
// wide (the Japanese ones), any other as one.
std::size_t DisplayWidth(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        std::uint32_t code = byte < 0x80 ? byte : byte < 0xE0 ? byte & 0x1F : byte < 0xF0 ? byte & 0x0F : byte & 0x07;
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        width += code >= 0x1100 ? 2 : 1;
        i += length;
    }
    return width;
}

void AppendAligned(std::string& out, const TTextTable& table) {
    std::vector<std::size_t> widths(table.header.size(), 0);
    const auto measure = [&](const std::vector<std::string>& row) {
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    };
    measure(table.header);
    for (const auto& row : table.rows)
        measure(row);
    const auto line = [&](const std::vector<std::string>& row) {
        std::string text;
        for (std::size_t c = 0; c < row.size(); ++c) {
            text += row[c];
            if (c + 1 < row.size())
                text += std::string(widths[c] - DisplayWidth(row[c]) + 2, ' ');
        }
        out += text + "\n";
    };
    line(table.header);
    for (const auto& row : table.rows)
        line(row);
}

void AppendTabs(std::string& out, const TTextTable& table) {
    const auto line = [&](const std::vector<std::string>& row) {
        for (std::size_t c = 0; c < row.size(); ++c)
            out += (c ? "\t" : "") + row[c];
        out += "\n";
    };
    line(table.header);
    for (const auto& row : table.rows)
        line(row);
}

} // namespace

std::vector<TFitPoint> FitPointsOf(const TMeasuredData& data) {
    std::vector<TFitPoint> points;
    for (const TMeasuredRow& row : data.rows)
        points.push_back({row.T, row.density, row.uncertainty});
    return points;
}

std::string FormatSignificant(double value, int digits, char decimalSeparator) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
    if (value == 0.0)
        return "0";
    char buf[48];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, digits - 1);
    const std::string text(buf, res.ptr);
    const std::size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    std::string mantissa;
    for (const char c : text.substr(0, e))
        if (c != '.')
            mantissa += c;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < digits) {
        // Fixed: the digits with the separator where the exponent puts it.
        if (exponent < 0) {
            out += "0";
            out += decimalSeparator;
            out += std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
        } else {
            const auto whole = static_cast<std::size_t>(exponent + 1);
            if (mantissa.size() <= whole) {
                out += mantissa + std::string(whole - mantissa.size(), '0');
            } else {
                out += mantissa.substr(0, whole);
                out += decimalSeparator;
                out += mantissa.substr(whole);
            }
        }
        return out;
    }
    out += mantissa.substr(0, 1);
    if (mantissa.size() > 1) {
        out += decimalSeparator;
        out += mantissa.substr(1);
    }
    return out + "E" + std::to_string(exponent);
}

TTextTable FitResultsTable(const TFitResult& result, char decimalSeparator) {
    TTextTable table;
    table.header = {Tr("パラメータ"), Tr("値"), Tr("標準誤差"), Tr("95 % 下限"), Tr("95 % 上限"), Tr("単位")};
    for (const TFitEstimate& e : result.estimates)
        table.rows.push_back({ParameterName(e.parameter), FormatSignificant(e.value, kValueDigits, decimalSeparator),
                              OrMissing(e.standardError, kErrorDigits, decimalSeparator),
                              OrMissing(e.low, kValueDigits, decimalSeparator),
                              OrMissing(e.high, kValueDigits, decimalSeparator), UnitText(e.parameter.quantity)});
    return table;
}

TTextTable CorrelationTable(const TFitResult& result, char decimalSeparator) {
    TTextTable table;
    if (result.correlation.empty())
        return table;
    table.header.push_back("");
    for (std::size_t j = 0; j < result.estimates.size(); ++j)
        table.header.push_back(Name(result, j));
    for (std::size_t i = 0; i < result.correlation.size(); ++i) {
        std::vector<std::string> row{Name(result, i)};
        for (const double r : result.correlation[i]) {
            // Two decimals, the sign always shown but for the diagonal's 1.
            const double rounded = std::round(r * 100.0) / 100.0;
            std::string text = FormatSignificant(std::fabs(rounded) < 0.005 ? 0.0 : rounded, 3, decimalSeparator);
            row.push_back(text);
        }
        table.rows.push_back(row);
    }
    return table;
}

std::vector<std::string> FitSummaryLines(const TFitResult& result, char decimalSeparator) {
    std::vector<std::string> lines;
    const std::string chi = std::isfinite(result.reducedChiSquared)
                                ? FormatSignificant(result.reducedChiSquared, 4, decimalSeparator)
                                : std::string(kMissing);
    lines.push_back(result.weighted
                        ? Substitute(Tr("換算 χ²: %1（不確かさで重み付け）"), {chi})
                        : Substitute(Tr("換算 χ²: %1（不確かさなし: ln の残差の分散。誤差はこれで換算）"), {chi}));
    lines.push_back(Substitute(Tr("点の数: %1、自由なパラメータ: %2、自由度: %3"),
                               {std::to_string(result.points), std::to_string(result.estimates.size()),
                                std::to_string(result.degreesOfFreedom)}));
    return lines;
}

std::vector<std::string> FitWarnings(const TFitResult& result, char decimalSeparator) {
    std::vector<std::string> warnings;
    switch (result.nonConvergence) {
    case TNonConvergence::None: break;
    case TNonConvergence::IterationBudget:
        warnings.push_back(
            Tr("フィットが収束しませんでした: 反復の上限に達しました。初期値を変えるか、パラメータを固定してください"));
        break;
    case TNonConvergence::NoProgress:
        warnings.push_back(
            Tr("フィットが収束しませんでした: 残差の二乗和をこれ以上小さくできないのに、極小の条件を満たしません。"
               "パラメータがデータから決まらないか、モデルがデータに合いません"));
        break;
    case TNonConvergence::NotSolvable:
        warnings.push_back(Substitute(Tr("フィットが収束しませんでした: %1 K で電荷中性条件が解けない値になりました"),
                                      {FormatSignificant(result.notSolvableT, 6, decimalSeparator)}));
        break;
    }
    switch (result.intervalProblem) {
    case TIntervalProblem::None:
    case TIntervalProblem::NotConverged: break;
    case TIntervalProblem::SingularCovariance:
        warnings.push_back(
            result.undetermined.size() == 1
                ? Substitute(Tr("共分散行列が特異です: データからは %1 "
                                "が決まりません。固定してください。誤差と信頼区間は出せません"),
                             {NamesOf(result, result.undetermined)})
                : Substitute(
                    Tr("共分散行列が特異です: データからは %1 の組み合わせが決まりません。どれかを固定してください。"
                       "誤差と信頼区間は出せません"),
                    {NamesOf(result, result.undetermined)}));
        break;
    case TIntervalProblem::NoDegreesOfFreedom:
        warnings.push_back(Tr("点の数が自由なパラメータの数と同じなので、誤差と信頼区間は出せません"));
        break;
    }
    if (result.nonConvergence != TNonConvergence::None)
        warnings.push_back(Tr("信頼区間は出せません。表の値は最後の反復のものです"));
    if (result.strongestPair) {
        const TCorrelatedPair& pair = *result.strongestPair;
        warnings.push_back(Substitute(
            Tr("%1 と %2 の相関が強すぎます（r = %3）：どちらかを固定してください"),
            {Name(result, pair.first), Name(result, pair.second), CorrelationText(pair.r, decimalSeparator)}));
    }
    return warnings;
}

std::string DescribeFitRefusal(const TFitResult& result, const TFitRequest& request) {
    const auto named = [&] {
        return result.refusedParameter < request.free.size() ? ParameterName(request.free[result.refusedParameter])
                                                             : std::string();
    };
    switch (result.refusal) {
    case TFitRefusal::None: return {};
    case TFitRefusal::NoFreeParameter:
        return Tr("自由なパラメータがありません。フィットするパラメータを選んでください");
    case TFitRefusal::RepeatedParameter: return Substitute(Tr("%1 が二度指定されています"), {named()});
    case TFitRefusal::MissingParameter:
        return Substitute(Tr("%1 にあたる種がモデルにありません（ドナー %2 種、アクセプタ %3 種）"),
                          {named(), std::to_string(1 + request.start.model.furtherDonors.size()),
                           std::to_string(1 + request.start.model.furtherAcceptors.size())});
    case TFitRefusal::TooFewPoints:
        return Substitute(
            Tr("フィットする範囲の測定点が %1 個で、自由なパラメータ %2 個より少ないのでフィットできません"),
            {std::to_string(result.points), std::to_string(request.free.size())});
    case TFitRefusal::BadStart:
        return Tr("初期値か固定した値に使えないものがあります（密度は 0 以上、縮退因子と Hall 因子は 0 "
                  "より大きくしてください）");
    }
    return {};
}

std::string FitResultsTabSeparated(const TFitResult& result, char decimalSeparator) {
    std::string out;
    AppendTabs(out, FitResultsTable(result, decimalSeparator));
    for (const std::string& line : FitSummaryLines(result, decimalSeparator))
        out += line + "\n";
    const TTextTable correlation = CorrelationTable(result, decimalSeparator);
    if (!correlation.header.empty()) {
        out += Tr("相関行列") + std::string("\n");
        AppendTabs(out, correlation);
    }
    for (const std::string& warning : FitWarnings(result, decimalSeparator))
        out += warning + "\n";
    return out;
}

std::string FitResultsText(const TFitResult& result) {
    std::string out;
    AppendAligned(out, FitResultsTable(result, '.'));
    out += "\n";
    for (const std::string& line : FitSummaryLines(result, '.'))
        out += line + "\n";
    const TTextTable correlation = CorrelationTable(result, '.');
    if (!correlation.header.empty()) {
        out += "\n" + std::string(Tr("相関行列")) + "\n";
        AppendAligned(out, correlation);
    }
    return out;
}

std::string FitResultsJson(const TFitResult& result) {
    std::string out = "{\"parameters\": {";
    for (std::size_t j = 0; j < result.estimates.size(); ++j) {
        const TFitEstimate& e = result.estimates[j];
        out += (j ? ", " : "") + JsonString(ParameterName(e.parameter)) + ": {\"value\": " + JsonNumber(e.value)
               + ", \"stderr\": " + JsonNumber(e.standardError) + ", \"ci95\": ";
        out += std::isfinite(e.low) && std::isfinite(e.high) ? "[" + JsonNumber(e.low) + ", " + JsonNumber(e.high) + "]"
                                                             : std::string("null");
        out += ", \"unit\": " + JsonString(UnitText(e.parameter.quantity)) + "}";
    }
    out += "}, \"chi2_reduced\": " + JsonNumber(result.reducedChiSquared);
    out += ", \"points\": " + std::to_string(result.points);
    out += ", \"free\": " + std::to_string(result.estimates.size());
    out += ", \"correlation\": ";
    if (result.correlation.empty()) {
        out += "null";
    } else {
        out += "[";
        for (std::size_t i = 0; i < result.correlation.size(); ++i) {
            out += i ? ", [" : "[";
            for (std::size_t j = 0; j < result.correlation[i].size(); ++j)
                out += (j ? ", " : "") + JsonNumber(result.correlation[i][j]);
            out += "]";
        }
        out += "]";
    }
    out += std::string(", \"converged\": ") + (result.outcome == TFitOutcome::Fitted ? "true" : "false") + "}\n";
    return out;
}
