#pragma once
// The capacity curve of a search under the 1990 rules: every point is a trial the design
// core evaluates on a copy of the record, exactly as the search did.

#include <cstdint>
#include <optional>

#include "codes/cecs28_90/rules/design_state.h"
#include "codes/cecs28_90/rules/search_end.h"
#include "codes/cecs28_90/rules/search_evidence.h"
#include "report/capacity_curve.h"

namespace valdrin::report {

// Up to this many trials an insufficient section's largest capacity is found among all
// of them; beyond, among the plotted ones.
inline constexpr std::int32_t kFullScanLimit = kScannedTrials;

// The curve of the record's search: for a thickness T found, from 1 up to 2T (at least
// 10 mm) but never to an inner radius of zero; for an insufficient section, every trial
// of the search. An arithmetic failure of a trial beyond T ends the curve before it,
// with a note.
CapacityCurve traceCapacityCurve(const DesignState& record, const SearchOutcome& outcome);
// The same with an insufficient section's strongest trial already found by the caller
// (strongestTrial over every trial of the search), so that it is not sought twice.
CapacityCurve traceCapacityCurve(const DesignState& record, const SearchOutcome& outcome,
                                 std::optional<std::int32_t> strongest);

}  // namespace valdrin::report
