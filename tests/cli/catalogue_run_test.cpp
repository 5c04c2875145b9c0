// valdrin-cli with the tube catalogues: the lists, a single run's outputs against the
// catalogue search it makes, the statuses, and a batch with a catalogue column.

#include <gtest/gtest.h>

#include <string>

#include "catalogues/catalogue_list.h"
#include "catalogues/section_search.h"
#include "cli/exit_status.h"
#include "cli_run.h"
#include "kernel/fixed_point.h"

using namespace valdrin::cli;
namespace cat = valdrin::catalogues;
namespace codes = valdrin::codes;

namespace {

std::size_t lineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(CatalogueRun, ListsTheCataloguesAndTheirRows)
{
    const CliResult all = runCliInProcess({"--catalogues"});
    EXPECT_EQ(all.status, kExitFound);
    EXPECT_EQ(lineCount(all.out), cat::catalogues().size());
    EXPECT_NE(all.out.find("en10210-2\tEN 10210-2: hot-finished circular hollow sections, 103 sections\n"), std::string::npos);

    const CliResult rows = runCliInProcess({"--catalogue", "AISC-PIPE", "--list"});
    EXPECT_EQ(rows.status, kExitFound);
    EXPECT_EQ(lineCount(rows.out), cat::catalogueNamed("aisc-pipe")->sections.size() + 1);
    EXPECT_TRUE(rows.out.starts_with("designation,D_mm,t_mm,mass_kg_m\n"));
    EXPECT_NE(rows.out.find("\nPipe10STD,273.05,9.271,60.27\n"), std::string::npos);  // 10.75 in, 0.365 in, 40.5 lb/ft
}

// What a run prints is what the search gives for the same inputs.
TEST(CatalogueRun, JsonNamesTheSectionTheSearchFinds)
{
    const codes::InputTexts texts{{"l", "4"}, {"n", "3000"}, {"m", "100"}, {"phi-t", "2"}};
    cat::SectionRequest request;
    request.catalogue = cat::catalogueNamed("en10210-2");
    const codes::CodeDesign expected = cat::designWithCatalogue(*codes::ruleSetNamed("en1994-1-1"), texts, request);
    ASSERT_TRUE(cat::foundSection(expected));

    const CliResult r = runCliInProcess({"--code", "en1994-1-1", "--catalogue", "en10210-2", "--l", "4", "--n", "3000",
                                         "--m", "100", "--phi-t", "2", "--json"});
    EXPECT_EQ(r.status, kExitFound);
    const codes::SectionFacts& s = *expected.section->chosen;
    EXPECT_NE(r.out.find("\"outcome\":\"found\",\"thickness\":" + codes::wallMillimetres(expected) +
                         ",\"catalogue\":\"en10210-2\",\"designation\":\"" + s.designation + "\",\"D_mm\":355.6,\"mass_kg_m\":\"" +
                         valdrin::formatFixed(s.massPerMetre, 2) + "\",\"sections_failing\":" +
                         std::to_string(expected.section->lighter.size())),
              std::string::npos)
        << r.out;
}

TEST(CatalogueRun, TextStartsWithTheSectionLine)
{
    const CliResult at = runCliInProcess({"--code", "gb50936-2014", "--catalogue", "en10210-2", "--d", "323.9",
                                          "--check-t", "6.3", "--l", "4", "--n", "1500", "--m", "50"});
    EXPECT_EQ(at.status, kExitFound) << at.out;
    EXPECT_TRUE(at.out.starts_with("钢管规格：CHS 323.9×6.3 (EN 10210-2)，D = 323.9 mm，49.30 kg/m（该外径最薄）\n"
                                   "GB 50936-2014：验算壁厚 t = 6.3 mm：满足\n"))
        << at.out;
}

struct Outcome {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* text;  // the start of standard output
};
void PrintTo(const Outcome& c, std::ostream* os) { *os << c.name; }
class CatalogueOutcomes : public testing::TestWithParam<Outcome> {};

TEST_P(CatalogueOutcomes, HaveTheirStatus)
{
    const CliResult r = runCliInProcess(GetParam().args);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_TRUE(r.out.starts_with(GetParam().text)) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CatalogueOutcomes,
    testing::Values(
        Outcome{"NoSectionOfThatDiameter", {"--catalogue", "en10210-2", "--d", "400"}, kExitInvalid,
                "CECS 28:90：数据错误：EN 10210-2 中没有 D = 400 mm 的截面 (d)\n"},
        Outcome{"DiameterNotANumber", {"--code", "en1994-1-1", "--catalogue", "en10210-2", "--d", "x4"}, kExitInvalid,
                "EN 1994-1-1: invalid input: d 'x4' is not a positive number (d)\n"},
        Outcome{"NoSectionPasses", {"--catalogue", "en10210-2", "--d", "406.4", "--n", "90000"}, kExitInsufficient,
                "钢管规格：EN 10210-2，D = 406.4 mm，5 个截面均不满足\n"},
        Outcome{"NotInTheRange", {"--catalogue", "en10219-2", "--d-range", "600..700"}, kExitInvalid,
                "CECS 28:90：数据错误：EN 10219-2 中没有 D = 600 mm … 700 mm 的截面 (d)\n"},
        Outcome{"InchesUnderUsUnits", {"--code", "aisc360-22", "--catalogue", "aisc-hss-round", "--d", "16", "--l", "12",
                                       "--n", "900", "--m", "200", "--fpc", "5"},
                kExitFound, "section: HSS16.000×0.625 (AISC round HSS), D = 406.4 mm, "}),
    [](const testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

TEST(CatalogueRun, BatchRowsNameTheirCatalogue)
{
    const std::string file = testing::TempDir() + "catalogue_batch.csv";
    std::ofstream(file) << "mark,catalogue,d,l,n,m,phi-t\n"
                           "KZ1,en10210-2,,4,3000,100,2\n"
                           "KZ2,,406.4,4,3000,100,2\n"
                           "KZ3,nonesuch,,4,3000,100,2\n";
    const CliResult r = runCliInProcess({"--code", "en1994-1-1", "--catalogue", "en10219-2", "--batch", file});
    EXPECT_EQ(r.status, kExitInvalid);
    const std::string header = r.out.substr(0, r.out.find('\n'));
    EXPECT_TRUE(header.starts_with("line,mark,in_catalogue,d,l,n,m,phi-t,code,outcome,thickness_mm,field,message,governing,"
                                   "N_Nu,conditions,catalogue,designation,D_mm,mass_kg_m,"))
        << header;
    const codes::InputTexts texts{{"l", "4"}, {"n", "3000"}, {"m", "100"}, {"phi-t", "2"}};
    cat::SectionRequest lightest;
    lightest.catalogue = cat::catalogueNamed("en10210-2");
    const codes::CodeDesign first = cat::designWithCatalogue(*codes::ruleSetNamed("en1994-1-1"), texts, lightest);
    EXPECT_NE(r.out.find("\n2,KZ1,en10210-2,,4,3000,100,2,en1994-1-1,found,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(",en10210-2," + first.section->chosen->designation + ",355.6,"), std::string::npos);
    EXPECT_NE(r.out.find("\n3,KZ2,,406.4,4,3000,100,2,en1994-1-1,found,"), std::string::npos);  // --catalogue's
    EXPECT_NE(r.out.find(",en10219-2,CHS 406.4×"), std::string::npos);
    EXPECT_NE(r.out.find("\n4,KZ3,nonesuch,,4,3000,100,2,en1994-1-1,invalid,,catalogue,"), std::string::npos);
    EXPECT_EQ(r.err, "valdrin-cli: 3 rows: 2 found, 1 invalid\n");
}

}  // namespace
