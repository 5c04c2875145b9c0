#include "report_writer.h"

#include <ctime>

#include "failure/failure.h"
#include "report/atomic_write.h"
#include "report/chart_layout.h"
#include "report/html_report.h"
#include "report/svg_chart.h"
#include "version/version.h"

namespace valdrin::cli {

namespace {

report::GenerationTime now()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

}  // namespace

ReportWriter::ReportWriter() : header_{std::string("Valdrin ") + kVersion, now(), {}} {}

std::optional<report::Report> ReportWriter::reportOf(const RunReport& run, const std::string& mark,
                                                     std::string& error) const
{
    if (run.outcome == RunOutcome::Refused) {
        error = "the run was not made";
        return std::nullopt;
    }
    try {
        report::ReportHeader header = header_;
        header.memberMark = mark;
        return report::buildReport(run.state, header);
    } catch (const Failure& e) {
        error = e.what();
    }
    return std::nullopt;
}

FileOutcome ReportWriter::write(const report::Report& report, report::ReportFormat format, const std::string& path, bool replace,
                                std::string shownName)
{
    FileOutcome outcome;
    outcome.file = std::move(shownName);
    try {
        std::string bytes;
        switch (format) {
        case report::ReportFormat::Pdf: {
            std::string error;
            report::PdfMaker* maker = pdf_.maker(error);
            if (!maker || !maker->makePdf(report, bytes, error))
                throw Failure(FailureKind::FileNotWritten, path + ": " + error);
            break;
        }
        case report::ReportFormat::Html: bytes = report::reportHtml(report); break;
        case report::ReportFormat::CurveSvg: bytes = report::chartSvgDocument(report::layoutChart(report.curve)); break;
        }
        report::writeFileAtomically(path, bytes, replace);
        outcome.state = FileOutcome::State::Written;
    } catch (const Failure& e) {
        outcome.state = FileOutcome::State::NotWritten;
        outcome.error = e.what();
    }
    return outcome;
}

}  // namespace valdrin::cli
