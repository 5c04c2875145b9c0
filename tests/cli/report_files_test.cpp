// Reports from the command line: the files of a single run, one per batch row, their
// names, the failures that must not pass as success, and the real program's PDF.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/csv_reader.h"
#include "cli/exit_status.h"
#include "cli/report_names.h"
#include "cli/report_writer.h"
#include "cli_run.h"
#include "failure/failure.h"
#include "report/atomic_write.h"

using namespace valdrin::cli;
using valdrin::report::writeFileAtomically;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class ReportFiles : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(testing::TempDir()) / ("valdrin_reports_" + std::to_string(getpid()) + "_" + test->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string at(const std::string& name) const { return (dir_ / name).string(); }
    std::vector<std::string> filesInFolder(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }
    std::string batchFile(const std::string& csv) const
    {
        std::ofstream(at("batch.csv"), std::ios::binary) << csv;
        return at("batch.csv");
    }

    fs::path dir_;
};

// The text with every time of generation ("2026-12-14 10:32") taken out.
std::string withoutTimes(std::string text)
{
    constexpr std::string_view shape = "dddd-dd-dd dd:dd";
    auto isTime = [&](std::size_t at) {
        for (std::size_t i = 0; i < shape.size(); ++i)
            if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[at + i])) : text[at + i] != shape[i])
                return false;
        return true;
    };
    for (std::size_t at = 0; at + shape.size() <= text.size(); ++at)
        if (isTime(at))
            text.erase(at, shape.size());
    return text;
}

// The fourteen numbers of the results as the text output prints them ("5013.2", ...).
std::vector<std::string> resultNumbers(const std::string& textOutput)
{
    std::vector<std::string> numbers;
    std::istringstream lines(textOutput);
    std::string line;
    std::getline(lines, line);  // the thickness
    while (std::getline(lines, line)) {
        const auto first = line.find_first_of("0123456789", line.find_first_of("=:"));
        numbers.push_back(line.substr(first, line.find_first_not_of("0123456789.", first) - first));
    }
    return numbers;
}

TEST_F(ReportFiles, SingleRunWritesTheReportAndTheCurveBesideItsOutput)
{
    std::ofstream(at("r.html")) << "an older report";
    const CliResult r = runCliInProcess(
        {"--report", at("r.html"), "--chart", at("c.SVG"), "--title", "KZ1 <3层>", "--json"});
    ASSERT_EQ(r.status, kExitFound) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find(",\"report\":\"" + at("r.html") + "\",\"chart\":\"" + at("c.SVG") + "\"}\n"),
              std::string::npos);

    const std::string html = readFile(at("r.html"));
    EXPECT_NE(html.find("钢管混凝土单肢柱壁厚计算书"), std::string::npos);
    EXPECT_NE(html.find("KZ1 &lt;3层&gt;"), std::string::npos);
    const std::vector<std::string> numbers = resultNumbers(runCliInProcess({}).out);
    ASSERT_EQ(numbers.size(), 14u);
    for (const std::string& number : numbers)
        EXPECT_NE(html.find(number), std::string::npos) << number;
    EXPECT_NE(readFile(at("c.SVG")).find("<svg"), std::string::npos);
    EXPECT_EQ(filesInFolder(dir_), (std::vector<std::string>{"c.SVG", "r.html"}));  // no temporary file left
}

