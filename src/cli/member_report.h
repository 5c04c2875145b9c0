#pragma once
// The calculation report of a member: its inputs, every combination with its forces,
// utilisation and governing check, the N–M envelope at the member's wall with every
// combination's point, and then the governing combination's full calculation as its
// code reports it.

#include <optional>
#include <string>

#include "codes/rule_set.h"
#include "member_output.h"
#include "report/report.h"
#include "report_writer.h"

namespace valdrin::cli {

// The report, or nothing with why in error (no combination designed, or the code's own
// reason).
std::optional<report::Report> memberReport(const codes::RuleSet& rules, const MemberResult& member,
                                           const ReportWriter& writer, const std::string& project,
                                           std::string& error);

}  // namespace valdrin::cli
