// The command line under a rule set chosen with --code, and --compare: the JSON a script
// reads, the input an invalid run names, one checked thickness, the thicknesses side by
// side, the report and the N–M chart written, and the usage errors of the new options.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_run.h"
#include "codes/rule_set.h"

namespace {

namespace fs = std::filesystem;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CodeRun, JsonCarriesTheCodeTheThicknessEveryFigureAndTheConditions)
{
    const CliResult r = runCliInProcess({"--code", "gb50936-2014", "--m1", "1000", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The rules library's search of the hand check (k = 1) ends at 35 mm.
    EXPECT_TRUE(r.out.starts_with("{\"code\":\"gb50936-2014\",\"outcome\":\"found\",\"thickness\":35,")) << r.out;
    for (const char* key : {"\"governing\":\"N ≤ Nu\"", "\"k\":\"1.0000\"", "\"Le_mm\":\"4500.0\"", "\"phi0\":\"0.8870\"",
                            "\"phi0_cap\":\"0\"", "\"Nu_kN\":", "\"conditions\":[{\"quantity\":\"φl\""})
        EXPECT_TRUE(has(r.out, key)) << key << " in " << r.out;
    EXPECT_TRUE(r.err.empty()) << r.err;
}

struct InvalidCase {
    const char* name;
    std::vector<std::string> args;
    const char* field;
};

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }

class CodeInvalid : public testing::TestWithParam<InvalidCase> {};

TEST_P(CodeInvalid, NamesTheInputWithStatus2)
{
    std::vector<std::string> args{"--code", "gb50936-2014", "--json"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const CliResult r = runCliInProcess(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(has(r.out, "\"outcome\":\"invalid\",\"thickness\":0,\"field\":\"" + std::string(GetParam().field) + "\""))
        << r.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, CodeInvalid,
                         testing::Values(InvalidCase{"Tension", {"--n", "-5"}, "n"},
                                         InvalidCase{"NotANumber", {"--l", "4,5"}, "l"},
                                         InvalidCase{"SteelNotListed", {"--steel", "3号钢"}, "steel"},
                                         InvalidCase{"ConcreteNotListed", {"--concrete", "C25"}, "concrete"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodeRun, ChecksOneThickness)
{
    const CliResult ok = runCliInProcess({"--code", "gb50936-2014", "--check-t", "30"});
    EXPECT_EQ(ok.status, 0);
    EXPECT_TRUE(ok.out.starts_with("GB 50936-2014：验算壁厚 t = 30 mm：满足\n")) << ok.out;
    const CliResult thin = runCliInProcess({"--code", "gb50936-2014", "--check-t", "10", "--json"});
    EXPECT_EQ(thin.status, 1);
    EXPECT_TRUE(has(thin.out, "\"outcome\":\"not enough\",\"thickness\":10")) << thin.out;
    const CliResult beyond = runCliInProcess({"--code", "gb50936-2014", "--check-t", "250", "--json"});
    EXPECT_EQ(beyond.status, 64);
    EXPECT_TRUE(has(beyond.out, "\"outcome\":\"beyond range\"")) << beyond.out;
}

TEST(CodeRun, CompareprintsTheThicknessOfEveryCodeSideBySide)
{
    const CliResult r = runCliInProcess({"--compare"});
    EXPECT_TRUE(r.out.starts_with("cecs28-90     44 mm\ngb50936-2014  28 mm\n")) << r.out;
    // One line per registered code, the codes whose inputs the column lacks included,
    // before the blank line that opens the materials and inputs of each code.
    const std::size_t codes = valdrin::codes::ruleSets().size();
    EXPECT_EQ(std::ranges::count(r.out.substr(0, r.out.find("\n\n") + 1), '\n'), static_cast<long>(codes)) << r.out;
    const CliResult json = runCliInProcess({"--compare", "--json", "--steel", "Q355"});
    EXPECT_EQ(json.status, 4);  // the 1990 rules have no Q355: missing, not invalid
    EXPECT_TRUE(json.out.starts_with("{\"compare\":[{\"code\":\"cecs28-90\",\"outcome\":\"missing\"")) << json.out;
    EXPECT_TRUE(has(json.out, "{\"code\":\"gb50936-2014\",\"outcome\":\"found\"")) << json.out;
}

// The column every compare case designs; EN 1994 has no defaults for these.
const std::vector<std::string> kColumn{"--compare", "--json", "--d", "500", "--l", "4.5", "--n", "5000", "--m", "1000"};

// One code's object in a --compare JSON.
std::string codePart(const std::string& json, const std::string& code)
{
    const std::size_t start = json.find("{\"code\":\"" + code + "\"");
    if (start == std::string::npos)
        return {};
    return json.substr(start, json.find("]}", start) + 2 - start);
}

struct CompareCase {
    const char* name;
    std::vector<std::string> args;  // after kColumn
    int status;
    // Per code: what its object must hold.
    std::vector<std::pair<std::string, std::vector<std::string>>> expected;
};

void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }

class Compare : public testing::TestWithParam<CompareCase> {};

TEST_P(Compare, NamesEachCodesMaterialsAndInputs)
{
    std::vector<std::string> args = kColumn;
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const CliResult r = runCliInProcess(args);
    EXPECT_EQ(r.status, GetParam().status) << r.out;
    for (const auto& [code, parts] : GetParam().expected) {
        const std::string part = codePart(r.out, code);
        for (const std::string& expected : parts)
            EXPECT_TRUE(has(part, expected)) << code << ": " << expected << " in " << part;
    }
}

const std::string kEn = "en1994-1-1", kGb = "gb50936-2014", k90 = "cecs28-90";

INSTANTIATE_TEST_SUITE_P(
    Cases, Compare,
    testing::Values(
        // Every code's own default grades, named; EN lacks only its creep coefficient.
        CompareCase{"OwnDefaultsAndAnInputOnlyEnNeeds",
                    {},
                    4,
                    {{k90, {"\"outcome\":\"found\",\"thickness\":44", "\"concrete\":\"C30\",\"steel\":\"3号钢\"",
                            "{\"key\":\"le\",\"value\":\"4.5\",\"source\":\"derived\"}",
                            "{\"key\":\"d\",\"value\":\"500\",\"source\":\"given\"}"}},
                     {kGb, {"\"outcome\":\"found\"", "\"concrete\":\"C30\",\"steel\":\"Q235\"",
                            "{\"key\":\"m1\",\"value\":\"0\",\"source\":\"default\"}",
                            "{\"key\":\"sway\",\"value\":\"0\",\"source\":\"default\"}"}},
                     {kEn, {"\"outcome\":\"missing\",\"thickness\":0,\"field\":\"phi-t\",\"message\":\"needs --phi-t; ",
                            "\"concrete\":\"C30/37\",\"steel\":\"S355\"", "{\"key\":\"phi-t\",\"source\":\"missing\"}"}}}},
        CompareCase{"InputGivenForOneCode",
                    {"--phi-t@en1994-1-1", "2.5", "--m1@gb50936-2014", "500", "--fpc@aisc360-22", "30"},
                    0,
                    {{kEn, {"\"outcome\":\"found\"", "{\"key\":\"phi-t\",\"value\":\"2.5\",\"source\":\"per-code\"}",
                            "{\"key\":\"m1\",\"value\":\"0\",\"source\":\"default\"}"}},
                     {kGb, {"{\"key\":\"m1\",\"value\":\"500\",\"source\":\"per-code\"}"}}}},
        // A shared grade goes to the codes that list it; the others name their own option.
        CompareCase{"SharedGradeOnlySomeCodesList",
                    {"--phi-t", "2.5", "--steel", "Q355"},
                    4,
                    {{k90, {"\"outcome\":\"missing\",\"thickness\":0,\"field\":\"steel\",\"message\":\"needs --steel@cecs28-90; ",
                            "{\"key\":\"steel\",\"value\":\"Q355\",\"source\":\"unlisted\"}"}},
                     {kGb, {"\"outcome\":\"found\"", "{\"key\":\"steel\",\"value\":\"Q355\",\"source\":\"given\"}"}},
                     {kEn, {"\"outcome\":\"missing\"", "needs --steel@en1994-1-1; "}}}},
        CompareCase{"GradesNamedPerCode",
                    {"--phi-t", "2.5", "--steel", "Q235", "--steel@en1994-1-1", "S235", "--steel@cecs28-90", "3号钢",
                     "--concrete@en1994-1-1", "C25/30", "--steel@aisc360-22", "A500C", "--fpc@aisc360-22", "30"},
                    0,
                    {{k90, {"\"outcome\":\"found\"", "{\"key\":\"steel\",\"value\":\"3号钢\",\"source\":\"per-code\"}"}},
                     {kGb, {"\"outcome\":\"found\"", "{\"key\":\"steel\",\"value\":\"Q235\",\"source\":\"given\"}"}},
                     {kEn, {"\"outcome\":\"found\"", "\"concrete\":\"C25/30\",\"steel\":\"S235\"",
                            "{\"key\":\"steel\",\"value\":\"S235\",\"source\":\"per-code\"}"}}}},
        // A name no code lists is a wrong input, not one a code lacks.
        CompareCase{"GradeNoCodeLists",
                    {"--phi-t", "2.5", "--steel", "Q999", "--fpc", "5"},
                    2,
                    {{k90, {"\"outcome\":\"invalid\",\"thickness\":0,\"field\":\"steel\""}},
                     {kGb, {"\"outcome\":\"invalid\",\"thickness\":0,\"field\":\"steel\""}},
                     {kEn, {"\"outcome\":\"invalid\",\"thickness\":0,\"field\":\"steel\""}}}},
        // The 1990 rules read fc only for their custom concrete, and Le from μ·L.
        CompareCase{"DefaultCodeStrengthAndLengthItUsed",
                    {"--phi-t", "2.5", "--mu", "2", "--concrete@cecs28-90", "其它", "--fc", "20", "--fpc@aisc360-22", "30"},
                    0,
                    {{k90, {"{\"key\":\"le\",\"value\":\"9\",\"source\":\"derived\"}",
                            "{\"key\":\"mu\",\"value\":\"2\",\"source\":\"given\"}",
                            "{\"key\":\"fc\",\"value\":\"20\",\"source\":\"given\"}"}},
                     {kGb, {"\"concrete\":\"C30\"", "{\"key\":\"mu\",\"value\":\"2\",\"source\":\"given\"}"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodeRun, CompareTextNamesEachCodesMaterialsAndInputs)
{
    std::vector<std::string> args = kColumn;
    args.erase(args.begin() + 1);  // text, not --json
    const CliResult r = runCliInProcess(args);
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(has(r.out, "en1994-1-1    missing: needs --phi-t; phi-t: ")) << r.out;
    EXPECT_FALSE(has(r.out, "invalid")) << r.out;
    EXPECT_TRUE(has(r.out, "\n\ncecs28-90     concrete C30 (default), steel 3号钢 (default)\n"
                           "              given: d 500, l 4.5, n 5000, m 1000; derived: le 4.5; default: mu 1\n"))
        << r.out;
    EXPECT_TRUE(has(r.out, "en1994-1-1    concrete C30/37 (default), steel S355 (default)\n"
                           "              given: d 500, l 4.5, n 5000, m 1000; default: ng NEd, m1 0, ecm table; "
                           "missing: phi-t\n"))
        << r.out;
}

TEST(CodeRun, CompareBatchTakesAColumnForOneCode)
{
    std::FILE* in = std::tmpfile();
    const std::string csv = "mark,d,l,n,m,phi-t@EN1994-1-1,steel\nKZ1,500,4.5,5000,1000,2.5,Q235\nKZ2,500,4.5,5000,1000,,\n";
    std::fputs(csv.c_str(), in);
    std::rewind(in);
    const CliResult r = runCliInProcess({"--compare", "--batch", "-"}, in);
    std::fclose(in);
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_TRUE(r.out.starts_with("line,mark,d,l,n,m,phi-t@EN1994-1-1,steel,t_cecs28-90,t_gb50936-2014,t_en1994-1-1,"
                                  "t_aisc360-22,concrete_cecs28-90,steel_cecs28-90,inputs_cecs28-90,"))
        << r.out;
    // KZ1: Q235 is not a 1990 steel, EN takes φt from its own column; KZ2: EN lacks it.
    EXPECT_TRUE(has(r.out, "\n2,KZ1,500,4.5,5000,1000,2.5,Q235,missing,")) << r.out;
    EXPECT_TRUE(has(r.out, ",C30/37 (default),Q235 (unlisted),\"given: d 500, l 4.5, n 5000, m 1000; per-code: phi-t 2.5; "
                           "default: ng NEd, m1 0, ecm table\","))
        << r.out;
    EXPECT_TRUE(has(r.out, "\n3,KZ2,500,4.5,5000,1000,,,44,28,missing,")) << r.out;
    EXPECT_EQ(r.err, "valdrin-cli: 2 rows: 2 missing\n");
}

// A 规范 column names each row's code as engineers write it: by id or title, in any
// letter case; another name is refused by name.
TEST(CodeRun, BatchCodeColumnInChineseTakesTitlesInAnyCase)
{
    std::FILE* in = std::tmpfile();
    const std::string csv = "mark,规范,d,l,n,m,phi-t\nKZ1,GB 50936-2014,500,4.5,5000,1000,\nKZ2,gb50936-2014,500,4.5,5000,1000,\n"
                            "KZ3,en 1994-1-1,406.4,4,3000,150,2.5\nKZ4,CECS 28:90,500,,5000,1000,\nKZ5,GB50936,500,4.5,5000,1000,\n";
    std::fputs(csv.c_str(), in);
    std::rewind(in);
    const CliResult r = runCliInProcess({"--batch", "-"}, in);
    std::fclose(in);
    EXPECT_TRUE(has(r.out, "\n2,KZ1,GB 50936-2014,500,4.5,5000,1000,,gb50936-2014,found,28,")) << r.out;
    EXPECT_TRUE(has(r.out, "\n3,KZ2,gb50936-2014,500,4.5,5000,1000,,gb50936-2014,found,28,")) << r.out;
    EXPECT_TRUE(has(r.out, "\n4,KZ3,en 1994-1-1,406.4,4,3000,150,2.5,en1994-1-1,found,7,")) << r.out;
    EXPECT_TRUE(has(r.out, "\n5,KZ4,CECS 28:90,500,,5000,1000,,cecs28-90,found,44,")) << r.out;
    EXPECT_TRUE(has(r.out, "\n6,KZ5,GB50936,500,4.5,5000,1000,,GB50936,invalid,,code,\"unknown code 'GB50936'")) << r.out;
}

// Columns named as the window names its inputs (with their symbol, spaces, a unit or a
// colon) or by an input's symbol design as the keys do; the same batch with the keys
// gives the same walls.
TEST(CodeRun, BatchColumnsInTheWindowsNames)
{
    auto run = [](const std::string& csv) {
        std::FILE* in = std::tmpfile();
        std::fputs(csv.c_str(), in);
        std::rewind(in);
        const CliResult r = runCliInProcess({"--batch", "-"}, in);
        std::fclose(in);
        return r;
    };
    const CliResult named = run("规范,钢管外径 d (mm),等效长度Le,轴向压力N，kN,弯  矩M,砼强度等级:,钢材：,μ,L\n"
                                "cecs28-90,600,5,6000,800,C40,16Mn,,\ngb50936-2014,500,,5000,1000,C40,Q345,1.2,6\n");
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_TRUE(has(named.out, ",cecs28-90,found,")) << named.out;
    const CliResult keyed = run("code,d,le,n,m,concrete,steel,mu,l\n"
                                "cecs28-90,600,5,6000,800,C40,16Mn,,\ngb50936-2014,500,,5000,1000,C40,Q345,1.2,6\n");
    auto walls = [](const std::string& out) {
        std::vector<std::string> found;
        for (std::size_t at = out.find(",found,"); at != std::string::npos; at = out.find(",found,", at + 1))
            found.push_back(out.substr(at + 7, out.find(',', at + 7) - at - 7));
        return found;
    };
    ASSERT_EQ(walls(named.out).size(), 2u) << named.out;
    EXPECT_EQ(walls(named.out), walls(keyed.out));
}

// Elements opened and closed in order: the file is well-formed XML as far as its tags go.
bool tagsBalanced(const std::string& xml)
{
    std::vector<std::string> open;
    for (std::size_t i = xml.find('<'); i != std::string::npos; i = xml.find('<', i + 1)) {
        const std::size_t end = xml.find('>', i);
        if (end == std::string::npos)
            return false;
        const std::string tag = xml.substr(i + 1, end - i - 1);
        if (tag.starts_with("?") || tag.starts_with("!"))
            continue;
        const std::string name = tag.substr(tag.starts_with("/") ? 1 : 0, tag.find_first_of(" /", 1) - (tag.starts_with("/") ? 1 : 0));
        if (tag.starts_with("/")) {
            if (open.empty() || open.back() != name)
                return false;
            open.pop_back();
        } else if (!tag.ends_with("/")) {
            open.push_back(name);
        }
    }
    return open.empty();
}

TEST(CodeRun, WritesTheReportAndTheNmChart)
{
    const fs::path dir = fs::path(testing::TempDir()) / ("valdrin_code_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string html = (dir / "KZ1.html").string(), svg = (dir / "KZ1-nm.svg").string();
    const CliResult r = runCliInProcess({"--code", "gb50936-2014", "--report", html, "--chart-nm", svg, "--project",
                                         "某工程", "--title", "KZ1", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "\"report\":\"" + html + "\",\"chartNm\":\"" + svg + "\"}")) << r.out;
    const std::string page = readFile(html);
    EXPECT_TRUE(has(page, "钢管混凝土单肢柱壁厚计算书（GB 50936-2014）"));
    EXPECT_TRUE(has(page, "工程名称：某工程"));
    EXPECT_TRUE(has(page, "<title>N–M 承载力包络线</title>"));
    EXPECT_TRUE(has(page, "复核命令：valdrin-cli --code gb50936-2014 --d 500"));
    const std::string chart = readFile(svg);
    EXPECT_TRUE(chart.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ")) << chart.substr(0, 80);
    EXPECT_TRUE(tagsBalanced(chart));
    EXPECT_TRUE(has(chart, "<circle class=\"found\""));

    // The default rules take --chart-nm and --project too, their output unchanged.
    const std::string html90 = (dir / "KZ2.html").string(), svg90 = (dir / "KZ2-nm.svg").string();
    const CliResult r90 = runCliInProcess({"--report", html90, "--chart-nm", svg90, "--project", "某工程"});
    EXPECT_EQ(r90.status, 0) << r90.err;
    EXPECT_TRUE(r90.out.starts_with("钢管厚度:44mm\n"));
    EXPECT_TRUE(has(readFile(html90), "工程名称：某工程"));
    EXPECT_TRUE(tagsBalanced(readFile(svg90)));
    fs::remove_all(dir);
}

TEST(CodeRun, UsageErrorsOfTheNewOptions)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--code", "gb50936"}, "valdrin-cli: unknown code 'gb50936' (" + valdrin::codes::ruleSetIds() + ") (see --help)\n"},
        {{"--code", "gb50936-2014", "--le", "4"}, "valdrin-cli: unknown option --le (see --help)\n"},
        {{"--l", "4"}, "valdrin-cli: unknown option --l (see --help)\n"},  // not an input of the default rules
        {{"--compare", "--code", "gb50936-2014"},
         "valdrin-cli: --compare runs every code; it cannot be combined with --code (see --help)\n"},
        {{"--chart-nm", "nm.png"}, "valdrin-cli: --chart-nm needs a file name ending in .svg, not 'nm.png' (see --help)\n"},
        {{"--project", "P"}, "valdrin-cli: --project needs --report or --report-dir (see --help)\n"},
        {{"--compare", "--steel@en1994", "S235"},
         "valdrin-cli: --steel@en1994: unknown code 'en1994' (" + valdrin::codes::ruleSetIds() + ") (see --help)\n"},
        {{"--compare", "--phi-t@cecs28-90", "2"}, "valdrin-cli: --phi-t@cecs28-90: cecs28-90 takes no input 'phi-t' (see --help)\n"},
        {{"--code", "gb50936-2014", "--steel@gb50936-2014", "Q235"},
         "valdrin-cli: --steel@gb50936-2014: the per-code form --INPUT@CODE is for --compare (see --help)\n"},
    };
    for (const auto& [args, err] : cases) {
        const CliResult r = runCliInProcess(args);
        EXPECT_EQ(r.status, 64) << err;
        EXPECT_EQ(r.err, err);
        EXPECT_TRUE(r.out.empty());
    }
}

}  // namespace