TEST_F(ReportFiles, ARunWithoutADesignHasNoReportAndSaysWhy)
{
    const CliResult invalid = runCliInProcess({"--d", "5x", "--report", at("r.html"), "--chart", at("c.svg"), "--json"});
    EXPECT_EQ(invalid.status, kExitInvalid);
    // The real reason: the field, its text and the position, not the arithmetic of a
    // record that was never calculated.
    EXPECT_EQ(invalid.err, "valdrin-cli: no report: DEdit '5x' is not a real number (position 2)\n");
    EXPECT_NE(invalid.out.find("\"reportError\":\"DEdit '5x' is not a real number (position 2)\","
                               "\"chartError\":\"DEdit '5x' is not a real number (position 2)\"}"),
              std::string::npos);
    const CliResult tension = runCliInProcess({"--n", "-10", "--report", at("r.html")});
    EXPECT_EQ(tension.err, "valdrin-cli: no report: NEdit '-10': 轴向压力N应大于零!\n");
    EXPECT_TRUE(filesInFolder(dir_).empty());

    // No thickness below the radius: still a report, that says so.
    const CliResult insufficient = runCliInProcess({"--d", "100", "--le", "4", "--n", "500", "--m", "10", "--report", at("r.html")});
    EXPECT_EQ(insufficient.status, kExitInsufficient);
    EXPECT_NE(readFile(at("r.html")).find("截面不够"), std::string::npos);
}

TEST_F(ReportFiles, AFileThatCannotBeWrittenIsAnErrorAndTheOutputStaysWhole)
{
    const CliResult missing = runCliInProcess({"--report", at("no/such/r.html")});
    EXPECT_EQ(missing.status, kExitReportFailure);
    EXPECT_EQ(missing.err, "valdrin-cli: Cannot write " + at("no/such/r.html") + ": No such file or directory\n");
    EXPECT_EQ(missing.out, runCliInProcess({}).out);

    fs::create_directory(at("taken.html"));
    const CliResult onFolder = runCliInProcess({"--report", at("taken.html")});
    EXPECT_EQ(onFolder.status, kExitReportFailure);
    EXPECT_EQ(onFolder.err, "valdrin-cli: Cannot write " + at("taken.html") + ": Is a directory\n");
    EXPECT_EQ(filesInFolder(dir_), std::vector<std::string>{"taken.html"});
}

// One process or several rendering the reports: the same output, files and refusals,
// in the batch's order (the first of two rows with one mark keeps the file).
TEST_F(ReportFiles, BatchWritesOneReportPerDesignAndNeverOverAFile)
{
    const std::string csv = batchFile(
        "Mark,d,N\n"
        "KZ1,500,5000\n"
        "KZ1,600,6000\n"    // the same mark again: the first file stays
        ",700,8000\n"       // no mark: named after its line
        "KZ2,x,1\n"         // invalid: no report
        "../KZ3,500,100\n"  // a mark that is not a plain name
        "KZ9,500,5000\n");  // a file that was there before
    for (const std::string jobs : {"1", "3"}) {
        SCOPED_TRACE("--jobs " + jobs);
        const std::string out = at("out" + jobs);
        fs::create_directory(out);
        std::ofstream(out + "/KZ9.html") << "kept";
        const CliResult r =
            runCliInProcess({"--batch", csv, "--report-dir", out, "--report-format", "html", "--jobs", jobs});
        EXPECT_EQ(r.status, kExitReportFailure);
        const std::string exists = ": the file already exists and is left as it is\n";
        EXPECT_EQ(r.err, "valdrin-cli: batch line 3: Cannot write " + out + "/KZ1.html" + exists +
                             "valdrin-cli: batch line 7: Cannot write " + out + "/KZ9.html" + exists +
                             "valdrin-cli: 6 rows: 5 found, 1 invalid\n");
        EXPECT_EQ(filesInFolder(out), (std::vector<std::string>{"KZ1.html", "KZ9.html", "_KZ3.html", "line-4.html"}));
        EXPECT_EQ(readFile(out + "/KZ9.html"), "kept");
        EXPECT_NE(readFile(out + "/KZ1.html").find("44 mm"), std::string::npos);  // from line 2, not line 3

        CsvReader reader(r.out);
        CsvRecord row;
        ASSERT_TRUE(reader.next(row));
        ASSERT_EQ(row[row.count - 2], "report");
        ASSERT_EQ(row[row.count - 1], "reportError");
        const std::vector<std::pair<std::string, std::string>> expected{
            {"KZ1.html", ""},
            {"", "Cannot write " + out + "/KZ1.html: the file already exists and is left as it is"},
            {"line-4.html", ""},
            {"", "DEdit 'x' is not a real number (position 1)"},
            {"_KZ3.html", ""},
            {"", "Cannot write " + out + "/KZ9.html: the file already exists and is left as it is"}};
        for (const auto& [file, error] : expected) {
            ASSERT_TRUE(reader.next(row));
            EXPECT_EQ(row[row.count - 2], file) << "line " << row.line;
            EXPECT_EQ(row[row.count - 1], error) << "line " << row.line;
        }
    }
}

