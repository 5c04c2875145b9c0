// Member batches: rows grouped into members, each member designed for all its load
// combinations, an analysis program's column-force table read through a mapping.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cli/csv_reader.h"
#include "cli/exit_status.h"
#include "cli_run.h"

using namespace valdrin::cli;

namespace {

const std::string kBuilding = std::string(VALDRIN_CLI_DATA_DIR) + "/members/building_column_forces.csv";
const std::vector<std::string> kBuildingMap = {"--map", "member=Frame,combination=OutputCase,N=P,M2=M2,M3=M3",
                                               "--compression", "negative"};

std::vector<std::vector<std::string>> records(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    CsvReader reader(text);
    CsvRecord record;
    while (reader.next(record)) {
        EXPECT_EQ(record.error, "");
        rows.emplace_back(record.fields.begin(), record.fields.begin() + static_cast<long>(record.count));
    }
    return rows;
}

// The cell of a record under a header's column.
std::string cellOf(const std::vector<std::vector<std::string>>& rows, std::size_t row, std::string_view column)
{
    const auto at = std::ranges::find(rows.at(0), column);
    EXPECT_NE(at, rows[0].end()) << column;
    return rows.at(row).at(static_cast<std::size_t>(at - rows[0].begin()));
}

std::string shortest(double v)
{
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}

// The value of a key in a one-line JSON object: a string's text or a number's digits.
std::string jsonValue(const std::string& json, const std::string& key)
{
    const std::size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos)
        return {};
    std::size_t start = at + key.size() + 3;
    if (json[start] == '"')
        return json.substr(start + 1, json.find('"', start + 1) - start - 1);
    return json.substr(start, json.find_first_of(",}", start) - start);
}

// The model the member batch is held to, made of nothing but single runs: a
// combination's N, M and M1 by hand from its stations, its own wall by a single run,
// the member's wall the first from the thickest of those up at which single checks of
// every combination pass, the governing combination the one most used there.
struct Combination {
    std::string name;
    double n = 0, m = 0, m1 = 0;
};

struct Station {
    double at, n, m2, m3;
};

Combination combinationOf(const std::string& name, const std::vector<Station>& s)
{
    Combination c{name, -1e300, 0, 0};
    auto resultant = [](const Station& x) { return std::sqrt(x.m2 * x.m2 + x.m3 * x.m3); };
    std::size_t atMax = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        c.n = std::max(c.n, -s[i].n);  // the table's compression is negative
        if (resultant(s[i]) > c.m) {
            c.m = resultant(s[i]);
            atMax = i;
        }
    }
    const Station& first = s.front();
    const Station& last = s.back();  // the fixture lists the stations in order
    if (atMax != 0 && atMax != s.size() - 1) {
        c.m1 = c.m;  // the largest moment between the ends: taken as uniform
        return c;
    }
    const Station& big = resultant(last) > resultant(first) ? last : first;
    const Station& other = &big == &first ? last : first;
    const double dot = big.m2 * other.m2 + big.m3 * other.m3;
    c.m1 = dot > 0 ? resultant(other) : dot / resultant(big);
    return c;
}

std::map<std::string, std::vector<Combination>> buildingModel()
{
    std::map<std::string, std::map<std::string, std::vector<Station>>> stations;
    std::map<std::string, std::vector<std::string>> order;
    const auto rows = records(readFile(kBuilding));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        auto& member = stations[row[1]];
        if (!member.contains(row[2]))
            order[row[1]].push_back(row[2]);
        member[row[2]].push_back({std::stod(row[3]), std::stod(row[4]), std::stod(row[8]), std::stod(row[9])});
    }
    std::map<std::string, std::vector<Combination>> model;
    for (const auto& [member, names] : order)
        for (const std::string& name : names)
            model[member].push_back(combinationOf(name, stations[member][name]));
    return model;
}

