#include "csv_report.h"

namespace valdrin::cli {

namespace {
constexpr std::string_view kHeader =
    "line,outcome,display,field,position,message,resultsError,"
    "Nu,N0,theta,Ac,Aa,phil,phie,e0,rc,fa,fc,dt,rho,Wa\n";
constexpr std::string_view kNoResults = ",,,,,,,,,,,,,,";  // 14 empty columns
}  // namespace

void writeCsvField(OutputBuffer& out, std::string_view s)
{
    if (s.find_first_of(",\"\r\n") == std::string_view::npos) {
        out << s;
        return;
    }
    out << '"';
    for (char c : s) {
        if (c == '"')
            out << '"';
        out << c;
    }
    out << '"';
}

void writeCsvHeader(OutputBuffer& out) { out << kHeader; }

void writeCsvReport(OutputBuffer& out, const RunReport& report, int line)
{
    out << line << ',' << outcomeName(report.outcome) << ',';
    writeCsvField(out, report.display);
    out << ',';
    if (report.outcome == RunOutcome::Invalid)
        out << (report.field ? report.field : "") << ',' << report.position;
    else
        out << ',';
    out << ',';
    writeCsvField(out, report.outcome == RunOutcome::Error ? std::string_view(report.error)
                                                           : std::string_view(warningText(report.outcome)));
    out << ',';
    writeCsvField(out, report.resultsError);
    if (report.results) {
        for (const ResultLine& l : *report.results) {
            out << ',' << l.greek;
            writeCsvField(out, l.text);
        }
    } else {
        out << kNoResults;
    }
    out << '\n';
}

void writeCsvMalformed(OutputBuffer& out, int line, std::string_view message)
{
    out << line << ",malformed,,,,";
    writeCsvField(out, message);
    out << ',' << kNoResults << '\n';
}

}  // namespace valdrin::cli