// The member mark comes from the usual headers, English or Chinese, the first of mark,
// id, 构件, 构件编号, 编号, 柱号 (letters in any case), or from the column named.
TEST_F(ReportFiles, BatchMarkColumnUnderItsUsualNamesOrNamed)
{
    struct Case {
        const char* header;
        std::vector<std::string> extra;
        const char* report;
    };
    const Case cases[] = {
        {"构件,楼层,d", {}, "KZ1.html"},     {"楼层,构件编号,d", {}, "3F.html"}, {"楼层,编号,d", {}, "3F.html"},
        {"柱号,楼层,d", {}, "KZ1.html"},     {"MARK,楼层,d", {}, "KZ1.html"},   {"楼层,Id,d", {}, "3F.html"},
        {"编号,mark,d", {}, "3F.html"},      // mark before 编号
        {"构件,位置,d", {"--mark-column", "位置"}, "3F.html"},
        {"构件,Pos,d", {"--mark-column", "pos"}, "3F.html"},
        {"楼层,层,d", {}, "line-2.html"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string out = at("out" + std::to_string(++n));
        fs::create_directory(out);
        std::vector<std::string> args = {"--batch", batchFile(std::string(c.header) + "\nKZ1,3F,500\n"),
                                         "--report-dir", out, "--report-format", "html"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const CliResult r = runCliInProcess(args);
        EXPECT_EQ(r.status, 0) << c.header << ": " << r.err;
        EXPECT_EQ(filesInFolder(out), std::vector<std::string>{c.report}) << c.header;
    }
    fs::create_directory(at("none"));
    const CliResult missing =
        runCliInProcess({"--batch", batchFile("构件,d\nKZ1,500\n"), "--report-dir", at("none"), "--mark-column", "位置"});
    EXPECT_EQ(missing.status, kExitUsage);
    EXPECT_EQ(missing.err, "valdrin-cli: --mark-column: the batch has no column '位置'\n");
    EXPECT_TRUE(filesInFolder(at("none")).empty());
}

// The README's examples: the same batch saved as UTF-8 and as a Chinese spreadsheet
// saves it (GB18030, CRLF) gives the same rows and the same reports, named by 构件;
// only the note on the encoding tells them apart.
TEST_F(ReportFiles, ExampleBatchInBothEncodings)
{
    const std::string utf8 = VALDRIN_EXAMPLES_DIR "/columns.csv";
    const std::string gb18030 = VALDRIN_EXAMPLES_DIR "/columns-gb18030.csv";
    ASSERT_NE(readFile(gb18030).find("\r\n"), std::string::npos);
    ASSERT_EQ(readFile(gb18030).find("构件"), std::string::npos);  // not UTF-8 inside
    std::vector<CliResult> runs;
    for (const std::string& file : {utf8, gb18030}) {
        const std::string out = at(std::to_string(runs.size()));
        fs::create_directory(out);
        runs.push_back(runCliInProcess({"--batch", file, "--report-dir", out, "--report-format", "html"}));
        EXPECT_EQ(runs.back().status, 0) << runs.back().err;
        EXPECT_EQ(filesInFolder(out), (std::vector<std::string>{"KZ1.html", "KZ2.html", "KZ3.html", "KZ4.html"}));
    }
    EXPECT_EQ(runs[0].out, runs[1].out);
    EXPECT_NE(runs[0].out.find("\n2,KZ1,1层,500,4.5,5000,1000,C30,3号钢,found,44mm,"), std::string::npos);
    EXPECT_EQ(runs[0].err, "valdrin-cli: 4 rows: 4 found\n");
    EXPECT_EQ(runs[1].err, "valdrin-cli: " + gb18030 + " is not UTF-8; read as GB18030\n" + runs[0].err);
    for (const char* report : {"0/KZ2.html", "1/KZ2.html"})
        EXPECT_NE(readFile(at(report)).find("构件：KZ2"), std::string::npos) << report;
}

TEST_F(ReportFiles, BatchJsonAndAMissingFolder)
{
    fs::create_directory(at("out"));
    const std::string csv = batchFile("id,d\nA-1,500\nA-2,500,1\n");
    const CliResult json = runCliInProcess({"--batch", csv, "--json", "--report-dir", at("out"), "--report-format", "html"});
    EXPECT_EQ(json.status, kExitUsage);  // the malformed row
    EXPECT_NE(json.out.find(",\"report\":\"A-1.html\"}\n"), std::string::npos);
    EXPECT_NE(json.out.find("\"outcome\":\"malformed\",\"error\":\"3 fields where the header has 2\","
                            "\"reportError\":\"the row is malformed\"}\n"),
              std::string::npos);

    const CliResult missing = runCliInProcess({"--batch", csv, "--report-dir", at("none")});
    EXPECT_EQ(missing.status, kExitReportFailure);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "valdrin-cli: report folder '" + at("none") + "': No such file or directory\n");
}

TEST_F(ReportFiles, AtomicWriteReplacesOnlyWhenAsked)
{
    const std::string path = at("f.txt");
    writeFileAtomically(path, "one", false);
    writeFileAtomically(path, "two", true);
    EXPECT_EQ(readFile(path), "two");
    try {
        writeFileAtomically(path, "three", false);
        FAIL() << "an existing file was replaced";
    } catch (const valdrin::Failure& e) {
        EXPECT_EQ(e.kind(), valdrin::FailureKind::FileNotWritten);
    }
    EXPECT_EQ(readFile(path), "two");
    EXPECT_EQ(filesInFolder(dir_), std::vector<std::string>{"f.txt"});
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);  // as any new file, not the temporary file's 0600
}

