// The failure catalogue: every kind's text exactly as the user reads it, and the full
// stop of the general error report.

#include <gtest/gtest.h>

#include "failure/failure.h"

namespace valdrin {
namespace {

struct TextCase {
    const char* name;
    FailureKind kind;
    const char* detail;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class FailureTexts : public testing::TestWithParam<TextCase> {};

TEST_P(FailureTexts, CarryKindAndExactText)
{
    const TextCase& c = GetParam();
    const Failure failure(c.kind, c.detail);
    EXPECT_EQ(failure.kind(), c.kind);
    EXPECT_STREQ(failure.what(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, FailureTexts,
    testing::Values(
        TextCase{"DivisionByZero", FailureKind::DivisionByZero, "", "Floating point division by zero"},
        TextCase{"InvalidOperation", FailureKind::InvalidOperation, "", "Invalid floating point operation"},
        TextCase{"Overflow", FailureKind::Overflow, "", "Floating point overflow"},
        TextCase{"CannotFocus", FailureKind::CannotFocus, "", "Cannot focus a disabled or invisible window"},
        TextCase{"NullRemoteAddress", FailureKind::NullRemoteAddress, "", "Null Remote Address"},
        TextCase{"ConnectionFailed", FailureKind::ConnectionFailed, "", "Connection Failed"},
        TextCase{"ConnectionError", FailureKind::ConnectionError, "7:Proxy refused", "7:Proxy refused"},
        TextCase{"AlreadyConnected", FailureKind::AlreadyConnected, "", "Already connected"},
        TextCase{"AuthenticationFailed", FailureKind::AuthenticationFailed, "", "Authentication failed"},
        TextCase{"IncompleteHeader", FailureKind::IncompleteHeader, "", "Incomplete Header"},
        TextCase{"NotConnected", FailureKind::NotConnected, "", "Not Connected"},
        TextCase{"ConnectionClosed", FailureKind::ConnectionClosed, "", "Connection closed by the mail server"},
        TextCase{"ServerRefused", FailureKind::ServerRefused, "451 try later\r\n", "451 try later\r\n"},
        TextCase{"MalformedReply", FailureKind::MalformedReply, "2500 ok",
                 "The mail server sent a malformed reply: \"2500 ok\""},
        TextCase{"ReplyTooLong", FailureKind::ReplyTooLong, "", "The mail server's reply is too long"},
        TextCase{"LookupTimedOut", FailureKind::LookupTimedOut, "30",
                 "Timed out after 30 s waiting for the address of the mail server"},
        TextCase{"ConnectTimedOut", FailureKind::ConnectTimedOut, "30",
                 "Timed out after 30 s waiting for the connection to the mail server"},
        TextCase{"ReplyTimedOut", FailureKind::ReplyTimedOut, "0.25",
                 "Timed out after 0.25 s waiting for the reply of the mail server"},
        TextCase{"WriteTimedOut", FailureKind::WriteTimedOut, "30",
                 "Timed out after 30 s waiting for the mail server to take the data"},
        TextCase{"CodePageMissing", FailureKind::CodePageMissing, "", "GB2312 conversion is not available"},
        TextCase{"NoDesignToReport", FailureKind::NoDesignToReport, "", "No finished calculation to report"},
        TextCase{"InputRefused", FailureKind::InputRefused, "N 须满足 N > 0", "N 须满足 N > 0"},
        TextCase{"FileNotWritten", FailureKind::FileNotWritten, "/tmp/x/report.pdf: No such file or directory",
                 "Cannot write /tmp/x/report.pdf: No such file or directory"},
        TextCase{"UsageError", FailureKind::UsageError, "unknown option --x", "unknown option --x (see --help)"},
        TextCase{"BatchNotOpened", FailureKind::BatchNotOpened, "'KZ.csv': No such file or directory",
                 "cannot open batch file 'KZ.csv': No such file or directory"},
        TextCase{"BatchNotRead", FailureKind::BatchNotRead, "'/': Is a directory",
                 "cannot read batch file '/': Is a directory"},
        TextCase{"BatchNotDecoded", FailureKind::BatchNotDecoded, "KZ.csv: line 3 is not valid UTF-8",
                 "KZ.csv: line 3 is not valid UTF-8"},
        TextCase{"NoBatchHeader", FailureKind::NoBatchHeader, "", "the batch file has no header line"},
        TextCase{"BatchHeaderMalformed", FailureKind::BatchHeaderMalformed, "a quoted field is not closed",
                 "batch header: a quoted field is not closed"},
        TextCase{"BatchColumnTwice", FailureKind::BatchColumnTwice, "'D'", "batch column 'D' appears twice"},
        TextCase{"BatchMarkColumnMissing", FailureKind::BatchMarkColumnMissing, "'位置'",
                 "--mark-column: the batch has no column '位置'"},
        TextCase{"BatchColumnMissing", FailureKind::BatchColumnMissing, "column 'P' that the mapping names for n",
                 "the batch has no column 'P' that the mapping names for n"},
        TextCase{"ReportFolderUnusable", FailureKind::ReportFolderUnusable, "'out': not a folder",
                 "report folder 'out': not a folder"},
        TextCase{"OutputNotWritten", FailureKind::OutputNotWritten, "No space left on device",
                 "cannot write output: No space left on device"},
        TextCase{"InternalError", FailureKind::InternalError, "no such field", "Internal error: no such field"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(ErrorReportText, AppendsAFullStopOnlyAfterBytesSortingAfterIt)
{
    EXPECT_EQ(errorReportText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(errorReportText("Incomplete Header"), "Incomplete Header.");
    EXPECT_EQ(errorReportText("Connection 10050"), "Connection 10050.");
    EXPECT_EQ(errorReportText("a/"), "a/.");
    EXPECT_EQ(errorReportText("\xe5\x80\xbc"), "\xe5\x80\xbc.");
    EXPECT_EQ(errorReportText("Done!"), "Done!");
    EXPECT_EQ(errorReportText("Done."), "Done.");
    EXPECT_EQ(errorReportText("550 refused\r\n"), "550 refused\r\n");
    EXPECT_EQ(errorReportText(""), "");
}

}  // namespace
}  // namespace valdrin
