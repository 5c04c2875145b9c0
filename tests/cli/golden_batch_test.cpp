// Golden batch cases, found by file name: every data/golden/<case>.csv is run with the
// arguments in <case>.args and must end with <case>.status and give <case>.stdout and
// <case>.stderr byte for byte (the README there has the layout). Besides them, a check
// that the fixtures differ as their names say, and one that ties the figures of the CSV
// and JSON rows together.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

const std::string kGolden = VALDRIN_CLI_DATA_DIR "/golden/";

// The cases, from the CMake glob over data/golden/*.csv.
const std::vector<std::string> kCases = {
#include "golden_cases.inc"
};

// A file of the golden folder, or nothing when it is not there.
std::optional<std::string> goldenFile(const std::string& name)
{
    if (!std::filesystem::exists(kGolden + name))
        return std::nullopt;
    return readFile(kGolden + name);
}

class GoldenBatch : public testing::TestWithParam<std::string> {};

TEST_P(GoldenBatch, GivesTheExpectedBytes)
{
    const std::string& name = GetParam();
    const std::string input = kGolden + name + ".csv";
    const std::optional<std::string> status = goldenFile(name + ".status");
    ASSERT_TRUE(status) << name << ".status is missing";
    std::vector<std::string> args = {"--batch", input};
    for (std::string& arg : argumentLines(goldenFile(name + ".args").value_or("")))
        args.push_back(std::move(arg));

    const CliResult r = runCliInProcess(args);
    EXPECT_EQ(r.status, std::stoi(*status));
    EXPECT_EQ(r.out, goldenFile(name + ".stdout").value_or(""));
    std::string err = goldenFile(name + ".stderr").value_or("");
    for (std::size_t at; (at = err.find("{file}")) != std::string::npos;)
        err.replace(at, 6, input);
    EXPECT_EQ(r.err, err);
}

INSTANTIATE_TEST_SUITE_P(Cli, GoldenBatch, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The Excel form is the plain form with a byte-order mark and CRLF line ends.
TEST(BatchFixtureFiles, ExcelFormIsThePlainFormWithBomAndCrlf)
{
    const std::string plain = readFile(kGolden + "passed_through_columns.stdout");
    std::string excel = "\xEF\xBB\xBF";
    for (char ch : plain) {
        if (ch == '\n')
            excel += '\r';
        excel += ch;
    }
    EXPECT_EQ(readFile(kGolden + "excel_output.stdout"), excel);
    EXPECT_EQ(readFile(kGolden + "byte_order_mark_and_crlf.csv").substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(readFile(kGolden + "gb18030_detected.csv"), readFile(kGolden + "passed_through_columns.csv"));  // really re-encoded
}

// The figures of every output row are the numbers of the result lines of the same run.
TEST(BatchFixtureFiles, FiguresAreTheDigitsOfTheResultLines)
{
    const CliResult csv = runCliInProcess({"--batch", kGolden + "passed_through_columns.csv"});
    const CliResult json = runCliInProcess({"--batch", kGolden + "passed_through_columns.csv", "--json"});
    static const char* const kSuffix[] = {"kN", "kN", "", "mm2", "mm2", "", "", "mm", "mm", "N/mm2", "N/mm2",
                                          "", "%", "t"};
    std::istringstream rows(csv.out), objects(json.out);
    std::string row, object;
    std::getline(rows, row);  // header
    int compared = 0;
    while (std::getline(rows, row) && std::getline(objects, object)) {
        const auto results = object.find("\"results\":[");
        if (results == std::string::npos)
            continue;
        // The last sixteen CSV fields hold no quotes: the fourteen figures, N_Nu and the
        // conditions.
        std::vector<std::string> fields;
        std::istringstream cells(row);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        if (row.ends_with(','))
            fields.emplace_back();  // an empty last field
        ASSERT_GE(fields.size(), 16u);
        std::size_t at = results + 11;
        for (int i = 0; i < 14; ++i) {
            const std::size_t end = object.find('"', at + 1);
            const std::string line = object.substr(at + 1, end - at - 1);
            const std::string figure = fields[fields.size() - 16 + static_cast<std::size_t>(i)];
            ASSERT_FALSE(figure.empty()) << row;
            EXPECT_TRUE(line.ends_with(figure + kSuffix[i])) << line << " / " << figure;
            const char before = line[line.size() - figure.size() - std::string(kSuffix[i]).size() - 1];
            EXPECT_TRUE(before == '=' || before == ':') << line;
            at = end + 2;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 14 * 5);  // every row but the malformed one
}

}  // namespace
