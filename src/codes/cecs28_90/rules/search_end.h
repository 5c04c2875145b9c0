#pragma once
// How the search that left a design record ended, read back from the record.

#include <cstdint>

#include "design_state.h"

namespace valdrin {

struct SearchOutcome {
    bool found = false;           // record.t is the thickness found
    std::int32_t lastTrial = 0;   // the largest thickness the search evaluated (0: none)
};

// Replays the record's last pass on a copy with the design core and compares:
//  - rc <= 0: the radius ran out, the section is insufficient; the last trial is t - 1;
//  - otherwise the pass at t must give the record's trial again (a calculation that an
//    arithmetic failure ended fails again here, with that failure): found when
//    Nu >= N, insufficient at the largest thickness the integer holds.
// A record that is not the end of a search (no trial yet, or fields that do not belong
// together) throws the failure NoDesignToReport. The record itself is never changed.
SearchOutcome searchOutcome(const DesignState& record);

// The record with the pass at thickness t replayed on it (a copy).
DesignState trialAt(const DesignState& record, std::int32_t t);

}  // namespace valdrin
