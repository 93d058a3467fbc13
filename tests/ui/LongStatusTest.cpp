// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status line holds every line of a run's words, however many
// warnings and model words it has and in either language: its text takes
// a narrower or smaller face where the layout's would run past its
// bottom, and a text too long for any keeps itself whole in the tip.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTextDocument>

#include <functional>
#include <ostream>

#include "LanguageSwitch.h"
#include "WindowProbe.h"
#include "carriers/Model.h"
#include "ui/HeadlineFit.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

struct LongStatusCase {
    const char* name;
    bool english;
    const char* fields[4];
    TModel (*model)();
};
void PrintTo(const LongStatusCase& c, std::ostream* out) { *out << c.name; }

TModel Stated() { return TModel{}; }
// GaAs with two further donors: the model's words and Boltzmann's line.
TModel GaAsWithSpecies() {
    TModel model = PresetModel(TMaterial::GaAs);
    model.furtherDonors = {{30.0, 1e17, 2.0}, {80.0, 5e16, 2.0}};
    return model;
}

const LongStatusCase kCases[] = {
    // 1e20 donors: unsolved, rough and Boltzmann's words at once.
    {"HeavyDopingJapanese", false, {"39", "1e20", "45", "1e10"}, Stated},
    {"HeavyDopingEnglish", true, {"39", "1e20", "45", "1e10"}, Stated},
    {"GaAsWithSpeciesJapanese", false, {"6", "1e19", "45", "1e10"}, GaAsWithSpecies},
    {"GaAsWithSpeciesEnglish", true, {"6", "1e19", "45", "1e10"}, GaAsWithSpecies},
};

class LongStatus : public ::testing::TestWithParam<LongStatusCase> {};

TEST_P(LongStatus, KeepsEveryLineWithinTheLabel) {
    const LongStatusCase& c = GetParam();
    std::unique_ptr<TEnglishProgram> english;
    if (c.english) {
        english = std::make_unique<TEnglishProgram>();
        ASSERT_TRUE(english->Ready()) << "no English translations built";
    }
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    form.show();
    const QFont laidOut = ui.Label15->font();
    form.setModel(c.model());
    QLineEdit* fields[] = {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4};
    for (int k = 0; k < 4; ++k)
        fields[k]->setText(QString::fromLatin1(c.fields[k]));
    ASSERT_EQ(BoxShownBy([&] { ui.Button1->click(); }), QString());
    QLabel& status = *ui.Label15;
    ASSERT_GE(status.text().count(QLatin1Char('\n')), 2) << status.text().toStdString();
    // The label's own measure of the text it wraps, at its width.
    EXPECT_LE(status.heightForWidth(status.width()), status.height()) << status.text().toStdString();
    EXPECT_EQ(status.toolTip(), QString());
    EXPECT_GE(status.font().pointSizeF(), laidOut.pointSizeF() * kSmallestWrappedShare - 1e-6);

    // A short line afterwards takes the layout's face again.
    form.clearCharts();
    EXPECT_EQ(status.font(), laidOut);
}

INSTANTIATE_TEST_SUITE_P(StatusLine, LongStatus, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FitWrappedText, KeepsATextThatFitsNowhereWholeInItsTip) {
    QLabel label;
    label.setWordWrap(true);
    label.resize(193, 145);
    const QFont laidOut = label.font();
    label.setText(QStringLiteral("<b>%1</b>").arg(QString(40, QLatin1Char('x')).append(QLatin1Char(' ')).repeated(20)));
    FitWrappedText(&label, laidOut);
    QTextDocument tip; // as the tip shows it: the text, markup and all
    tip.setHtml(label.toolTip());
    EXPECT_EQ(tip.toPlainText(), label.text());
    EXPECT_NEAR(label.font().pointSizeF(), laidOut.pointSizeF() * kSmallestWrappedShare, 0.3);
    label.setText(QStringLiteral("short"));
    FitWrappedText(&label, laidOut);
    EXPECT_EQ(label.toolTip(), QString());
    EXPECT_EQ(label.font(), laidOut);
}

} // namespace
