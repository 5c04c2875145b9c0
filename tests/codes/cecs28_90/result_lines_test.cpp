#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes/cecs28_90/rules/result_lines.h"
#include "failure/failure.h"
#include "kernel/extended.h"

using namespace valdrin;

namespace {

std::vector<std::string> texts(const DesignState& s)
{
    std::vector<std::string> out;
    for (const auto& line : resultLines(s))
        out.push_back(withGreek(line));
    return out;
}

std::string failureOf(const DesignState& s)
{
    try {
        resultLines(s);
    } catch (const Failure& f) {
        return f.what();
    }
    return "";
}

// The record the initial inputs leave, built from its defining values.
DesignState derivedOnlyState()
{
    const Ext pi = 3.14159265358979323846264338327950288L;
    DesignState s;
    s.d = 500;
    s.t = 44;
    s.Le = 4500;
    store(s.Aa, ((Ext(500.0) - Ext(44)) * pi) * Ext(44));
    store(s.Ac, (pi * Ext(206.0)) * Ext(206.0));
    return s;
}

TEST(ResultLines, DerivedLinesDependOnTheRecordAlone)
{
    const auto lines = texts(derivedOnlyState());
    EXPECT_EQ(lines[11], "d/t=11.4");
    EXPECT_EQ(lines[12], "含钢率:32.1024%");
    EXPECT_EQ(lines[13], "钢管重:2.2266t");
}

TEST(ResultLines, LabelsAndLettersInFillOrder)
{
    const auto lines = resultLines(derivedOnlyState());
    const char* labels[] = {"NuStr", "N0Str", "thetaStr", "AcStr", "AaStr", "philStr", "phieStr",
                            "e0Str", "rcStr", "faStr", "fcStr", "dtStr", "rhoStr", "WaStr"};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_STREQ(lines[i].label, labels[i]);
    EXPECT_EQ(lines[2].text, "=0.0000");
    EXPECT_EQ(withGreek(lines[5]), "φl=0.0000");
    EXPECT_EQ(withGreek(lines[7]), "eo=0.0mm");
}

TEST(ResultLines, NumberIsThePrintedFigureOfTheLine)
{
    DesignState s = derivedOnlyState();
    s.Nu = 5013.2;
    s.theta = -0.25;
    const auto lines = resultLines(s);
    EXPECT_EQ(lines[0].number, "5013.2");
    EXPECT_EQ(lines[2].number, "-0.2500");
    EXPECT_EQ(lines[11].number, "11.4");
    EXPECT_EQ(lines[12].number, "32.1024");
    for (const auto& line : lines)
        EXPECT_NE(line.text.find(line.number), std::string::npos) << line.label;
}

TEST(ResultLines, FailuresFollowTheFillingOrder)
{
    DesignState s;
    EXPECT_EQ(failureOf(s), failureText(FailureKind::InvalidOperation));  // 0 / 0 before any calculation
    s.d = 500;
    EXPECT_EQ(failureOf(s), failureText(FailureKind::DivisionByZero));    // d / 0
    s.t = 1;
    EXPECT_EQ(failureOf(s), failureText(FailureKind::InvalidOperation));  // steel ratio 0 / 0
    s.Aa = 1;
    EXPECT_EQ(failureOf(s), "");
}

TEST(ResultLines, NegativeAndInfiniteValuesPrintByTheRule)
{
    DesignState s = derivedOnlyState();
    s.Nu = -0.0;
    s.N0 = HUGE_VAL;
    s.rc = -0.04;
    s.Le = HUGE_VAL;
    const auto lines = texts(s);
    EXPECT_EQ(lines[0], "Nu=-0.0kN");
    EXPECT_EQ(lines[1], "No=+InfkN");
    EXPECT_EQ(lines[8], "rc=-0.0mm");
    EXPECT_EQ(lines[13], "钢管重:+Inft");
}

}  // namespace

namespace {

// The number of a line is its printed number alone: the prefix before it and the unit
// after it are the line's fixed texts, for ordinary, signed, infinite and huge values.
TEST(ResultLines, NumberIsTheLineWithoutPrefixAndUnit)
{
    DesignState s = derivedOnlyState();
    s.Nu = -0.0;
    s.N0 = HUGE_VAL;
    s.theta = 0x1p121;  // the exponent form
    s.phie = 0.35763888;
    const std::pair<const char*, const char*> parts[] = {
        {"Nu=", "kN"}, {"No=", "kN"},  {"=", ""},     {"Ac=", "mm2"},   {"Aa=", "mm2"},   {"l=", ""},      {"e=", ""},
        {"eo=", "mm"}, {"rc=", "mm"},  {"fa=", "N/mm2"}, {"fc=", "N/mm2"}, {"d/t=", ""}, {"含钢率:", "%"}, {"钢管重:", "t"}};
    const auto lines = resultLines(s);
    const char* expected[] = {"-0.0",   "+Inf",   " 2.7E+0036", "133316.6", "63032.9", "0.0000", "0.3576",
                              "0.0",    "0.0",    "0.0",        "0.0",      "11.4",    "32.1024", "2.2266"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].number, expected[i]) << lines[i].label;
        EXPECT_EQ(lines[i].text, parts[i].first + lines[i].number + parts[i].second);
    }
}

}  // namespace
