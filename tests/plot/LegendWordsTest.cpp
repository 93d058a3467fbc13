// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a legend and a picture say of the runs shown: the line with what
// every shown run shares, each entry's own parts, and the model line under
// a picture's title, worked out from the runs shown at the moment.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "plot/LegendWords.h"
#include "plot/RunName.h"
#include "plot/RunSet.h"

namespace {

// A computed run's name, as the window gives it: the donors, the
// acceptors and the model in three groups, the stated model quiet.
TRunName Computed(const std::string& donorLevel, const std::string& donorDensity, const std::string& model) {
    const bool stated = model.empty();
    return {{"E_D", "E_D " + donorLevel + " meV", 0, false, false},
            {"N_D", "N_D " + donorDensity, 0, false, false},
            {"E_A", "E_A 45 meV", 1, false, false},
            {"N_A", "N_A 1e10", 1, false, false},
            {"model", stated ? "モデル: 標準" : "モデル: " + model, 2, stated, true}};
}

// The same with further species: the model's words count them, its
// detail lists them.
TRunName WithSpecies(const std::string& donorDensity, const std::string& detail) {
    TRunName name = Computed("39", donorDensity, "標準の物質、ほか ドナー 2 種");
    name.back().detail = detail;
    return name;
}

const std::string kTwoDonors = "ドナー 2: E_D2 52 meV・N_D2 5e15・g 2\nドナー 3: E_D3 92 meV・N_D3 3e15・g 2";
const std::string kTwoOtherDonors = "ドナー 2: E_D2 52 meV・N_D2 5e15・g 2\nドナー 3: E_D3 150 meV・N_D3 3e15・g 2";
const std::string kSilicon = "Si（Eg(T)）";
const std::string kSiliconExample = "Si（Eg(T)）、フェルミ・ディラック、g_D = 2、g_A = 4、精密";

struct TRunGiven {
    TRunName name;
    bool shown = true;
};

struct WordsCase {
    const char* name;
    std::vector<TRunGiven> runs;
    TLegendUse use;
    std::string shared;
    std::string note;
    std::vector<std::string> entries; // of every run, in order
};

void PrintTo(const WordsCase& c, std::ostream* out) { *out << c.name; }

class LegendWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(LegendWords, SayWhatTheShownRunsShareOnceAndInEachEntryWhatDiffers) {
    const WordsCase& c = GetParam();
    TRunSet runs({TAxisScale::Linear});
    std::vector<std::size_t> all;
    for (std::size_t run = 0; run < c.runs.size(); ++run) {
        runs.StartNamedRun(c.runs[run].name);
        runs.SetVisible(run, run + 1, c.runs[run].shown);
        all.push_back(run);
    }
    const TLegendWords words = NameRunsForLegend(runs, all, c.use);
    EXPECT_EQ(words.shared, c.shared);
    EXPECT_EQ(words.note, c.note);
    EXPECT_EQ(words.entries, c.entries);
    if (c.use == TLegendUse::Picture) {
        EXPECT_EQ(PictureNoteOf(runs), c.note);
    }
}

const WordsCase kWords[] = {
    {"TwoRunsOfOtherDonorDensities",
     {{Computed("39", "1e16", "")}, {Computed("39", "1e14", "")}},
     TLegendUse::Screen,
     "共通: E_D 39 meV ／ E_A 45 meV・N_A 1e10",
     "",
     {"N_D 1e16", "N_D 1e14"}},
    // The model every shown run shares: on the screen in the shared line,
    // in a picture under its title.
    {"SiliconRunsOnTheScreen",
     {{Computed("39", "1e16", kSilicon)}, {Computed("43", "1e16", kSilicon)}},
     TLegendUse::Screen,
     "共通: N_D 1e16 ／ E_A 45 meV・N_A 1e10 ／ モデル: Si（Eg(T)）",
     "",
     {"E_D 39 meV", "E_D 43 meV"}},
    {"SiliconRunsInAPicture",
     {{Computed("39", "1e16", kSilicon)}, {Computed("43", "1e16", kSilicon)}},
     TLegendUse::Picture,
     "共通: N_D 1e16 ／ E_A 45 meV・N_A 1e10",
     "モデル: Si（Eg(T)）",
     {"E_D 39 meV", "E_D 43 meV"}},
    // Four of the stated model and one of another: no model for all, each
    // entry its own in full, the stated one named too.
    {"FourStatedAndOneSiliconExample",
     {{Computed("39", "1e16", "")},
      {Computed("39", "1e15", "")},
      {Computed("39", "1e14", "")},
      {Computed("39", "1e13", "")},
      {Computed("39", "1e16", kSiliconExample)}},
     TLegendUse::Picture,
     "共通: E_D 39 meV ／ E_A 45 meV・N_A 1e10",
     "",
     {"N_D 1e16 ／ モデル: 標準", "N_D 1e15 ／ モデル: 標準", "N_D 1e14 ／ モデル: 標準", "N_D 1e13 ／ モデル: 標準",
      "N_D 1e16 ／ モデル: " + kSiliconExample}},
    // The stated run with the Si run hidden (or taken back): nothing of Si.
    {"StatedRunWithTheSiliconRunHidden",
     {{Computed("39", "1e16", "")}, {Computed("39", "1e16", kSilicon), false}},
     TLegendUse::Picture,
     "",
     "",
     {"E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10",
      "E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10 ／ モデル: Si（Eg(T)）"}},
    // On the screen the hidden Si run's entry still says what it was.
    {"SiliconRunHiddenOnTheScreen",
     {{Computed("39", "1e16", "")}, {Computed("43", "1e16", kSilicon), false}},
     TLegendUse::Screen,
     "",
     "",
     {"E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10",
      "E_D 43 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10 ／ モデル: Si（Eg(T)）"}},
    // A loaded file says nothing of its inputs or model: nothing is shared,
    // and the Si runs name their model themselves.
    {"SiliconRunsAndALoadedFile",
     {{Computed("39", "1e16", kSilicon)}, {Computed("39", "1e14", kSilicon)}, {PlainName("測定.txt")}},
     TLegendUse::Picture,
     "",
     "",
     {"E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10 ／ モデル: Si（Eg(T)）",
      "E_D 39 meV・N_D 1e14 ／ E_A 45 meV・N_A 1e10 ／ モデル: Si（Eg(T)）", "測定.txt"}},
    // ... and with the file hidden, the picture says the model again.
    {"SiliconRunsWithTheLoadedFileHidden",
     {{Computed("39", "1e16", kSilicon)}, {Computed("39", "1e14", kSilicon)}, {PlainName("測定.txt"), false}},
     TLegendUse::Picture,
     "共通: E_D 39 meV ／ E_A 45 meV・N_A 1e10",
     "モデル: Si（Eg(T)）",
     {"N_D 1e16", "N_D 1e14", "測定.txt"}},
    {"StatedRunsAndALoadedFileSayNothingOfTheModel",
     {{Computed("39", "1e16", "")}, {PlainName("測定.txt")}},
     TLegendUse::Screen,
     "",
     "",
     {"E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10", "測定.txt"}},
    {"TwoSiliconRunsThatDifferOnlyInStatistics",
     {{Computed("39", "1e16", kSilicon)}, {Computed("39", "1e16", kSilicon + "、フェルミ・ディラック")}},
     TLegendUse::Screen,
     "共通: E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10",
     "",
     {"モデル: Si（Eg(T)）", "モデル: Si（Eg(T)）、フェルミ・ディラック"}},
    // Runs alike in every part: nothing would be left to tell them apart.
    {"RunsAlikeInEveryPartAreNamedInFull",
     {{Computed("39", "1e16", "")}, {Computed("39", "1e16", "")}},
     TLegendUse::Screen,
     "",
     "",
     {"E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10", "E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10"}},
    // A picture of one shown run says its model under the title.
    {"OneShownSiliconRunInAPicture",
     {{Computed("39", "1e16", kSilicon)}, {Computed("39", "1e14", ""), false}},
     TLegendUse::Picture,
     "",
     "モデル: Si（Eg(T)）",
     {"E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10", "E_D 39 meV・N_D 1e14 ／ E_A 45 meV・N_A 1e10 ／ モデル: 標準"}},
    // Further species: a picture lists them in full under the model line
    // the runs share ...
    {"RunsOfTheSameFurtherSpeciesInAPicture",
     {{WithSpecies("1e16", kTwoDonors)}, {WithSpecies("1e14", kTwoDonors)}},
     TLegendUse::Picture,
     "共通: E_D 39 meV ／ E_A 45 meV・N_A 1e10",
     "モデル: 標準の物質、ほか ドナー 2 種\n" + kTwoDonors,
     {"N_D 1e16", "N_D 1e14"}},
    // ... and where the counts read alike but the species differ, nothing
    // of the model is shared: each entry names its own, a picture's in full.
    {"RunsOfOtherFurtherSpeciesOnTheScreen",
     {{WithSpecies("1e16", kTwoDonors)}, {WithSpecies("1e16", kTwoOtherDonors)}},
     TLegendUse::Screen,
     "共通: E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10",
     "",
     {"モデル: 標準の物質、ほか ドナー 2 種", "モデル: 標準の物質、ほか ドナー 2 種"}},
    {"RunsOfOtherFurtherSpeciesInAPicture",
     {{WithSpecies("1e16", kTwoDonors)}, {WithSpecies("1e16", kTwoOtherDonors)}},
     TLegendUse::Picture,
     "共通: E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10",
     "",
     {"モデル: 標準の物質、ほか ドナー 2 種（ドナー 2: E_D2 52 meV・N_D2 5e15・g 2、ドナー 3: E_D3 92 meV・N_D3 "
      "3e15・g 2）",
      "モデル: 標準の物質、ほか ドナー 2 種（ドナー 2: E_D2 52 meV・N_D2 5e15・g 2、ドナー 3: E_D3 150 meV・N_D3 "
      "3e15・g "
      "2）"}},
    {"NothingShown",
     {{Computed("39", "1e16", kSilicon), false}, {Computed("39", "1e14", kSilicon), false}},
     TLegendUse::Picture,
     "",
     "",
     {"E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10 ／ モデル: Si（Eg(T)）",
      "E_D 39 meV・N_D 1e14 ／ E_A 45 meV・N_A 1e10 ／ モデル: Si（Eg(T)）"}},
};

INSTANTIATE_TEST_SUITE_P(Runs, LegendWords, ::testing::ValuesIn(kWords),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(RunName, IsWrittenWholeWithoutItsQuietParts) {
    const TRunName stated = Computed("39", "1e16", "");
    EXPECT_EQ(FullName(stated), "E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10");
    EXPECT_EQ(FullName(Computed("39", "1e16", kSilicon)),
              "E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10 ／ モデル: Si（Eg(T)）");
    EXPECT_EQ(JoinNameParts({stated[1], stated[2]}), "N_D 1e16 ／ E_A 45 meV");
    TRunSet runs({TAxisScale::Linear});
    runs.StartNamedRun(stated);
    runs.StartRun("file.txt");
    EXPECT_EQ(runs.Label(0), "E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10");
    EXPECT_EQ(runs.Name(0), stated);
    EXPECT_EQ(runs.Label(1), "file.txt");
}

// A tool tip's text: the whole name, then each further species on a line.
TEST(RunName, WithDetailsListsTheFurtherSpeciesUnderTheName) {
    EXPECT_EQ(NameWithDetails(WithSpecies("1e16", kTwoDonors)),
              "E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10 ／ モデル: 標準の物質、ほか ドナー 2 種\n" + kTwoDonors);
    EXPECT_EQ(NameWithDetails(Computed("39", "1e16", "")), "E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10");
    EXPECT_EQ(NameWithDetails(PlainName("測定.txt")), "測定.txt");
}

} // namespace
