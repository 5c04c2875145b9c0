#pragma once
// A designed member as a member batch writes it.
//
// CSV, one record per member:
//   member, combinations, governing_combination, thickness_mm, utilisation, line, code,
//   outcome, field, message, governing, conditions, outside_rules, one column per figure
//   of the governing combination at the member's wall (as a batch run by codes names
//   them) [, report, reportError]
// With --combinations, one record per combination instead:
//   member, combination, line, stations, N, M, M1 (in the code's units), code, thickness_mm,
//   outcome, utilisation, governing, message, governs [, report, reportError]
// JSON: one object per member with the same keys as the member record (figures,
// conditions and outside_rules as in a code's own object), and with --combinations a
// "combination_results" array of objects keyed like the combination record.

#include <string>
#include <utility>
#include <vector>

#include "codes/rule_set.h"
#include "member_design.h"
#include "output_buffer.h"
#include "report_writer.h"

namespace valdrin::cli {

struct MemberResult {
    std::string mark;
    int line = 0;  // the line of its first row
    const codes::RuleSet* rules = nullptr;
    std::string code;  // the rule set's id, or the text of a code that names none
    std::vector<CombinationLoad> loads;
    MemberDesign design;
    // A member refused before it is designed: the column (or input) and why.
    std::string field;
    std::string message;
    FileOutcome report;

    bool refused() const { return !message.empty() && loads.empty(); }
    // "found", "ok", ..., "invalid" for a refused member, "no compression" for one none
    // of whose combinations compresses the column.
    std::string outcomeName() const;
    // The names of the combinations without axial compression, which the rules do not
    // cover.
    std::vector<std::string> outsideRules() const;
};

inline constexpr std::string_view kNoCompression = "no compression";
inline constexpr std::string_view kOutsideRules = "outside rules";

// The member's cells up to outside_rules, and its figures as (column, text).
std::vector<std::string> memberCells(const MemberResult& member);
std::vector<std::pair<std::string, std::string>> memberFigures(const MemberResult& member);

constexpr std::string_view kMemberColumns[] = {"member",  "combinations", "governing_combination", "thickness_mm",
                                               "utilisation", "line", "code", "outcome", "field", "message",
                                               "governing", "conditions", "outside_rules"};
constexpr std::string_view kCombinationColumns[] = {"member", "combination", "line", "stations", "N", "M",
                                                    "M1", "code", "thickness_mm", "outcome", "utilisation",
                                                    "governing", "message", "governs"};

// The combination records of a member (--combinations), each ending in its report cells
// when withReports.
void writeCombinationRows(OutputBuffer& out, const MemberResult& member, bool withReports);

// The member's JSON object on one line.
void writeMemberJson(OutputBuffer& out, const MemberResult& member, bool combinations, const FileOutcome* report);

// What a combination outside the rules says: "N = -120 kN: no axial compression, outside
// the rules".
std::string outsideRulesText(const CombinationLoad& load);

}  // namespace valdrin::cli
