// The catalogues as the program carries them: their size, a few rows against the
// second sources their files cite, and what the reader refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "catalogues/catalogue_list.h"
#include "failure/failure.h"

namespace {

using valdrin::catalogues::Catalogue;
using valdrin::catalogues::catalogueNamed;
using valdrin::catalogues::Section;

const Section& sectionCalled(const Catalogue& c, const std::string& designation)
{
    for (const Section& s : c.sections)
        if (s.facts.designation == designation)
            return s;
    throw std::runtime_error("no " + designation + " in " + c.name);
}

TEST(CatalogueData, EveryCatalogueHasTheRowsOfItsSource)
{
    const std::pair<const char*, std::size_t> counts[] = {
        {"en10210-2", 103}, {"en10219-2", 106}, {"aisc-hss-round", 128}, {"aisc-pipe", 51}};
    for (const auto& [name, rows] : counts) {
        const Catalogue* c = catalogueNamed(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->sections.size(), rows) << name;
        EXPECT_FALSE(c->source.empty()) << name;
    }
    EXPECT_EQ(catalogueNamed("EN10210-2"), catalogueNamed("en10210-2"));  // any letter case
    EXPECT_EQ(catalogueNamed("gbt17395"), nullptr);                      // no open table of it was found
}

// Rows checked against the printed tables the files cite: EN 10210-2 sections in the
// Celsius 355 series (A in cm²), a cold-formed CHS of a maker's table (kg/m), AISC HSS
// and pipe of the Shapes Database, v15.0 and v16.0 alike (in, lb/ft).
TEST(CatalogueData, RowsAgreeWithTheSecondSources)
{
    struct Area {
        const char* designation;
        double areaCm2;
        double halfDigit;  // the table prints three significant figures
    };
    const Catalogue& hot = *catalogueNamed("en10210-2");
    for (const Area& a : {Area{"CHS 406.4×10.0", 125, 0.5}, Area{"CHS 168.3×10.0", 49.7, 0.05}}) {
        const Section& s = sectionCalled(hot, a.designation);
        const double area = std::numbers::pi * (s.facts.diameter - s.facts.wall) * s.facts.wall / 100;
        EXPECT_NEAR(area, a.areaCm2, a.halfDigit) << a.designation;
    }
    EXPECT_EQ(sectionCalled(hot, "CHS 406.4×10.0").massText, "97.8");
    EXPECT_EQ(sectionCalled(*catalogueNamed("en10219-2"), "CHS 88.9×3.0").massText, "6.36");

    const Section& hss = sectionCalled(*catalogueNamed("aisc-hss-round"), "HSS16.000×0.500");
    EXPECT_EQ(hss.facts.diameter, 406.4);
    EXPECT_EQ(hss.facts.wall, 12.7);
    EXPECT_DOUBLE_EQ(*hss.designWall, 0.465 * 25.4);
    EXPECT_NEAR(static_cast<double>(hss.facts.massPerMetre), 82.85 * 0.45359237 / 0.3048, 1e-12);
    EXPECT_NEAR(static_cast<double>(sectionCalled(*catalogueNamed("aisc-hss-round"), "HSS10.000×0.250").facts.massPerMetre),
                26.06 * 0.45359237 / 0.3048, 1e-12);
    const Section& pipe = sectionCalled(*catalogueNamed("aisc-pipe"), "Pipe10STD");
    EXPECT_EQ(pipe.facts.diameter, 273.05);  // 10.75 in
    EXPECT_EQ(pipe.facts.wall, 9.271);       // 0.365 in, from its digits: not 9.270999999999999
}

// The European tables' mass is π(D − t)t × 7850 kg/m³ to the three figures printed.
TEST(CatalogueData, EuropeanMassesAreTheSteelOfTheirSection)
{
    for (const char* name : {"en10210-2", "en10219-2"})
        for (const Section& s : catalogueNamed(name)->sections) {
            const double mass = std::numbers::pi * (s.facts.diameter - s.facts.wall) * s.facts.wall * 7.85e-3;
            // Printed to three significant figures.
            const double halfDigit = 0.5 * std::pow(10.0, std::floor(std::log10(mass)) - 2);
            EXPECT_LE(std::fabs(mass - static_cast<double>(s.facts.massPerMetre)), halfDigit + 1e-9)
                << name << ' ' << s.facts.designation;
        }
}

// The ERW rule the AISC code applies (0.93 × nominal) is the database's own tdes to the
// 0.001 in it prints, within the rounding of walls it lists to three decimals (0.312 for
// 5/16 in, at most 0.0025 in apart).
TEST(CatalogueData, AiscDesignWallsAreTheErwRule)
{
    for (const char* name : {"aisc-hss-round", "aisc-pipe"})
        for (const Section& s : catalogueNamed(name)->sections) {
            ASSERT_TRUE(s.designWall) << s.facts.designation;
            EXPECT_NEAR(0.93 * s.facts.wall / 25.4, *s.designWall / 25.4, 0.0025) << s.facts.designation;
        }
}

TEST(CatalogueData, AMalformedFileIsTheProgramsOwnFault)
{
    const valdrin::catalogues::CatalogueInfo info{"fixture", "Fixture", "fixture sections", "", ""};
    const char* const kHeader = "# Source: a test\ndesignation,D_mm,t_mm,mass_kg_m\n";
    const std::string bad[] = {
        "designation,D_mm,t_mm\nA,100,5\n",                        // no source line
        std::string("# Source: a test\nname,D,t\nA,100,5\n"),       // unknown columns
        std::string(kHeader) + "A,100,x,\n",                        // not a number
        std::string(kHeader) + "A,100,50,\n",                       // no room inside
        std::string(kHeader) + "A,200,5,\nB,100,5,\n",              // out of order
        std::string(kHeader) + "A,100,5\n",                         // a cell short
        std::string(kHeader),                                       // no sections
    };
    for (const std::string& text : bad) {
        try {
            valdrin::catalogues::parseCatalogue(info, text);
            ADD_FAILURE() << text;
        } catch (const valdrin::Failure& f) {
            EXPECT_EQ(f.kind(), valdrin::FailureKind::InternalError) << text;
        }
    }
    const Catalogue c = valdrin::catalogues::parseCatalogue(info, std::string(kHeader) + "A,100,5,\n");
    EXPECT_NEAR(static_cast<double>(c.sections[0].facts.massPerMetre), std::numbers::pi * 95 * 5 * 7.85e-3, 1e-12);
}

}  // namespace