CliResult singleGb(const Combination& c, std::vector<std::string> extra = {})
{
    std::vector<std::string> args = {"--code", "gb50936-2014", "--d", "400", "--l", "3.6", "--n", shortest(c.n),
                                     "--m", shortest(c.m), "--m1", shortest(c.m1), "--json"};
    args.insert(args.end(), extra.begin(), extra.end());
    return runCliInProcess(args);
}

struct MemberExpectation {
    int thickness = 0;
    std::string governing;
    std::vector<std::string> utilisations;  // per combination in compression
};

MemberExpectation expectedMember(const std::vector<Combination>& combinations)
{
    int wall = 0;
    for (const Combination& c : combinations)
        if (c.n > 0)
            wall = std::max(wall, std::stoi(jsonValue(singleGb(c).out, "thickness")));
    for (;; ++wall) {
        MemberExpectation e{wall, {}, {}};
        bool all = true;
        double most = -1;
        for (const Combination& c : combinations) {
            if (c.n <= 0)
                continue;
            const std::string json = singleGb(c, {"--check-t", std::to_string(wall)}).out;
            all = all && jsonValue(json, "outcome") == "ok";
            const std::string u = jsonValue(json, "utilisation");
            e.utilisations.push_back(u);
            if (std::stod(u) > most) {
                most = std::stod(u);
                e.governing = c.name;
            }
        }
        if (all)
            return e;
    }
}

class MemberBatch : public testing::Test {
protected:
    CliResult run(const std::string& csv, std::vector<std::string> extra = {})
    {
        std::ofstream(path_, std::ios::binary) << csv;
        extra.insert(extra.begin(), {"--batch", path_});
        return runCliInProcess(extra);
    }
    void TearDown() override { std::remove(path_.c_str()); }

    std::string path_ = testing::TempDir() + "valdrin_member_batch_" + std::to_string(getpid()) + ".csv";
};

TEST(MemberBuilding, EachMemberHasTheWallOfItsWorstCombinationAsSingleRunsFindIt)
{
    const auto model = buildingModel();
    std::vector<std::string> args = {"--batch", kBuilding, "--code", "gb50936-2014", "--d", "400", "--l", "3.6"};
    args.insert(args.end(), kBuildingMap.begin(), kBuildingMap.end());
    const CliResult members = runCliInProcess(args);
    args.push_back("--combinations");
    const CliResult each = runCliInProcess(args);
    EXPECT_EQ(members.status, kExitFound);
    EXPECT_EQ(members.err, "valdrin-cli: batch line 8: member 'C1': combination 'UPLIFT': N = -150 kN: no axial "
                           "compression, outside the rules\nvaldrin-cli: 3 members: 3 found\n");
    const auto rows = records(members.out);
    const auto combinationRows = records(each.out);
    ASSERT_EQ(rows.size(), model.size() + 1);
    std::size_t next = 1;  // the next combination record
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::string member = cellOf(rows, r, "member");
        SCOPED_TRACE(member);
        const std::vector<Combination>& combinations = model.at(member);
        const MemberExpectation expected = expectedMember(combinations);
        EXPECT_EQ(cellOf(rows, r, "outcome"), "found");
        EXPECT_EQ(cellOf(rows, r, "thickness_mm"), std::to_string(expected.thickness));
        EXPECT_EQ(cellOf(rows, r, "governing_combination"), expected.governing);
        EXPECT_EQ(cellOf(rows, r, "combinations"), std::to_string(combinations.size()));
        std::size_t compressed = 0;
        for (const Combination& c : combinations) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(cellOf(combinationRows, next, "member"), member);
            EXPECT_EQ(cellOf(combinationRows, next, "combination"), c.name);
            EXPECT_EQ(cellOf(combinationRows, next, "N"), shortest(c.n));
            EXPECT_NEAR(std::stod(cellOf(combinationRows, next, "M")), c.m, 1e-12 * c.m);
            EXPECT_NEAR(std::stod(cellOf(combinationRows, next, "M1")), c.m1, 1e-12 * c.m);
            EXPECT_EQ(cellOf(combinationRows, next, "thickness_mm"), std::to_string(expected.thickness));
            if (c.n > 0) {
                EXPECT_EQ(cellOf(combinationRows, next, "utilisation"), expected.utilisations[compressed++]);
                EXPECT_EQ(cellOf(combinationRows, next, "governs"), c.name == expected.governing ? "yes" : "");
            } else {
                EXPECT_EQ(cellOf(combinationRows, next, "outcome"), "outside rules");
                EXPECT_EQ(cellOf(rows, r, "outside_rules"), c.name);
            }
            ++next;
        }
    }
    EXPECT_EQ(next, combinationRows.size());
}

