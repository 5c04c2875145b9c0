// Every substituted line of a report gives its printed result when worked by hand: the
// line is read back as arithmetic by the tests' own evaluator and the value, rounded to
// the result's decimals, must be the printed result.

#include <gtest/gtest.h>

#include <string>

#include "codes/cecs28_90/report/build_report.h"
#include "support/design_record.h"
#include "support/hand_calculation.h"
#include "support/report_sections.h"

namespace valdrin::report {
namespace {

using testing_support::ColumnInputs;
using testing_support::designRecord;

struct ReportCase {
    const char* name;
    ColumnInputs in;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class SubstitutedLines : public testing::TestWithParam<ReportCase> {};

TEST_P(SubstitutedLines, GiveTheirPrintedResultsByHand)
{
    const Report report = buildReport(designRecord(GetParam().in), headerNow());
    int checked = 0;
    for (const Section& section : report.sections)
        for (const auto& steps : testing_support::stepListsOf(section))
            for (const CalculationStep& step : steps) {
                if (!step.substituted.starts_with("= ") || !step.result.starts_with("= "))
                    continue;
                EXPECT_TRUE(testing_support::givesPrintedResult(step.substituted, step.result)) << step.quantity;
                ++checked;
            }
    EXPECT_GE(checked, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SubstitutedLines,
    testing::Values(ReportCase{"InitialInputs", {}},
                    ReportCase{"GroupDrop", {.d = "600", .Le = "6", .N = "10200", .M = "300"}},
                    ReportCase{"Steel16Mn", {.d = "550", .Le = "4.5", .N = "7500", .M = "750", .steel = 1}},
                    ReportCase{"FarEccentricity", {.N = "3000", .M = "4000"}},
                    ReportCase{"NegativeMoment", {.d = "300", .Le = "3.3", .N = "900", .M = "-50"}},
                    ReportCase{"ShortColumn", {.Le = "1.9"}},
                    ReportCase{"CustomStrengths", {.fc = "20.0", .fa = "233.5", .concrete = 7, .steel = 3}},
                    ReportCase{"OddInputs", {.d = "457.3", .Le = "5.137", .N = "4321.9", .M = "654.3", .steel = 2}},
                    ReportCase{"Insufficient", {.d = "100", .Le = "4", .N = "500", .M = "10"}},
                    ReportCase{"LargeTube", {.d = "1200", .Le = "12", .N = "30000", .M = "3000"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace valdrin::report
