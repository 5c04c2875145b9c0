#pragma once
// The closing line of a batch on standard error: how many rows ended in each outcome,
// e.g. "valdrin-cli: 120 rows: 117 found, 2 insufficient, 1 malformed".

#include <array>

#include "column_run.h"
#include "output_buffer.h"

namespace valdrin::cli {

class BatchSummary {
public:
    void count(RunOutcome outcome) { ++counts_[static_cast<std::size_t>(outcome)]; }
    void countMalformed() { ++malformed_; }
    // Outcomes in their declared order, malformed last; outcomes no row had are left out.
    void write(OutputBuffer& errors) const;

private:
    static constexpr std::size_t kOutcomes = static_cast<std::size_t>(RunOutcome::Refused) + 1;
    std::array<long, kOutcomes> counts_{};
    long malformed_ = 0;
};

}  // namespace valdrin::cli