TEST_F(MemberBatch, ATableMappedAndSignedLikeTheProgramsOwnColumnsGivesTheSameMembers)
{
    const std::string own = "member,combination,n,m\nK1,A,3000,150\nK1,B,2500,260\nK2,A,4100,90\n";
    const std::string exported = "Frame,Case,P,M3,M2\nK1,A,-3000,150,0\nK1,B,-2500,0,-260\nK2,A,-4100,-90,0\n";
    const std::string mapFile = path_ + ".map";
    std::ofstream(mapFile) << "# the export's names\nmember = Frame\ncombination=case\n\nN=P\nM2=M2\nm3=M3\n";
    const CliResult a = run(own);
    const CliResult b =
        run(exported, {"--map", "member=Frame,combination=Case,N=P,M2=M2,M3=M3", "--compression", "negative"});
    const CliResult c = run(exported, {"--map-file", mapFile, "--compression", "negative"});
    std::remove(mapFile.c_str());
    EXPECT_EQ(a.status, kExitFound);
    EXPECT_EQ(b.out, a.out);
    EXPECT_EQ(c.out, a.out);
    // Read with the wrong sign, every combination is in tension: nothing is designed.
    const CliResult wrong = run(exported, {"--map", "member=Frame,combination=Case,N=P,M2=M2,M3=M3"});
    EXPECT_EQ(wrong.status, kExitInvalid);
    EXPECT_EQ(cellOf(records(wrong.out), 1, "outcome"), "no compression");
    EXPECT_EQ(cellOf(records(wrong.out), 1, "outside_rules"), "A; B");
}

