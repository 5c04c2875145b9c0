#pragma once
// Every failure of the program is a valdrin::Failure: a kind from the catalogue below
// and the exact text the user sees. The design core, the window, the mail client and
// the command line all throw it; the window's general error report, the command line's
// "error" outcome and the command line's closing error line are the places where it is
// shown.

#include <stdexcept>
#include <string>

namespace valdrin {

enum class FailureKind {
    // Checked extended arithmetic.
    DivisionByZero,    // a finite, non-zero value divided by zero
    InvalidOperation,  // 0/0, inf/inf, inf-inf, 0*inf, or the square root of a negative number
    Overflow,          // a finite operation leaving the extended range, or a store that does not fit a double

    // Field reading.
    CannotFocus,  // the keyboard focus sent to a field that is disabled or hidden

    // The mail client.
    NullRemoteAddress,     // the mail server's name has no address
    ConnectionFailed,      // the connection was refused, unreachable or timed out by the system
    ConnectionError,       // any other failure to connect; detail: "<number>:<description>"
    AlreadyConnected,      // connect while a connection is still open
    AuthenticationFailed,  // HELO refused
    IncompleteHeader,      // send without a sender or without a recipient
    NotConnected,          // send without a connection
    ConnectionClosed,      // the server dropped the connection while a reply was awaited
    ServerRefused,         // a refusing reply; detail: its last line as received, a NUL shown as U+2400
    MalformedReply,        // a reply line breaking the reply syntax; detail: that line, control bytes made visible
    ReplyTooLong,          // a reply, or one of its lines, longer than the client takes
    LookupTimedOut,        // the name lookup outlasted its bound; detail: the bound in seconds
    ConnectTimedOut,       // the connection outlasted its bound; detail: the bound in seconds
    ReplyTimedOut,         // a reply outlasted its bound; detail: the bound in seconds
    WriteTimedOut,         // the server took the data slower than the bound; detail: the bound in seconds
    CodePageMissing,       // the system cannot convert to and from GB2312

    // The calculation report.
    NoDesignToReport,  // the design record holds no finished thickness search (no trial, or mixed fields)
    InputRefused,      // a rule set cannot take an input; detail: which input and why, in the rule set's language
    FileNotWritten,    // a file could not be written; detail: "<path>: <the system's reason>"

    // The command line (valdrin-cli). Each of these ends the run.
    UsageError,            // a malformed command line; detail: what is wrong, e.g. "unknown option --x"
    BatchNotOpened,        // the batch file cannot be opened; detail: "'<name>': <the system's reason>"
    BatchNotRead,          // reading the batch file failed; detail: "'<name>': <the system's reason>"
    BatchNotDecoded,       // the batch file's bytes are not in its encoding; detail: the whole text,
                           // e.g. "KZ.csv: line 3 is not valid UTF-8"
    NoBatchHeader,         // the batch file holds no line but empty ones
    BatchHeaderMalformed,  // the header line is not a well-formed CSV record; detail: why
    BatchColumnTwice,      // two header cells set the same input; detail: the second cell, trimmed and quoted
    BatchMarkColumnMissing,  // no header cell has the name --mark-column gives; detail: that name, quoted
    BatchColumnMissing,    // a member batch lacks a column it needs; detail: which, e.g. "column 'P' that --map names for N"
    ReportFolderUnusable,  // --report-dir names no folder that can take files; detail: "'<folder>': <why>"
    OutputNotWritten,      // an output stream refused text (a full disk, a closed descriptor);
                           // detail: the system's reason

    // A case the program's own logic rules out; detail: what happened.
    InternalError,
};

class Failure : public std::runtime_error {
public:
    // The kind's text, completed by detail where the kind says what detail is.
    explicit Failure(FailureKind kind, const std::string& detail = {});

    FailureKind kind() const { return kind_; }

private:
    FailureKind kind_;
};

// The text of a failure of this kind with this detail.
std::string failureText(FailureKind kind, const std::string& detail = {});

// The text the general error report shows for a failure's message: a full stop is
// appended when the last byte sorts after "." (so texts ending in "!", "." or a
// line break are left alone).
std::string errorReportText(const std::string& message);

}  // namespace valdrin
