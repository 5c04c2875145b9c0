#include "exit_status.h"

#include "codes/rule_set.h"
#include "codes/cecs28_90/window_run.h"

namespace valdrin::cli {

int exitStatus(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::Found: return kExitFound;
    case RunOutcome::Insufficient: return kExitInsufficient;
    case RunOutcome::Invalid: return kExitInvalid;
    case RunOutcome::Error: return kExitError;
    case RunOutcome::Enough: return kExitFound;
    case RunOutcome::NotEnough: return kExitInsufficient;
    case RunOutcome::BeyondRadius: return kExitUsage;
    case RunOutcome::Refused: return kExitUsage;
    }
    return kExitError;
}

int exitStatus(codes::CodeOutcome outcome)
{
    using codes::CodeOutcome;
    switch (outcome) {
    case CodeOutcome::Found: return kExitFound;
    case CodeOutcome::Insufficient: return kExitInsufficient;
    case CodeOutcome::Invalid: return kExitInvalid;
    case CodeOutcome::Error: return kExitError;
    case CodeOutcome::Enough: return kExitFound;
    case CodeOutcome::NotEnough: return kExitInsufficient;
    case CodeOutcome::BeyondRange: return kExitUsage;
    }
    return kExitError;
}

int exitStatus(FailureKind kind)
{
    switch (kind) {
    case FailureKind::UsageError:
    case FailureKind::BatchNotOpened:
    case FailureKind::BatchNotRead:
    case FailureKind::BatchNotDecoded:
    case FailureKind::NoBatchHeader:
    case FailureKind::BatchHeaderMalformed:
    case FailureKind::BatchColumnTwice:
    case FailureKind::BatchMarkColumnMissing:
    case FailureKind::BatchColumnMissing:
        return kExitUsage;
    case FailureKind::InputRefused:
        return kExitInvalid;
    case FailureKind::ReportFolderUnusable:
    case FailureKind::FileNotWritten:
        return kExitReportFailure;
    case FailureKind::OutputNotWritten:
        return kExitWriteFailure;
    default:
        return kExitError;
    }
}

}  // namespace valdrin::cli
