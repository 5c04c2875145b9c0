// The English report of the EN 1994-1-1 rule set, over cases that take every branch the
// steps can print (confinement, the bounds of χ, ηc0, β, k and μd, no end moments, the
// defaults overridden, an insufficient section, walls checked alone, one of them not
// whole): its substituted
// lines give their printed results by hand, it is English throughout, it names a clause
// for every rule and prints no number without a source, it prints no reduction factor
// or resistance of 0 or less, its HTML and the polygon's SVG are well-formed XML, it
// shows minimality (of a search) and the limits it does not check, and its command
// reproduces the design.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "codes/rule_set.h"
#include "report/html_report.h"
#include "support/hand_calculation.h"
#include "support/report_sections.h"

namespace valdrin::codes {
namespace {

using testing_support::titled;

using testing_support::sectionOf;
using testing_support::stepListsOf;

const RuleSet& en1994() { return *ruleSetNamed("en1994-1-1"); }

struct ReportCase {
    const char* name;
    InputTexts texts;
    std::optional<double> checkedWall = {};  // mm, whole or not (a catalogue's 6.3 mm)
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

const ReportCase kCases[] = {
    {"EndMomentsOfOppositeSign",
     {{"d", "273"}, {"l", "6"}, {"n", "3000"}, {"m", "100"}, {"m1", "-50"}, {"phi-t", "1"}}},
    {"StockyConfined", {{"d", "500"}, {"l", "1"}, {"n", "8000"}, {"m", "20"}, {"phi-t", "1"}}},
    {"ConfinedNearHalfSlenderness", {{"d", "500"}, {"l", "5"}, {"n", "8000"}, {"m", "20"}, {"phi-t", "1"}}},
    {"SmallForceLargeMoment", {{"d", "400"}, {"l", "4"}, {"n", "500"}, {"m", "200"}, {"phi-t", "2"}}},
    {"ReversedEndMoments", {{"d", "273"}, {"l", "6"}, {"n", "3000"}, {"m", "-100"}, {"m1", "80"}, {"phi-t", "1"}}},
    {"NoMomentDefaultsOverridden",
     {{"d", "323.9"},
      {"l", "3.2"},
      {"n", "2500"},
      {"m", "0"},
      {"ng", "1500"},
      {"ecm", "30000"},
      {"concrete", "C40/50"},
      {"steel", "S275"},
      {"phi-t", "2.5"}}},
    {"Insufficient", {{"d", "100"}, {"l", "6"}, {"n", "3000"}, {"m", "10"}, {"phi-t", "1"}}},
    {"BeyondTheStrengthTable",
     {{"d", "500"}, {"l", "10"}, {"n", "20000"}, {"m", "500"}, {"steel", "S460"}, {"phi-t", "1"}}},
    {"NoMomentResistance", {{"d", "100"}, {"l", "8"}, {"n", "9000"}, {"m", "150"}, {"phi-t", "2.5"}}},
    {"CheckedWallPasses", {{"d", "406.4"}, {"l", "4"}, {"n", "3000"}, {"m", "150"}, {"phi-t", "2.5"}}, 8},
    {"CheckedWallFails",
     {{"d", "273"}, {"l", "6"}, {"n", "3000"}, {"m", "100"}, {"m1", "-50"}, {"phi-t", "1"}}, 12},
    {"CheckedCatalogueWall", {{"d", "406.4"}, {"l", "4"}, {"n", "3000"}, {"m", "150"}, {"phi-t", "2.5"}}, 6.3},
};

CodeDesign designOf(const ReportCase& c) { return en1994().design(c.texts, c.checkedWall); }

report::Report reportOf(const ReportCase& c)
{
    return en1994().report(designOf(c), {"Valdrin 1.0", {2025, 3, 14, 10, 32}, "KZ1", "Harbour Tower"});
}

// Every text a reader sees in the report model.
std::vector<std::string> textsOf(const report::Report& r)
{
    std::vector<std::string> texts = {r.title,
                                      r.checkCommand,
                                      r.furniture.project,
                                      r.furniture.member,
                                      r.furniture.program,
                                      r.furniture.generatedAt,
                                      r.furniture.pageBefore,
                                      r.furniture.pageMiddle,
                                      r.furniture.pageAfter,
                                      r.furniture.gap,
                                      r.furniture.separator};
    for (const report::Section& s : r.sections) {
        texts.push_back(s.heading);
        for (const report::Block& b : s.blocks) {
            if (const auto* p = std::get_if<report::Paragraph>(&b))
                texts.push_back(p->text);
            if (const auto* t = std::get_if<report::ItemTable>(&b))
                for (const report::Item& i : t->rows)
                    texts.insert(texts.end(), {i.label, i.value});
            if (const auto* l = std::get_if<report::StepList>(&b))
                for (const report::CalculationStep& c : l->steps)
                    texts.insert(texts.end(), {c.quantity, c.meaning, c.formula, c.substituted, c.result, c.remark});
            if (const auto* g = std::get_if<report::Table>(&b)) {
                texts.insert(texts.end(), g->header.begin(), g->header.end());
                for (const auto& row : g->rows)
                    texts.insert(texts.end(), row.begin(), row.end());
            }
            if (const auto* f = std::get_if<report::PlotFigure>(&b)) {
                texts.insert(texts.end(), {f->title, f->caption, f->xTitle, f->yTitle});
                for (const auto* points : {&f->curve, &f->highlighted})
                    for (const report::PlotPoint& p : *points)
                        texts.push_back(p.label);
                texts.insert(texts.end(), f->zoneLabels.begin(), f->zoneLabels.end());
            }
        }
    }
    return texts;
}

// The first CJK character (ideographs, CJK symbols and punctuation, kana, full-width
// forms, Hangul) of a UTF-8 text, or 0.
char32_t firstCjk(const std::string& utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? lead : lead & (0xFF >> (n + 1));
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
            (c >= 0xFF00 && c <= 0xFFEF))
            return c;
        i += n;
    }
    return 0;
}

class En1994Report : public testing::TestWithParam<ReportCase> { };

TEST_P(En1994Report, SubstitutedLinesGiveTheirPrintedResultsByHand)
{
    const report::Report r = reportOf(GetParam());
    int checked = 0;
    for (const report::Section& section : r.sections)
        for (const auto& steps : stepListsOf(section))
            for (const report::CalculationStep& step : steps) {
                // The remark of a bound that binds carries the unbounded line: "… = 1.0225".
                const std::string bound = "the bound applies: ";
                if (step.remark.starts_with(bound)) {
                    const std::string line = step.remark.substr(bound.size(), step.remark.find(';') - bound.size());
                    const std::size_t equals = line.rfind(" = ");
                    EXPECT_TRUE(
                        testing_support::givesPrintedResult("= " + line.substr(0, equals), line.substr(equals + 1)))
                        << step.quantity;
                    ++checked;
                }
                if (!step.substituted.starts_with("= ") || !step.result.starts_with("= "))
                    continue;
                EXPECT_TRUE(testing_support::givesPrintedResult(step.substituted, step.result)) << step.quantity;
                ++checked;
            }
    EXPECT_GE(checked, 30);
}

TEST_P(En1994Report, IsEnglishThroughout)
{
    const report::Report r = reportOf(GetParam());
    for (const std::string& text : textsOf(r))
        EXPECT_EQ(firstCjk(text), 0u) << text;
    const std::string html = report::reportHtml(r);
    EXPECT_EQ(firstCjk(html), 0u);
    EXPECT_NE(html.find("lang=\"en\""), std::string::npos);
    EXPECT_NE(html.find("content: \"Page \" counter(page) \" of \" counter(pages) \"\";"), std::string::npos);
    EXPECT_NE(html.find("<p>Project: Harbour Tower\u2003\u2003Member: KZ1</p>"), std::string::npos);
}

// Every rule's step carries its clause, and no text prints a placeholder or a clause,
// equation, table or figure number that has no source (those rules are named by their
// subject); the design's conditions and unchecked limits alike.
TEST_P(En1994Report, NamesTheClauseOfEveryRuleAndNoNumberWithoutASource)
{
    const report::Report r = reportOf(GetParam());
    const auto lists = stepListsOf(titled(r, "Calculation"));
    for (std::size_t i = 0; i < lists.size(); ++i)
        for (const report::CalculationStep& step : lists[i]) {
            if (i != 1 || step.quantity == "d/t") {  // the cross-section's geometry has no clause
                EXPECT_NE(step.remark.find("EN 1"), std::string::npos) << step.quantity;
            }
        }

    std::vector<std::string> texts = textsOf(r);
    const CodeDesign design = designOf(GetParam());
    for (const Condition& c : design.conditions)
        texts.push_back(c.reference);
    for (const UncheckedLimit& u : design.unchecked)
        texts.insert(texts.end(), {u.subject, u.reference});
    const char* const unsourced[] = {
        "to be verified", "(6.30)",     "(6.33)",     "(6.34)",      "(6.35)",      "(6.36)",
        "(6.37)",         "(6.39)",     "(6.46)",     "6.7.1(",      "6.7.3.1(",    "6.7.3.2(4)",
        "6.7.3.2(6)",     "6.7.3.2(7)", "6.7.3.3(1)", "6.7.3.3(2)",  "6.7.3.3(4)",  "6.7.3.6(",
        "Table 6.3",      "Figure 6.1", "3.2.6",      "Table 7",     "all checks satisfied",
    };
    for (const std::string& text : texts)
        for (const char* number : unsourced)
            EXPECT_EQ(text.find(number), std::string::npos) << number << " in: " << text;

    std::string basis;
    for (const auto& row : testing_support::rowsOf(titled(r, "Design basis")))
        basis += row.second + "\n";
    for (const char* named : {"EN 1994-1-1 6.7.3", "EN 1993-1-1 6.3.1", "EN 1992-1-1 Table 3.1", "EN 10210-1"})
        EXPECT_NE(basis.find(named), std::string::npos) << named;
    // EN 10025-2 tabulates the non-alloy grades up to S355 of this rule set.
    const bool nonAlloy = !GetParam().texts.contains("steel") || GetParam().texts.at("steel") < "S4";
    EXPECT_EQ(basis.find("EN 10025-2") != std::string::npos, nonAlloy);
}

// A reduction factor or a resistance is printed only above 0; where the formula gives
// none the step says so, and the design leaves the figure out.
TEST_P(En1994Report, PrintsNoReductionFactorOrResistanceOfZeroOrLess)
{
    const std::set<std::string> positive = {"χ", "χ·Npl,Rd", "Npl,Rd", "Npl,Rd,conf", "Mpl,Rd", "μd", "αM·μd·Mpl,Rd"};
    const report::Report r = reportOf(GetParam());
    for (const auto& steps : stepListsOf(titled(r, "Calculation")))
        for (const report::CalculationStep& step : steps)
            if (positive.contains(step.quantity) && step.result.starts_with("= ")) {
                EXPECT_GT(std::stold(step.result.substr(2)), 0.0L) << testing_support::stepText(step);
            }
    for (const NamedFigure& f : designOf(GetParam()).figures)
        if (positive.contains(f.symbol)) {
            EXPECT_GT(f.value, 0.0L) << f.key;
        }
}

// The limits of the simplified method the program does not check are listed in their
// own section, each as not checked with the clause that sets it, and the design carries
// them; a satisfied conclusion says it covers the program's checks and points there.
TEST_P(En1994Report, ListsTheLimitsNotCheckedAndQualifiesItsVerdict)
{
    const report::Report r = reportOf(GetParam());
    const CodeDesign design = designOf(GetParam());
    const report::Section& s = titled(r, "Limits not checked by the program");
    EXPECT_TRUE(s.heading.starts_with("6 ")) << s.heading;
    const report::Table* table = nullptr;
    for (const report::Block& b : s.blocks)
        if (const auto* t = std::get_if<report::Table>(&b))
            table = t;
    ASSERT_NE(table, nullptr);
    if (!design.figures.empty()) {
        ASSERT_EQ(table->rows.size(), design.unchecked.size());
    }
    ASSERT_GE(table->rows.size(), 4u);
    for (std::size_t i = 0; i < table->rows.size(); ++i) {
        EXPECT_TRUE(table->rows[i][1].starts_with("EN 1994-1-1 6.7")) << table->rows[i][1];
        EXPECT_EQ(table->rows[i][2], "not checked by the program");
        if (!design.figures.empty()) {
            EXPECT_EQ(table->rows[i][0], design.unchecked[i].subject);
        }
    }
    const std::string verdict = testing_support::paragraphsOf(titled(r, "Conclusion")).front();
    const bool satisfied = design.outcome == CodeOutcome::Found || design.outcome == CodeOutcome::Enough;
    EXPECT_EQ(verdict.ends_with(": satisfied (the checks made by the program; section 6 lists the limits it does "
                                "not check)"),
              satisfied)
        << verdict;
    EXPECT_EQ(verdict.find("not satisfied") != std::string::npos, design.outcome == CodeOutcome::NotEnough) << verdict;
}

// The report's HTML page and the polygon's SVG document parse as XML.
TEST_P(En1994Report, HtmlAndPolygonAreWellFormed)
{
    if (std::system("python3 -c pass") != 0)
        GTEST_SKIP() << "python3 is not available to parse the XML";
    const std::string base = testing::TempDir() + "en1994_" + GetParam().name;
    std::ofstream(base + ".html") << report::reportHtml(reportOf(GetParam()));
    const std::string svg = en1994().envelopeSvg(designOf(GetParam()));
    std::ofstream(base + ".svg") << svg;
    const std::string parse =
        "python3 -c \"import sys, xml.etree.ElementTree as E; [E.parse(f) for f in sys.argv[1:]]\" ";
    EXPECT_EQ(std::system((parse + base + ".html " + base + ".svg").c_str()), 0);
    EXPECT_NE(svg.find("<title>N–M interaction polygon</title>"), std::string::npos);
    EXPECT_NE(svg.find("<circle class=\"found\""), std::string::npos);
}

// The command in the sign-off designs the same column again.
TEST_P(En1994Report, CommandReproducesTheDesign)
{
    const report::Report r = reportOf(GetParam());
    const std::string prefix = "valdrin-cli --code en1994-1-1 ";
    ASSERT_TRUE(r.checkCommand.starts_with(prefix)) << r.checkCommand;
    InputTexts again;
    std::optional<double> wall;
    std::istringstream words(r.checkCommand.substr(prefix.size()));
    for (std::string option, value; words >> option >> value;)
        if (option == "--check-t")
            wall = en1994().checkedWall(value, again);
        else
            again[option.substr(2)] = value;
    EXPECT_EQ(wall, GetParam().checkedWall);
    const CodeDesign original = designOf(GetParam()), repeated = en1994().design(again, wall);
    EXPECT_EQ(repeated.outcome, original.outcome);
    EXPECT_EQ(repeated.thickness, original.thickness);
    ASSERT_EQ(repeated.figures.size(), original.figures.size());
    for (std::size_t i = 0; i < original.figures.size(); ++i)
        EXPECT_EQ(repeated.figures[i].value, original.figures[i].value) << original.figures[i].key;
    EXPECT_EQ(testing_support::paragraphsOf(titled(r, "Sign-off")),
              (std::vector<std::string> {"Designed: ____________    Checked: ____________    Approved: ____________",
                                         "Reproduce: " + r.checkCommand}));
}

INSTANTIATE_TEST_SUITE_P(Cases, En1994Report, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The wall found and the wall 1 mm thinner with their checks, and every trial with
// what fails in it.
TEST(En1994ReportMinimality, ShowsTheWallBelowFailingAndEveryTrial)
{
    const report::Report r = reportOf(kCases[0]);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.thickness, 18);
    const report::Section& s = sectionOf(r, "7 Minimality");
    const auto lists = stepListsOf(s);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0][1].result, "= 0.9717 ≤ 1.0: satisfied");
    EXPECT_EQ(lists[1][1].result, "= 1.0768 > 1.0: not satisfied");
    const report::Table* trials = nullptr;
    for (const report::Block& b : s.blocks)
        if (const auto* t = std::get_if<report::Table>(&b))
            trials = t;
    ASSERT_NE(trials, nullptr);
    ASSERT_EQ(trials->rows.size(), 18u);
    EXPECT_EQ(trials->rows[16].back(), "compression and bending");
    EXPECT_EQ(trials->rows[17].back(), "— (passes)");
    EXPECT_EQ(testing_support::paragraphsOf(s).back(),
              "t = 1–17 mm: none passes (section 7 lists what fails in each), so t = 18 mm is the thinnest "
              "whole-mm wall that passes.");
}

}  // namespace
}  // namespace valdrin::codes
