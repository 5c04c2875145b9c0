#include "search_end.h"

#include <limits>

#include "calculation.h"
#include "failure/failure.h"

namespace valdrin {

namespace {

bool sameTrial(const DesignState& a, const DesignState& b)
{
    return a.fa == b.fa && a.phie == b.phie && a.Aa == b.Aa && a.Ac == b.Ac && a.theta == b.theta &&
           a.N0 == b.N0 && a.Nu == b.Nu;
}

[[noreturn]] void notASearchEnd() { throw Failure(FailureKind::NoDesignToReport); }

}  // namespace

DesignState trialAt(const DesignState& record, std::int32_t t)
{
    DesignState copy = record;
    evaluateTrial(copy, t);
    return copy;
}

SearchOutcome searchOutcome(const DesignState& record)
{
    if (record.t < 1)
        notASearchEnd();
    if (!(record.rc > 0.0)) {
        // The pass at t found no inner radius. The trial fields belong to t - 1, when
        // there was such a trial.
        DesignState end = record;
        if (evaluateTrial(end, record.t) || end.rc != record.rc)
            notASearchEnd();
        const std::int32_t last = record.t - 1;
        if (last >= 1 && !sameTrial(trialAt(record, last), record))
            notASearchEnd();
        return {false, last};
    }
    const DesignState replay = trialAt(record, record.t);
    if (replay != record)
        notASearchEnd();
    if (record.Nu >= record.N)
        return {true, record.t};
    if (record.t == std::numeric_limits<std::int32_t>::max())
        return {false, record.t};
    notASearchEnd();
}

}  // namespace valdrin