struct Stem {
    const char* mark;
    const char* stem;
};

void PrintTo(const Stem& c, std::ostream* os) { *os << '"' << c.mark << '"'; }
class ReportFileStems : public testing::TestWithParam<Stem> {};

TEST_P(ReportFileStems, AreSinglePlainFileNames)
{
    EXPECT_EQ(reportFileStem(GetParam().mark, 12), GetParam().stem);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, ReportFileStems,
    testing::Values(Stem{"KZ1", "KZ1"}, Stem{"3层 KZ-1", "3层 KZ-1"}, Stem{"", "line-12"}, Stem{"..", "line-12"},
                    Stem{".hidden", "hidden"}, Stem{"a/b\\c", "a_b_c"}, Stem{"/", "line-12"},
                    Stem{"../../etc/passwd", "_.._etc_passwd"}, Stem{"KZ1. ", "KZ1"}, Stem{"tab\there", "tab_here"},
                    Stem{"a:b*c?\"<>|", "a_b_c_____"}));

TEST(ReportFileStem, LongMarksAreCutAtACharacterBoundary)
{
    std::string mark;
    for (int i = 0; i < 100; ++i)
        mark += "钢";  // 3 bytes each
    const std::string stem = reportFileStem(mark, 1);
    EXPECT_EQ(stem.size(), 198u);
    EXPECT_EQ(stem, mark.substr(0, 198));
}

