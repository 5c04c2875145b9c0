#include "text_report.h"

#include "codes/cecs28_90/rules/texts.h"

namespace valdrin::cli {

void writeOutcomeLine(OutputBuffer& out, const RunReport& report)
{
    switch (report.outcome) {
    case RunOutcome::Found:
        out << "钢管厚度:" << report.display;
        break;
    case RunOutcome::Insufficient:
        out << text::kInsufficientCaption << ':' << warningText(report.outcome);
        break;
    case RunOutcome::Invalid:
        out << text::kDataErrorCaption << ':' << warningOf(report) << " ("
            << (report.field ? report.field : "") << ", position " << report.position << ')';
        break;
    case RunOutcome::Error:
        out << text::kApplicationTitle << ':' << report.error;
        break;
    case RunOutcome::Enough:
    case RunOutcome::NotEnough:
        out << "t=" << report.checkedT << "mm: Nu=" << (report.results ? report.results->front().number : std::string())
            << "kN, N/Nu=" << report.ratio << ": " << outcomeName(report.outcome);
        break;
    case RunOutcome::BeyondRadius:
    case RunOutcome::Refused:
        out << outcomeName(report.outcome) << ": " << report.message;
        break;
    }
}

void writeTextReport(OutputBuffer& out, const RunReport& report)
{
    writeOutcomeLine(out, report);
    out << '\n';
    if (report.outcome == RunOutcome::Refused)
        return;
    if (report.results) {
        for (const ResultLine& line : *report.results)
            out << line.greek << line.text << '\n';
    } else {
        out << "计算结果:" << report.resultsError << '\n';
    }
}

}  // namespace valdrin::cli
