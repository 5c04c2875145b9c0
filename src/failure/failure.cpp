#include "failure.h"

namespace valdrin {

namespace {

std::string timedOut(const std::string& seconds, const char* waitingFor)
{
    return "Timed out after " + seconds + " s waiting for " + waitingFor;
}

}  // namespace

std::string failureText(FailureKind kind, const std::string& detail)
{
    switch (kind) {
    case FailureKind::DivisionByZero: return "Floating point division by zero";
    case FailureKind::InvalidOperation: return "Invalid floating point operation";
    case FailureKind::Overflow: return "Floating point overflow";
    case FailureKind::CannotFocus: return "Cannot focus a disabled or invisible window";
    case FailureKind::NullRemoteAddress: return "Null Remote Address";
    case FailureKind::ConnectionFailed: return "Connection Failed";
    case FailureKind::ConnectionError: return detail;
    case FailureKind::AlreadyConnected: return "Already connected";
    case FailureKind::AuthenticationFailed: return "Authentication failed";
    case FailureKind::IncompleteHeader: return "Incomplete Header";
    case FailureKind::NotConnected: return "Not Connected";
    case FailureKind::ConnectionClosed: return "Connection closed by the mail server";
    case FailureKind::ServerRefused: return detail;
    case FailureKind::MalformedReply: return "The mail server sent a malformed reply: \"" + detail + "\"";
    case FailureKind::ReplyTooLong: return "The mail server's reply is too long";
    case FailureKind::LookupTimedOut: return timedOut(detail, "the address of the mail server");
    case FailureKind::ConnectTimedOut: return timedOut(detail, "the connection to the mail server");
    case FailureKind::ReplyTimedOut: return timedOut(detail, "the reply of the mail server");
    case FailureKind::WriteTimedOut: return timedOut(detail, "the mail server to take the data");
    case FailureKind::CodePageMissing: return "GB2312 conversion is not available";
    case FailureKind::NoDesignToReport: return "No finished calculation to report";
    case FailureKind::InputRefused: return detail;
    case FailureKind::FileNotWritten: return "Cannot write " + detail;
    case FailureKind::UsageError: return detail + " (see --help)";
    case FailureKind::BatchNotOpened: return "cannot open batch file " + detail;
    case FailureKind::BatchNotRead: return "cannot read batch file " + detail;
    case FailureKind::BatchNotDecoded: return detail;
    case FailureKind::NoBatchHeader: return "the batch file has no header line";
    case FailureKind::BatchHeaderMalformed: return "batch header: " + detail;
    case FailureKind::BatchColumnTwice: return "batch column " + detail + " appears twice";
    case FailureKind::BatchMarkColumnMissing: return "--mark-column: the batch has no column " + detail;
    case FailureKind::BatchColumnMissing: return "the batch has no " + detail;
    case FailureKind::ReportFolderUnusable: return "report folder " + detail;
    case FailureKind::OutputNotWritten: return "cannot write output: " + detail;
    case FailureKind::InternalError: return "Internal error: " + detail;
    }
    return "Internal error: unknown failure";
}

Failure::Failure(FailureKind kind, const std::string& detail)
    : std::runtime_error(failureText(kind, detail)), kind_(kind)
{
}

std::string errorReportText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

}  // namespace valdrin
