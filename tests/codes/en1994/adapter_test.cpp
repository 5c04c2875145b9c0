// The EN 1994-1-1 rule set behind the seam: its place in the registry, the figures it
// hands the front ends (those of the rules library, for the search and for a checked
// wall), and the inputs it refuses, each named.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "codes/en1994/rules/search.h"
#include "codes/rule_set.h"
#include "figure_lookup.h"

namespace valdrin::codes {
namespace {

const RuleSet& en1994() { return *ruleSetNamed("en1994-1-1"); }

// CHS 273, L 6 m, NEd 3000 kN, MEd 100 kN·m with −50 kN·m at the other end: the rules
// library's own search case (18 mm, the combined check governing).
InputTexts column() { return {{"d", "273"}, {"l", "6"}, {"n", "3000"}, {"m", "100"}, {"m1", "-50"}, {"phi-t", "1"}}; }

en1994::Inputs columnInputs()
{
    en1994::Inputs in;
    in.d = 273.0;
    in.L = 6.0;
    in.NEd = 3000.0;
    in.MEd = 100.0;
    in.M1 = -50.0;
    in.phiT = 1.0;
    return in;
}

TEST(En1994RuleSet, IsRegisteredWithItsEnglishInputs)
{
    ASSERT_NE(ruleSetNamed("en1994-1-1"), nullptr);
    EXPECT_EQ(en1994().title(), "EN 1994-1-1");
    EXPECT_EQ(en1994().language(), "en");
    std::string keys;
    for (const InputSpec& s : en1994().inputs())
        keys += std::string(s.key) + (s.defaultText.empty() ? "* " : " ");
    EXPECT_EQ(keys, "d* l* n* ng m* m1 steel concrete ecm phi-t* ");
}

// The figures are the rules library's trial, unchanged: the search's found trial, and
// the trial of a checked wall (the one below it, which fails).
TEST(En1994RuleSet, FiguresAreTheRulesLibrarysTrial)
{
    const en1994::SearchResult search = en1994::searchThickness(columnInputs());
    const CodeDesign found = en1994().design(column());
    ASSERT_EQ(found.outcome, CodeOutcome::Found);
    EXPECT_EQ(found.thickness, 18);
    const en1994::Trial& x = *search.found;
    const struct {
        const char* key;
        double value;
    } rows[] = {{"fy", x.fy},
                {"Npl_Rd", x.NplRd0},
                {"Npl_Rk", x.NplRk},
                {"lambda_bar", x.lambdaBar},
                {"chi", x.chi},
                {"chi_Npl_Rd", x.chiNplRd},
                {"delta", x.delta},
                {"Ncr", x.Ncr},
                {"k1", x.kEnd},
                {"k2", x.kImperfection},
                {"MEd_max", x.MEdSecond},
                {"mu_d", x.muDUsed},
                {"alpha_M", x.alphaM},
                {"Mpl_Rd", x.polygon.MplRd},
                {"M_Rd", x.MRd},
                {"u_compression", x.compressionUtilisation},
                {"u_combined", x.combinedUtilisation}};
    for (const auto& r : rows)
        EXPECT_EQ(figure(found, r.key), static_cast<long double>(r.value)) << r.key;
    EXPECT_EQ(figure(found, "EI_eff"), static_cast<long double>(x.EIeff) / 1.0e9L);
    EXPECT_EQ(found.conditions, x.conditions);
    EXPECT_EQ(found.governing, "MEd,max ≤ αM·μd·Mpl,Rd");
    EXPECT_EQ(found.utilisation, static_cast<long double>(x.utilisation));

    const CodeDesign thinner = en1994().design(column(), 17);
    EXPECT_EQ(thinner.outcome, CodeOutcome::NotEnough);
    EXPECT_EQ(figure(thinner, "u_combined"), static_cast<long double>(search.previous->combinedUtilisation));
    EXPECT_EQ(en1994().design(column(), 18).outcome, CodeOutcome::Enough);
}

TEST(En1994RuleSet, WallsWithoutATrialAreBeyondRange)
{
    const CodeDesign radius = en1994().design(column(), 137);
    EXPECT_EQ(radius.outcome, CodeOutcome::BeyondRange);
    EXPECT_EQ(radius.message, "t = 137 mm is not below the outer radius d/2 = 136.5 mm");
    InputTexts s460 = column();
    s460["steel"] = "S460";
    const CodeDesign strength = en1994().design(s460, 17);
    EXPECT_EQ(strength.outcome, CodeOutcome::BeyondRange);
    EXPECT_EQ(strength.message, "t = 17 mm: no yield strength of S460 is tabulated for it (EN 10210-1 (t ≤ 16 mm))");
    EXPECT_TRUE(strength.figures.empty());
}

// A wall that is not whole is checked at that wall, not at the whole mm below it: the
// figures are the rules' trial at 6.3 mm, the report and its command name 6.3 mm, and
// the capacity curve carries the wall among the whole ones.
TEST(En1994RuleSet, ChecksAWallThatIsNotWholeAtThatWall)
{
    const CodeDesign d = en1994().design(column(), 6.3);
    ASSERT_EQ(d.outcome, CodeOutcome::NotEnough);
    EXPECT_EQ(d.thickness, 6.3);
    EXPECT_EQ(wallText(d), "6.3 mm");
    const en1994::Trial x = *en1994::evaluateTrial(columnInputs(), 6.3);
    EXPECT_EQ(figure(d, "d_t"), static_cast<long double>(x.dOverT));
    EXPECT_EQ(figure(d, "Aa"), static_cast<long double>(x.section.Aa));
    EXPECT_EQ(figure(d, "u_compression"), static_cast<long double>(x.compressionUtilisation));
    EXPECT_NE(figure(d, "Aa"), figure(en1994().design(column(), 6), "Aa"));

    const report::Report r = en1994().report(d, {});
    EXPECT_TRUE(r.checkCommand.ends_with(" --check-t 6.3")) << r.checkCommand;
    const auto& conclusion = std::get<report::Paragraph>(r.sections[0].blocks[0]).text;
    EXPECT_TRUE(conclusion.starts_with("Checked wall thickness t = 6.3 mm: not satisfied")) << conclusion;
    ASSERT_TRUE(r.capacityPlot);
    std::vector<double> walls;
    for (const report::PlotPoint& p : r.capacityPlot->curve)
        walls.push_back(p.x);
    ASSERT_GE(walls.size(), 8u);
    EXPECT_EQ((std::vector<double>(walls.begin() + 5, walls.begin() + 8)), (std::vector<double> {6.0, 6.3, 7.0}));
    EXPECT_EQ(r.capacityPlot->highlighted.at(0).label.substr(0, 11), "t = 6.3 mm:");
    EXPECT_FALSE(en1994().envelopeSvg(d).empty());

    InputTexts s460 = column();
    s460["steel"] = "S460";
    EXPECT_EQ(en1994().design(s460, 16.5).message,
              "t = 16.5 mm: no yield strength of S460 is tabulated for it (EN 10210-1 (t ≤ 16 mm))");
    EXPECT_EQ(en1994().design(column(), 136.7).message, "t = 136.7 mm is not below the outer radius d/2 = 136.5 mm");
    EXPECT_EQ(en1994().design(column(), 0.5).message, "t = 0.5 mm: a wall is at least 1 mm thick");
}

// A whole wall given as a double is the trial the search makes at that wall, figure for
// figure, and prints as before ("10 mm").
TEST(En1994RuleSet, WholeWallGivenAsADoubleIsTheSearchsTrial)
{
    const en1994::SearchResult search = en1994::searchThickness(columnInputs());
    for (const double t : {8.0, 10.0, 16.0, 17.0}) {
        const CodeDesign d = en1994().design(column(), t);
        const en1994::Trial& x = search.trials.at(static_cast<std::size_t>(t) - 1);
        ASSERT_EQ(x.section.t, t);
        EXPECT_EQ(d.thickness, t);
        EXPECT_EQ(wallText(d), std::to_string(static_cast<int>(t)) + " mm");
        const struct {
            const char* key;
            double value;
        } rows[] = {{"fy", x.fy},
                    {"di", x.section.di},
                    {"Aa", x.section.Aa},
                    {"Ia", x.section.Ia},
                    {"Wpa", x.section.Wpa},
                    {"d_t", x.dOverT},
                    {"d_t_limit", x.localBucklingLimit},
                    {"Npl_Rd_conf", x.NplRd},
                    {"lambda_bar", x.lambdaBar},
                    {"chi_Npl_Rd", x.chiNplRd},
                    {"hn", x.polygon.hn},
                    {"Mpl_Rd", x.polygon.MplRd},
                    {"u_compression", x.compressionUtilisation},
                    {"u_combined", x.combinedUtilisation}};
        for (const auto& row : rows)
            EXPECT_EQ(figure(d, row.key), static_cast<long double>(row.value)) << row.key << " at t = " << t;
        EXPECT_EQ(d.conditions, x.conditions);
        EXPECT_EQ(d.utilisation, static_cast<long double>(x.utilisation));
        const report::Report r = en1994().report(d, {});
        EXPECT_TRUE(r.checkCommand.ends_with(" --check-t " + std::to_string(static_cast<int>(t)))) << r.checkCommand;
    }
}

// The wall a text given to check names: a positive number of mm in digits with at most
// one full stop, the whole form read as before; nothing else.
TEST(En1994RuleSet, CheckedWallIsAPositiveNumberOfMm)
{
    EXPECT_EQ(en1994().checkedWallForm(), "a positive number of mm (44 or 6.3)");
    const struct {
        const char* text;
        std::optional<double> mm;
    } rows[] = {
        {"44", 44.0},     {"6.3", 6.3},          {"12.5", 12.5},         {"7.10", 7.1},
        {"0.5", 0.5},     {"0044", 44.0},        {"2147483647", 2147483647.0},
        {"0", {}},        {"0.0", {}},           {"", {}},               {"-3", {}},
        {"+6.3", {}},     {"6.3e0", {}},         {"1e1", {}},            {" 6.3", {}},
        {"6.3 ", {}},     {"6,3", {}},           {"6.", {}},             {".5", {}},
        {"6.3.1", {}},    {"2147483648", {}},    {"2147483647.5", {}},   {"inf", {}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(en1994().checkedWall(r.text, column()), r.mm) << "'" << r.text << "'";
}

TEST(En1994RuleSet, InsufficientSectionShowsAFailingTrial)
{
    InputTexts small = column();
    small["d"] = "60";
    const CodeDesign d = en1994().design(small);
    EXPECT_EQ(d.outcome, CodeOutcome::Insufficient);
    EXPECT_FALSE(d.figures.empty());
    EXPECT_FALSE(d.utilisation && *d.utilisation <= 1.0L && allHold(d.conditions));
}

// Each refused input is Invalid with its key and a message that names it (and, for a
// text, the text and where it stops being a number; for a grade, the list).
TEST(En1994RuleSet, RefusedInputsAreNamed)
{
    const struct {
        const char* key;
        const char* text;  // nullptr: the input left out
        const char* message;
    } rows[] = {
        {"d", "27x", "d: '27x' is not a number (position 3)"},
        {"d", nullptr, "d: d must be given"},
        {"l", "0", "l: L must be a number greater than 0 m"},
        {"n", "-900", "n: NEd must be a compression greater than 0 kN"},
        {"n", "3e", "n: '3e' is not a number (position 3)"},
        {"ng", "3500", "ng: NG,Ed must be a number from 0 to NEd"},
        {"m", nullptr, "m: MEd must be given"},
        {"m1", "-150", "m1: M1 must be a number no larger in size than MEd (the larger end moment)"},
        {"steel", "Q345", "steel: 'Q345' is not one of S235, S275, S355, S420, S460"},
        {"concrete", "C30", "concrete: 'C30' is not one of C20/25, C25/30, C30/37, C35/45, C40/50, C45/55, C50/60"},
        {"ecm", "0", "ecm: Ecm must be a number greater than 0 N/mm²"},
        {"phi-t", "-1", "phi-t: φt must be a number of at least 0"},
        {"phi-t", nullptr,
         "phi-t: φt (the creep coefficient) must be given; EN 1992-1-1 3.1.4 gives it from the humidity, the member "
         "size, the age at loading and the cement"},
    };
    for (const auto& r : rows) {
        InputTexts texts = column();
        if (r.text)
            texts[r.key] = r.text;
        else
            texts.erase(r.key);
        const CodeDesign d = en1994().design(texts);
        EXPECT_EQ(d.outcome, CodeOutcome::Invalid) << r.key;
        EXPECT_EQ(d.invalidInput, r.key);
        EXPECT_EQ(d.message, r.message);
        EXPECT_EQ(en1994().design(texts, 10).invalidInput, r.key);
        EXPECT_THROW(en1994().report(d, {}), Failure) << r.key;
    }
    // The defaults' own words and an empty text (a blank batch cell) take the default.
    InputTexts defaults = column();
    defaults["ng"] = "NEd";
    defaults["ecm"] = "";
    defaults["steel"] = "S355";
    EXPECT_EQ(en1994().design(defaults).thickness, 18);
}

}  // namespace
}  // namespace valdrin::codes
