// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The four doping fields of the main window, which are kelvara-sweep's
// four required options: each one's name in a message, its option, and
// the values it takes. A density is not negative; a level, its ionisation
// energy from its band's edge, lies in the band gap at every temperature
// of the sweep: 0 at the edge itself, and less than the gap at the
// sweep's highest temperature, where Eg(T) is smallest.

#include <array>
#include <string>
#include <string_view>

#include "carriers/Model.h"
#include "carriers/TemperatureGrid.h"
#include "report/ModelFields.h"

enum class TDopingField { DonorLevel, DonorDensity, AcceptorLevel, AcceptorDensity };
inline constexpr std::array kAllDopingFields{TDopingField::DonorLevel, TDopingField::DonorDensity,
                                             TDopingField::AcceptorLevel, TDopingField::AcceptorDensity};

// As a message names the field, in the user's language: "ドナー密度 N_D1".
std::string DopingFieldName(TDopingField field);
// The command line's: "--donor-density".
const char* DopingOption(TDopingField field);

// The text as a number, or why it is none: "'abc' は浮動小数点数ではありません".
// The message quotes shown (empty: text itself).
TFieldReading ReadDopingField(std::string_view text, char decimalSeparator, std::string_view shown = {});

// Why value may not stand in field, for a sweep over grid with model; ""
// when it may. shown is the value as the user typed it.
std::string DopingProblem(TDopingField field, double value, std::string_view shown, const TModel& model,
                          const TTemperatureGrid& grid);
