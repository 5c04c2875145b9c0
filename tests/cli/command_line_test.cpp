// The command line: usage errors in-process, and the real program's exit statuses,
// argument handling and standard input.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/exit_status.h"
#include "cli_run.h"

using namespace valdrin::cli;

namespace {

struct Usage {
    const char* name;
    std::vector<std::string> args;
    const char* error;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Usage& c, std::ostream* os) { *os << c.name; }
class UsageErrors : public testing::TestWithParam<Usage> {};

TEST_P(UsageErrors, GiveOneLineAndTheUsageStatus)
{
    const CliResult r = runCliInProcess(GetParam().args);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("valdrin-cli: ") + GetParam().error + " (see --help)\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, UsageErrors,
    testing::Values(Usage{"UnknownOption", {"--diameter", "5"}, "unknown option --diameter"},
                    Usage{"SingleDashOption", {"-d", "5"}, "unknown option -d"},
                    Usage{"MissingValue", {"--json", "--fa"}, "option --fa needs a value"},
                    Usage{"MissingBatchFile", {"--batch"}, "option --batch needs a value"},
                    Usage{"Positional", {"500"}, "unexpected argument '500'"},
                    Usage{"ValueOnAFlag", {"--json=yes"}, "option --json takes no value"},
                    Usage{"TrialsWithJson", {"--trials", "--json"}, "--trials cannot be combined with --json or --batch"},
                    Usage{"TrialsWithBatch", {"--batch", "-", "--trials"},
                          "--trials cannot be combined with --json or --batch"},
                    Usage{"CheckFraction", {"--check-t", "4.5"}, "--check-t needs a whole positive number of mm, not '4.5'"},
                    Usage{"CheckZero", {"--check-t", "0"}, "--check-t needs a whole positive number of mm, not '0'"},
                    Usage{"CheckNegative", {"--check-t", "-3"}, "--check-t needs a whole positive number of mm, not '-3'"},
                    Usage{"CheckEmpty", {"--check-t="}, "--check-t needs a whole positive number of mm, not ''"},
                    Usage{"CheckTooLarge", {"--check-t", "2147483648"},
                          "--check-t needs a whole positive number of mm, not '2147483648'"},
                    Usage{"CheckWithTrials", {"--trials", "--check-t", "4"}, "--trials cannot be combined with --check-t"},
                    Usage{"ExcelWithoutBatch", {"--excel"}, "--excel needs --batch and CSV output"},
                    Usage{"ExcelWithJson", {"--batch", "-", "--json", "--excel"}, "--excel needs --batch and CSV output"},
                    Usage{"UnknownEncoding", {"--batch", "-", "--encoding", "latin1"},
                          "unknown encoding 'latin1' (utf-8 or gb18030)"},
                    Usage{"EncodingWithoutBatch", {"--encoding", "gb18030"}, "--encoding needs --batch"},
                    Usage{"ReportOfUnknownKind", {"--report", "r.docx"},
                          "--report needs a file name ending in .pdf or .html, not 'r.docx'"},
                    Usage{"ReportAsSvg", {"--report", "r.svg"},
                          "--report needs a file name ending in .pdf or .html, not 'r.svg'"},
                    Usage{"ChartNotSvg", {"--chart", "c.pdf"}, "--chart needs a file name ending in .svg, not 'c.pdf'"},
                    Usage{"ReportInBatch", {"--batch", "-", "--report", "r.pdf"},
                          "with --batch, --report-dir writes the reports (--report and --chart are for a single run)"},
                    Usage{"ReportDirWithoutBatch", {"--report-dir", "out"}, "--report-dir needs --batch"},
                    Usage{"MarkColumnWithoutReportDir", {"--batch", "-", "--mark-column", "构件"},
                          "--mark-column needs --report-dir"},
                    Usage{"JobsWithoutReportDir", {"--batch", "-", "--jobs", "2"}, "--jobs needs --report-dir"},
                    Usage{"NoJobs", {"--jobs", "0"}, "--jobs needs a whole number from 1 to 256, not '0'"},
                    Usage{"JobsNotANumber", {"--jobs=2x"}, "--jobs needs a whole number from 1 to 256, not '2x'"},
                    Usage{"TooManyJobs", {"--jobs", "257"}, "--jobs needs a whole number from 1 to 256, not '257'"},
                    Usage{"ReportFormatWithoutDir", {"--batch", "-", "--report-format", "html"},
                          "--report-format needs --report-dir"},
                    Usage{"UnknownReportFormat", {"--report-format", "docx"},
                          "unknown report format 'docx' (pdf or html)"},
                    Usage{"TitleWithoutReport", {"--title", "KZ1"}, "--title needs --report or --report-dir"},
                    Usage{"UnknownCatalogue", {"--catalogue", "bs5950"},
                          "unknown catalogue 'bs5950' (en10210-2, en10219-2, aisc-hss-round, aisc-pipe)"},
                    Usage{"ListWithoutCatalogue", {"--list"}, "--list needs --catalogue"},
                    Usage{"RangeWithoutCatalogue", {"--d-range", "200..400"}, "--d-range needs --catalogue"},
                    Usage{"RangeNotARange", {"--catalogue", "en10210-2", "--d-range", "400..200"},
                          "--d-range needs MIN..MAX, two positive numbers with MIN <= MAX, not '400..200'"},
                    Usage{"RangeAndDiameter", {"--catalogue", "en10210-2", "--d", "406.4", "--d-range", "200..400"},
                          "--d-range and --d cannot be combined: --d asks for one diameter"},
                    Usage{"CatalogueCheckWithoutDiameter", {"--code", "en1994-1-1", "--catalogue", "en10210-2", "--check-t", "6.3"},
                          "--check-t with --catalogue needs --d: the section is the one of that D and t"},
                    Usage{"CatalogueAndCompare", {"--compare", "--catalogue", "en10210-2"},
                          "--catalogue cannot be combined with --compare, --trials or members"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpDocumentsTheExitStatuses)
{
    const CliResult r = runCliInProcess({"--d", "7", "--help"});
    EXPECT_EQ(r.status, kExitFound);
    for (const char* s : {"Usage: valdrin-cli", "--batch FILE", "--encoding ENC", "--excel", "--strict", "--check-t T",
                          "Nu_kN,N0_kN,theta,Ac_mm2,Aa_mm2,phil,phie,e0_mm,rc_mm,fa_Nmm2,", "0  found", "1  insufficient", "2  invalid",
                          "3  error", "64 usage", "74 output"})
        EXPECT_NE(r.out.find(s), std::string::npos) << s;
    EXPECT_EQ(runCliInProcess({"-h"}).out, r.out);
    // After a value option "--help" is the value, not a request for help.
    EXPECT_EQ(runCliInProcess({"--d", "--help"}).status, kExitInvalid);
}

TEST(CommandLine, VersionAnswersWithoutCalculating)
{
    const CliResult r = runCliInProcess({"--d", "bad", "--version"});
    EXPECT_EQ(r.status, kExitFound);
    EXPECT_EQ(r.out, "valdrin-cli " VALDRIN_VERSION "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(runCliInProcess({"--version=1"}).status, kExitUsage);
}

TEST(Program, ExitStatusPerOutcome)
{
    EXPECT_EQ(runProgram("").status, kExitFound);
    EXPECT_EQ(runProgram("--d 100 --le 4 --n 500 --m 10").status, kExitInsufficient);
    EXPECT_EQ(runProgram("--d '5 '").status, kExitInvalid);
    EXPECT_EQ(runProgram("--d 0").status, kExitError);
    EXPECT_EQ(runProgram("--n 0").status, kExitInvalid);
    const CliResult usage = runProgram("--nonsense");
    EXPECT_EQ(usage.status, kExitUsage);
    EXPECT_EQ(usage.out, "");
    EXPECT_EQ(usage.err, "valdrin-cli: unknown option --nonsense (see --help)\n");
}

TEST(Program, ValuesThatLookLikeOptionsAndUtf8Arguments)
{
    const CliResult p = runProgram("--json --m -100 --steel 16Mn钢 --concrete 其它 --fc -.");
    EXPECT_EQ(p.status, kExitError);  // fc = -0: the first trial divides by zero
    EXPECT_NE(p.out.find(R"("e0":"20",)"), std::string::npos) << p.out;  // from |M|
    EXPECT_NE(p.out.find(R"("M":"-100","fc":"-0",)"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find(R"("grade":65,"steelKind":2,)"), std::string::npos) << p.out;
}

TEST(Program, BatchFromStandardInput)
{
    const CliResult p = runProgram("--batch - --json", "d,Le\n500,4.5\n100,4\n");
    EXPECT_EQ(p.status, kExitInsufficient);
    EXPECT_EQ(p.err, "valdrin-cli: 2 rows: 1 found, 1 insufficient\n");
    EXPECT_TRUE(p.out.starts_with(R"({"line":2,"outcome":"found","display":"44mm",)")) << p.out;
    EXPECT_NE(p.out.find("\n{\"line\":3,\"outcome\":\"insufficient\""), std::string::npos);
}

TEST(Program, Gb18030FromStandardInput)
{
    const CliResult p = runProgram("--batch -", readFile(VALDRIN_CLI_DATA_DIR "/golden/gb18030_detected.csv"));
    EXPECT_EQ(p.status, kExitUsage);  // one row of the fixture is malformed
    EXPECT_EQ(p.out, readFile(VALDRIN_CLI_DATA_DIR "/golden/gb18030_detected.stdout"));
    EXPECT_TRUE(p.err.starts_with("valdrin-cli: standard input is not UTF-8; read as GB18030\n")) << p.err;
}

}  // namespace
