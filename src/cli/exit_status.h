#pragma once
// Exit statuses of valdrin-cli, one per outcome of a run. A batch ends with the highest
// status among its rows.

namespace valdrin::cli {

inline constexpr int kExitFound = 0;
inline constexpr int kExitInsufficient = 1;
inline constexpr int kExitInvalid = 2;
inline constexpr int kExitError = 3;
// A malformed command line, an unreadable batch file, a bad batch header, or a batch
// row that is not a well-formed CSV record.
inline constexpr int kExitUsage = 64;
// A report or chart file could not be written (EX_CANTCREAT of sysexits.h).
inline constexpr int kExitReportFailure = 73;
// Standard output refused the text: a full disk, a closed descriptor (EX_IOERR of
// sysexits.h). The run stops at the first refused write.
inline constexpr int kExitWriteFailure = 74;

}  // namespace valdrin::cli
