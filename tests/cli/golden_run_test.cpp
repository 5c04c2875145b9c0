// Golden runs, found by file name: every data/golden_runs/<case>.args is one run of
// valdrin-cli with those arguments (one per line; {dir} stands for a fresh scratch
// folder, {data} for the golden_runs folder itself). It must end with <case>.status and print <case>.stdout and <case>.stderr,
// and every file it writes into {dir} must equal <case>.<file name>, byte for byte,
// with no file missing or left over (the README there has the layout). The time a
// report was generated is the only thing that changes between runs: it reads {time}.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

namespace fs = std::filesystem;

const std::string kGoldenRuns = VALDRIN_CLI_DATA_DIR "/golden_runs/";

const std::vector<std::string> kRunCases = {
#include "golden_run_cases.inc"
};

std::optional<std::string> expectedFile(const std::string& name)
{
    if (!fs::exists(kGoldenRuns + name))
        return std::nullopt;
    return readFile(kGoldenRuns + name);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "2025-03-14 10:32" wherever it stands becomes "{time}".
std::string withoutTimes(std::string text)
{
    static const std::string kShape = "0000-00-00 00:00";
    for (std::size_t at = 0; at + kShape.size() <= text.size(); ++at) {
        const bool matches = std::equal(kShape.begin(), kShape.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                                        [](char shape, char c) { return shape == '0' ? isDigit(c) : shape == c; });
        if (matches)
            text.replace(at, kShape.size(), "{time}");
    }
    return text;
}

// What a run printed or wrote, with the scratch folder and the times written as placeholders.
std::string comparable(std::string text, const std::string& dir)
{
    replaceAll(text, dir, "{dir}");
    replaceAll(text, kGoldenRuns, "{data}/");
    return withoutTimes(std::move(text));
}

// The files a case expects in {dir}: every <case>.<name> beside its own four.
std::set<std::string> expectedFileNames(const std::string& name)
{
    static const std::set<std::string> kOwn = {"args", "status", "stdout", "stderr"};
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(kGoldenRuns)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(name + ".", 0) != 0)
            continue;
        const std::string rest = file.substr(name.size() + 1);
        if (!kOwn.contains(rest))
            names.insert(rest);
    }
    return names;
}

class GoldenRun : public testing::TestWithParam<std::string> {};

TEST_P(GoldenRun, GivesTheExpectedBytesAndFiles)
{
    const std::string& name = GetParam();
    const std::string dir = testing::TempDir() + "golden_run_" + name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<std::string> args = argumentLines(expectedFile(name + ".args").value_or(""));
    for (std::string& arg : args)
        replaceAll(arg, "{dir}", dir), replaceAll(arg, "{data}/", kGoldenRuns);
    const std::optional<std::string> status = expectedFile(name + ".status");
    ASSERT_TRUE(status) << name << ".status is missing";

    const CliResult r = runCliInProcess(args);
    EXPECT_EQ(r.status, std::stoi(*status));
    EXPECT_EQ(comparable(r.out, dir), expectedFile(name + ".stdout").value_or(""));
    EXPECT_EQ(comparable(r.err, dir), expectedFile(name + ".stderr").value_or(""));

    std::set<std::string> written;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        written.insert(entry.path().filename().string());
    EXPECT_EQ(written, expectedFileNames(name));
    for (const std::string& file : written)
        EXPECT_EQ(comparable(readFile(dir + "/" + file), dir), expectedFile(name + "." + file).value_or(""))
            << file;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Cli, GoldenRun, testing::ValuesIn(kRunCases),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