TEST_F(MemberBatch, AMappingThatNamesNothingStopsTheBatch)
{
    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--map", "N=Q"}, "valdrin-cli: the batch has no column 'Q' that the mapping names for n\n"},
        {{"--map", "thrust=P"},
         "valdrin-cli: --map: unknown key 'thrust' (member, combination, station, N, M, M2, M3 or an input of a "
         "code) (see --help)\n"},
        {{"--map", "N"}, "valdrin-cli: --map: 'N' is not KEY=COLUMN (see --help)\n"},
        {{"--member-column", "Pier"},
         "valdrin-cli: the batch has no column 'Pier' that --member-column names for member\n"},
        {{"--compression", "down"}, "valdrin-cli: --compression needs negative or positive, not 'down' (see --help)\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = run("Frame,combination,P\nK1,A,-100\n", c.args);
        EXPECT_EQ(r.status, kExitUsage) << c.args[0];
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(run("combination,n\nA,100\n").err,
              "valdrin-cli: the batch has no member column (member, mark, id, 构件, 构件编号, 编号 or 柱号; "
              "--member-column names another)\n");
}

TEST_F(MemberBatch, AMemberWhoseInputsDisagreeIsRefusedAndTheOthersAreDesigned)
{
    const CliResult r = run("构件,combination,d,concrete,n,m\n"
                            "KZ1,A,500,C30,3000,100\nKZ1,B,500.0,C30,3500,50\n"  // the same number
                            "KZ2,A,500,C30,3000,100\nKZ2,B,450,C30,3500,50\n"
                            "KZ3,A,500,C30,3000,100\nKZ1,C,500,C30,3000,100\n");
    EXPECT_EQ(r.status, kExitInvalid);
    const auto rows = records(r.out);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(cellOf(rows, 1, "outcome"), "found");
    EXPECT_EQ(cellOf(rows, 2, "outcome"), "invalid");
    EXPECT_EQ(cellOf(rows, 2, "field"), "d");
    EXPECT_EQ(cellOf(rows, 2, "message"), "member 'KZ2': column 'd' is '500' on line 4 but '450' on line 5");
    EXPECT_EQ(cellOf(rows, 3, "outcome"), "found");
    EXPECT_EQ(cellOf(rows, 4, "member"), "KZ1");
    EXPECT_EQ(cellOf(rows, 4, "message"),
              "member 'KZ1': its rows are not together (line 7 comes after another member's rows)");
    EXPECT_EQ(r.err, "valdrin-cli: batch line 4: member 'KZ2': column 'd' is '500' on line 4 but '450' on line 5\n"
                     "valdrin-cli: batch line 7: member 'KZ1': its rows are not together (line 7 comes after another "
                     "member's rows)\n"
                     "valdrin-cli: 4 members: 2 found, 2 invalid\n");
}

TEST_F(MemberBatch, ACombinationInTensionIsReportedBesideTheMembersWall)
{
    const std::string csv = "member,combination,n,m\nK1,A,3000,150\nK1,T,-200,40\nK1,Z,0,10\n";
    const CliResult alone = run("member,combination,n,m\nK1,A,3000,150\n");
    const CliResult r = run(csv, {"--json", "--combinations"});
    EXPECT_EQ(r.status, kExitFound);
    EXPECT_EQ(jsonValue(r.out, "thickness_mm"), cellOf(records(alone.out), 1, "thickness_mm"));
    EXPECT_EQ(jsonValue(r.out, "governing_combination"), "A");
    EXPECT_NE(r.out.find("\"outside_rules\":[\"T\",\"Z\"]"), std::string::npos);
    EXPECT_NE(r.out.find("{\"combination\":\"T\",\"line\":3,\"stations\":1,\"N\":-200,\"M\":40,\"outcome\":"
                         "\"outside rules\",\"message\":\"N = -200 kN: no axial compression, outside the rules\","
                         "\"governs\":false}"),
              std::string::npos);
    EXPECT_EQ(r.err, "valdrin-cli: batch line 3: member 'K1': combination 'T': N = -200 kN: no axial compression, "
                     "outside the rules\n"
                     "valdrin-cli: batch line 4: member 'K1': combination 'Z': N = 0 kN: no axial compression, "
                     "outside the rules\n"
                     "valdrin-cli: 1 member: 1 found\n");
}

TEST_F(MemberBatch, TheMemberReportListsEveryCombinationAndDrawsItsPoint)
{
    const std::string dir = testing::TempDir() + "valdrin_member_reports_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    const CliResult r = run("member,combination,station,n,m2,m3\n"
                            "KZ-7,COMB1,0,3000,150,0\nKZ-7,COMB1,4.5,2990,-90,0\n"
                            "KZ-7,COMB2,0,2200,0,310\nKZ-7,COMB2,4.5,2190,0,280\n",
                            {"--code", "gb50936-2014", "--report-dir", dir, "--report-format", "html",
                             "--combinations"});
    EXPECT_EQ(r.status, kExitFound) << r.err;
    const std::string html = readFile(dir + "/KZ-7.html");
    std::filesystem::remove_all(dir);
    for (const char* cell : {"<td>COMB1</td>", "<td>3000.0</td>", "<td>150.0</td>", "<td>-90.0</td>", "<td>2200.0</td>",
                             "<td>310.0</td>", "<td>280.0</td>"})
        EXPECT_NE(html.find(cell), std::string::npos) << cell;
    const auto rows = records(r.out);
    const std::string governing = cellOf(rows, 1, "governs") == "yes" ? "COMB1" : "COMB2";
    EXPECT_NE(html.find("<td>" + governing + " *</td>"), std::string::npos);
    // Each combination's point is ringed and labelled on the N–M chart.
    for (const char* label : {">COMB1</text>", ">COMB2</text>"})
        EXPECT_NE(html.find(label), std::string::npos) << label;
}

}  // namespace