// The real program: the PDF comes from the module, which only PDFs load.
TEST_F(ReportFiles, ProgramWritesAPdfAndLoadsQtOnlyForIt)
{
#ifndef VALDRIN_HAS_PDF_MODULE
    GTEST_SKIP() << "built without Qt: no PDF maker";
#endif
    const CliResult pdf = runProgram("--report '" + at("r.pdf") + "' --title KZ1");
    ASSERT_EQ(pdf.status, kExitFound) << pdf.err;
    EXPECT_EQ(pdf.err, "");
    ASSERT_EQ(std::system(("pdftotext -q '" + at("r.pdf") + "' '" + at("r.txt") + "'").c_str()), 0);
    const std::string text = readFile(at("r.txt"));
    EXPECT_NE(text.find("KZ1"), std::string::npos);
    for (const std::string& number : resultNumbers(pdf.out))
        EXPECT_NE(text.find(number), std::string::npos) << number;

    auto loadsQt = [](const std::string& arguments) {
        ::setenv("LD_DEBUG", "files", 1);  // the loader names every library it opens
        const CliResult r = runProgram(arguments);
        ::unsetenv("LD_DEBUG");
        return r.err.find("libQt6Gui") != std::string::npos;
    };
    EXPECT_TRUE(loadsQt("--report '" + at("again.pdf") + "'"));
    EXPECT_FALSE(loadsQt(""));
    EXPECT_FALSE(loadsQt("--report '" + at("r.html") + "' --chart '" + at("c.svg") + "'"));
}

// A PDF whose text map could not be repaired is still written; standard error says so
// once for all the reports of a writer.
TEST_F(ReportFiles, ATextMapLeftUnrepairedIsSaidOnce)
{
    ReportWriter writer;
    const RenderedReport unrepaired{RenderedReport::State::Made, "%PDF-1.4", true};
    testing::internal::CaptureStderr();
    const FileOutcome first = writer.publish(unrepaired, at("a.pdf"), false, "a.pdf");
    const FileOutcome second = writer.publish(unrepaired, at("b.pdf"), false, "b.pdf");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first.state, FileOutcome::State::Written);
    EXPECT_EQ(second.state, FileOutcome::State::Written);
    EXPECT_EQ(said, "valdrin-cli: the PDF's text map could not be repaired (a layout this program does not know); "
                    "copying text from the PDF may give wrong characters\n");
}

// PDFs rendered by worker processes, each loading the module itself: the same output
// and files as one process gives, every report the right one.
TEST_F(ReportFiles, ProgramRendersBatchPdfsInWorkersAsOneProcessDoes)
{
#ifndef VALDRIN_HAS_PDF_MODULE
    GTEST_SKIP() << "built without Qt: no PDF maker";
#endif
    const std::string csv = batchFile("mark,d,N\nA1,500,5000\nA2,600,8000\nA3,x,1\nA4,400,3000\nA1,700,9000\n");
    auto run = [&](const std::string& jobs) {
        fs::create_directory(at("pdf"));
        return runProgram("--batch '" + csv + "' --report-dir '" + at("pdf") + "' --jobs " + jobs);
    };
    const CliResult one = run("1");
    fs::rename(at("pdf"), at("pdf1"));
    const CliResult two = run("2");
    EXPECT_EQ(two.status, kExitReportFailure);
    EXPECT_EQ(two.status, one.status);
    EXPECT_EQ(two.out, one.out);
    EXPECT_EQ(two.err, one.err);
    EXPECT_EQ(filesInFolder(at("pdf")), (std::vector<std::string>{"A1.pdf", "A2.pdf", "A4.pdf"}));
    // The text of each report, but for the minute it was generated in.
    auto textOf = [&](const std::string& pdf) {
        const std::string text = at("report.txt");
        EXPECT_EQ(std::system(("pdftotext -q '" + pdf + "' '" + text + "'").c_str()), 0);
        return withoutTimes(readFile(text));
    };
    for (const std::string mark : {"A1", "A2", "A4"}) {
        const std::string text = textOf(at("pdf/" + mark + ".pdf"));
        EXPECT_NE(text.find(mark), std::string::npos) << mark;
        EXPECT_EQ(text, textOf(at("pdf1/" + mark + ".pdf"))) << mark;
    }
}

}  // namespace
