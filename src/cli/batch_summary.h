#pragma once
// The closing line of a batch on standard error: how many rows ended in each outcome,
// e.g. "valdrin-cli: 120 rows: 117 found, 2 insufficient, 1 malformed".

#include <string>
#include <utility>
#include <vector>

#include "codes/rule_set.h"
#include "codes/cecs28_90/window_run.h"
#include "output_buffer.h"

namespace valdrin::cli {

class BatchSummary {
public:
    BatchSummary();
    void count(RunOutcome outcome);
    void count(codes::CodeOutcome outcome);
    void countMalformed() { ++malformed_; }
    // The outcomes counted are of members, not rows (a member batch); malformed rows are
    // still rows.
    void countMembers() { members_ = true; }
    // An outcome by its name: "missing", a code of --compare not designed.
    void countNamed(std::string_view name);
    // Outcomes in their declared order (those of the default rules, then "beyond
    // range"), malformed last; outcomes no row had are left out.
    void write(OutputBuffer& errors) const;

private:
    std::vector<std::pair<std::string, long>> counts_;
    long malformed_ = 0;
    bool members_ = false;
};

}  // namespace valdrin::cli
