// The catalogue search against searches written out here: the lightest passing section
// (or the thinnest passing wall at one diameter) found by checking every section of the
// catalogue through the seam and keeping the best, with no early stop and no order of its
// own; and for the default code, against its capacity formulas written out in doubles.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "catalogues/catalogue_list.h"
#include "catalogues/catalogue_report.h"
#include "catalogues/section_search.h"
#include "report/report_header.h"

namespace {

namespace cat = valdrin::catalogues;
namespace codes = valdrin::codes;

cat::SectionRequest requestOf(const cat::Catalogue* c, std::optional<double> diameter = {})
{
    cat::SectionRequest r;
    r.catalogue = c;
    r.diameter = diameter;
    return r;
}

bool passesEveryCheck(const codes::CodeDesign& d)
{
    if (d.outcome != codes::CodeOutcome::Enough)
        return false;
    for (const valdrin::Condition& c : d.conditions)
        if (!c.holds && c.obligation == valdrin::Obligation::Requirement)
            return false;
    return true;
}

double perUnit(const codes::RuleSet& rules, const codes::InputTexts& texts)
{
    return rules.millimetresPerDiameterUnit(texts);
}

// Every section checked, the lightest kept (the smaller diameter among equal masses); at
// one diameter, the thinnest wall kept.
std::optional<std::string> bestByHand(const codes::RuleSet& rules, const codes::InputTexts& texts,
                                      const cat::Catalogue& c, std::optional<double> diameter)
{
    const cat::Section* best = nullptr;
    for (const cat::Section& s : c.sections) {
        if (diameter && std::fabs(s.facts.diameter - *diameter * perUnit(rules, texts)) > 1e-6)
            continue;
        codes::InputTexts t = texts;
        for (const auto& [k, v] : c.inputs)
            t[k] = v;
        char d[64];
        std::snprintf(d, sizeof d, "%.17g", s.facts.diameter / perUnit(rules, texts));
        const bool codeInInches = perUnit(rules, texts) != 1.0;
        t["d"] = codeInInches == (c.unit == cat::LengthUnit::Inch) ? s.diameterText : d;
        if (!passesEveryCheck(rules.design(t, s.facts.wall)))
            continue;
        const bool better = !best || (diameter ? s.facts.wall < best->facts.wall
                                              : s.facts.massPerMetre < best->facts.massPerMetre ||
                                                    (s.facts.massPerMetre == best->facts.massPerMetre &&
                                                     s.facts.diameter < best->facts.diameter));
        if (better)
            best = &s;
    }
    if (!best)
        return std::nullopt;
    return best->facts.designation;
}

struct Case {
    const char* name;
    const char* code;
    const char* catalogue;
    codes::InputTexts texts;  // with "d": the thinnest wall at that diameter
};

class LightestSection : public testing::TestWithParam<Case> {};

TEST_P(LightestSection, IsTheBestOfEverySectionChecked)
{
    const Case& c = GetParam();
    const codes::RuleSet& rules = *codes::ruleSetNamed(c.code);
    const cat::Catalogue& catalogue = *cat::catalogueNamed(c.catalogue);
    cat::SectionRequest request = requestOf(&catalogue);
    if (c.texts.contains("d"))
        request.diameter = std::stod(c.texts.at("d"));
    const codes::CodeDesign d = cat::designWithCatalogue(rules, c.texts, request);
    const std::optional<std::string> expected = bestByHand(rules, c.texts, catalogue, request.diameter);
    ASSERT_TRUE(expected) << "the case should have a section that passes";
    ASSERT_TRUE(cat::foundSection(d)) << d.message;
    EXPECT_EQ(d.section->chosen->designation, *expected);
    EXPECT_EQ(d.thickness, d.section->chosen->wall);
    // Every section tried before it fails, and is lighter (or thinner at one diameter).
    for (const codes::SectionTried& tried : d.section->lighter) {
        EXPECT_FALSE(tried.fails.empty()) << tried.section.designation;
        if (request.diameter)
            EXPECT_LT(tried.section.wall, d.section->chosen->wall) << tried.section.designation;
        else
            EXPECT_LE(tried.section.massPerMetre, d.section->chosen->massPerMetre) << tried.section.designation;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryCode, LightestSection,
    testing::Values(
        Case{"cecs2890_cold_formed", "cecs28-90", "en10219-2", {{"le", "4"}, {"n", "3000"}, {"m", "100"}}},
        Case{"cecs2890_at_406", "cecs28-90", "en10210-2", {{"d", "406.4"}, {"le", "4"}, {"n", "4000"}, {"m", "100"}}},
        Case{"gb50936_hot_finished", "gb50936-2014", "en10210-2", {{"l", "4"}, {"n", "3000"}, {"m", "100"}}},
        Case{"gb50936_at_323", "gb50936-2014", "en10219-2", {{"d", "323.9"}, {"l", "4"}, {"n", "3000"}, {"m", "100"}, {"steel", "Q355"}}},
        Case{"en1994_hot_finished", "en1994-1-1", "en10210-2", {{"l", "4"}, {"n", "3000"}, {"m", "100"}, {"phi-t", "2"}}},
        Case{"en1994_at_406", "en1994-1-1", "en10210-2", {{"d", "406.4"}, {"l", "6"}, {"n", "5000"}, {"m", "200"}, {"phi-t", "2"}}},
        Case{"aisc_hss", "aisc360-22", "aisc-hss-round", {{"l", "12"}, {"n", "900"}, {"m", "200"}, {"fpc", "5"}}},
        Case{"aisc_pipe_at_12_75", "aisc360-22", "aisc-pipe", {{"d", "12.75"}, {"l", "12"}, {"n", "500"}, {"m", "100"}, {"fpc", "5"}}},
        Case{"aisc_si_hss", "aisc360-22", "aisc-hss-round", {{"units", "si"}, {"l", "4"}, {"n", "2000"}, {"m", "150"}, {"fpc", "35"}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The default code's capacity written out: Nu = φl φe N0 with N0 = (1 + √θ + θ) fc Ac,
// θ = fa Aa / (fc Ac), φe by e0/rc, φl by Le/d, fa of 3号钢 by its thickness groups.
double capacity1990(double d, double t, double leMetres, double n, double m)
{
    const double fc = 15.0;  // C30
    const double fa = t <= 20 ? 215 : t <= 40 ? 200 : 190;
    const double rc = d / 2 - t, e0 = 1000 * std::fabs(m) / n, le = 1000 * leMetres;
    const double phie = e0 / rc <= 1.55 ? 1 / (1.85 * e0 / rc + 1) : 0.4 * rc / e0;
    const double phil = le / d <= 4 ? 1 : 1 - 0.115 * std::sqrt(le / d - 4);
    const double aa = std::numbers::pi * (d - t) * t, ac = std::numbers::pi * rc * rc;
    const double theta = fa * aa / (fc * ac);
    return phil * phie * (1 + std::sqrt(theta) + theta) * fc * ac / 1000;
}

// Its walls are whole millimetres: a section of 6.3 mm is outside its rules, neither
// rounded down nor chosen.
TEST(LightestSection, DefaultCodeAgreesWithItsFormulasWrittenOut)
{
    const cat::Catalogue& catalogue = *cat::catalogueNamed("en10210-2");
    const codes::InputTexts texts{{"le", "4"}, {"n", "3000"}, {"m", "100"}};
    const codes::CodeDesign d = cat::designWithCatalogue(codes::defaultRuleSet(), texts, requestOf(&catalogue));
    const cat::Section* best = nullptr;
    for (const cat::Section& s : catalogue.sections)
        if (std::floor(s.facts.wall) == s.facts.wall && capacity1990(s.facts.diameter, s.facts.wall, 4, 3000, 100) >= 3000 &&
            (!best || s.facts.massPerMetre < best->facts.massPerMetre))
            best = &s;
    ASSERT_NE(best, nullptr);
    ASSERT_TRUE(cat::foundSection(d));
    EXPECT_EQ(d.section->chosen->designation, best->facts.designation);
    EXPECT_NEAR(static_cast<double>(d.figures.front().value), capacity1990(best->facts.diameter, best->facts.wall, 4, 3000, 100), 0.05);

    const codes::CodeDesign fractional = codes::defaultRuleSet().design({{"d", "406.4"}}, 6.3);
    EXPECT_EQ(fractional.outcome, codes::CodeOutcome::BeyondRange);
    EXPECT_EQ(fractional.message, "t = 6.3 mm 不是整毫米：本规程按整毫米壁厚计算");
}

cat::Catalogue fixture(const std::string& rows)
{
    return cat::parseCatalogue({"fixture", "Fixture", "fixture sections", "", ""},
                               "# Source: written for this test\ndesignation,D_mm,t_mm,mass_kg_m\n" + rows);
}

// A thin wide tube can be lighter than a narrow thick one that also carries the column:
// the lightest is the wider, though a smaller diameter passes too.
TEST(LightestSection, CanHaveTheLargerDiameter)
{
    const cat::Catalogue c = fixture("A 300×20,300,20,\nC 400×4,400,4,\nB 400×6,400,6,\n");
    const codes::InputTexts texts{{"le", "4"}, {"n", "2500"}, {"m", "100"}};
    ASSERT_GE(capacity1990(300, 20, 4, 2500, 100), 2500);
    ASSERT_GE(capacity1990(400, 6, 4, 2500, 100), 2500);
    ASSERT_LT(capacity1990(400, 4, 4, 2500, 100), 2500);
    const codes::CodeDesign d = cat::designWithCatalogue(codes::defaultRuleSet(), texts, requestOf(&c));
    ASSERT_TRUE(cat::foundSection(d));
    EXPECT_EQ(d.section->chosen->designation, "B 400×6");
    ASSERT_EQ(d.section->lighter.size(), 1u);
    EXPECT_EQ(d.section->lighter[0].section.designation, "C 400×4");
    EXPECT_TRUE(d.section->lighter[0].fails.starts_with("Nu ≥ N")) << d.section->lighter[0].fails;

    const cat::SectionRequest narrow = requestOf(&c, 300.0);
    EXPECT_EQ(cat::designWithCatalogue(codes::defaultRuleSet(), texts, narrow).section->chosen->designation, "A 300×20");
}

TEST(LightestSection, SaysWhatTheCatalogueLacks)
{
    const cat::Catalogue c = fixture("A 300×12,300,12,\nC 400×4,400,4,\n");
    const codes::InputTexts texts{{"le", "4"}, {"n", "30000"}, {"m", "100"}};
    const codes::CodeDesign none = cat::designWithCatalogue(codes::defaultRuleSet(), texts, requestOf(&c));
    EXPECT_EQ(none.outcome, codes::CodeOutcome::Insufficient);
    EXPECT_EQ(none.section->lighter.size(), 2u);
    EXPECT_FALSE(cat::foundSection(none));

    const cat::SectionRequest missing = requestOf(&c, 350.0);
    const codes::CodeDesign d = cat::designWithCatalogue(codes::defaultRuleSet(), texts, missing);
    EXPECT_EQ(d.outcome, codes::CodeOutcome::Invalid);
    EXPECT_EQ(d.invalidInput, "d");
    EXPECT_EQ(d.message, "Fixture 中没有 D = 350 mm 的截面");

    // The inputs refused, not a section: the code's own refusal, once.
    const codes::CodeDesign refused =
        cat::designWithCatalogue(codes::defaultRuleSet(), {{"n", "x"}}, requestOf(&c));
    EXPECT_EQ(refused.outcome, codes::CodeOutcome::Invalid);
    EXPECT_EQ(refused.invalidInput, "n");
}

// The report's conclusion names the section and lists every lighter section that fails;
// past sixty of them, each diameter's heaviest with their count.
TEST(SectionReport, ListsTheLighterSectionsThatFail)
{
    const cat::Catalogue c = fixture("A 300×20,300,20,\nC 400×4,400,4,\nB 400×6,400,6,\n");
    const codes::InputTexts texts{{"le", "4"}, {"n", "2500"}, {"m", "100"}};
    const codes::CodeDesign d = cat::designWithCatalogue(codes::defaultRuleSet(), texts, requestOf(&c));
    ASSERT_TRUE(cat::foundSection(d));
    const valdrin::report::Report r = cat::reportOf(codes::defaultRuleSet(), d, valdrin::report::headerNow());
    // In the conclusion, after the code's own verdict; the code's sections as they were.
    const valdrin::report::Report plain = codes::defaultRuleSet().report(d, valdrin::report::headerNow());
    ASSERT_EQ(r.sections.size(), plain.sections.size());
    for (std::size_t i = 0; i < r.sections.size(); ++i)
        EXPECT_EQ(r.sections[i].heading, plain.sections[i].heading);
    const std::vector<valdrin::report::Block>& added = r.sections[0].blocks;
    const std::size_t own = plain.sections[0].blocks.size();
    ASSERT_GT(added.size(), own + 3);
    EXPECT_EQ(std::get<valdrin::report::Paragraph>(added[own]).text, "钢管规格");
    const auto* table = std::get_if<valdrin::report::Table>(&added[own + 3]);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows.size(), 1u);
    EXPECT_EQ(table->rows[0][0], "C 400×4");
    EXPECT_EQ(table->rows[0][4], d.section->lighter[0].fails);

    const codes::RuleSet& en1994 = *codes::ruleSetNamed("en1994-1-1");
    const codes::CodeDesign many = cat::designWithCatalogue(
        en1994, {{"l", "4"}, {"n", "3000"}, {"m", "100"}, {"phi-t", "2"}}, requestOf(cat::catalogueNamed("en10210-2")));
    ASSERT_TRUE(cat::foundSection(many));
    ASSERT_GT(many.section->lighter.size(), 60u);
    const valdrin::report::Report compact =
        cat::reportOf(en1994, many, valdrin::report::headerNow());
    const auto& blocks = compact.sections[0].blocks;
    const auto* rows = std::get_if<valdrin::report::Table>(&blocks.at(blocks.size() - 2));
    ASSERT_NE(rows, nullptr);
    std::size_t counted = 0;
    for (const auto& row : rows->rows) {
        const std::size_t open = row[0].rfind(" (");
        counted += std::stoul(row[0].substr(open + 2));
    }
    EXPECT_EQ(counted, many.section->lighter.size());
}

}  // namespace
