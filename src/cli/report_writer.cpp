#include "report_writer.h"

#include <cstdio>

#include "catalogues/catalogue_report.h"
#include "codes/cecs28_90/cecs28_90_rule_set.h"
#include "failure/failure.h"
#include "report/atomic_write.h"
#include "text/outside_text.h"

namespace valdrin::cli {

ReportWriter::ReportWriter() : header_(report::headerNow()) {}

ReportWriter::ReportWriter(report::ReportHeader header) : header_(std::move(header)) {}

std::optional<report::Report> ReportWriter::reportOfDefault(const codes::CodeDesign& design, const std::string& mark,
                                                            std::string& error, const std::string& project) const
{
    const RunReport& run = codes::Cecs2890RuleSet::runOf(design);
    if (run.outcome == RunOutcome::Refused) {
        error = "the run was not made";
        return std::nullopt;
    }
    if (run.outcome == RunOutcome::Invalid) {
        error = invalidReason(run);
        return std::nullopt;
    }
    return reportOf(codes::cecs2890Rules(), design, mark, project, error);
}

std::optional<report::Report> ReportWriter::reportOf(const codes::RuleSet& rules, const codes::CodeDesign& design,
                                                     const std::string& mark, const std::string& project,
                                                     std::string& error) const
{
    try {
        report::ReportHeader header = header_;
        header.memberMark = mark;
        header.project = project;
        return catalogues::reportOf(rules, design, header);
    } catch (const Failure& e) {
        error = e.what();
    }
    return std::nullopt;
}

FileOutcome ReportWriter::writeText(const std::string& bytes, const std::string& path, bool replace,
                                    std::string shownName)
{
    FileOutcome outcome;
    outcome.file = std::move(shownName);
    try {
        report::writeFileAtomically(path, bytes, replace);
        outcome.state = FileOutcome::State::Written;
    } catch (const Failure& e) {
        outcome.state = FileOutcome::State::NotWritten;
        outcome.error = e.what();
    }
    return outcome;
}

RenderedReport ReportWriter::render(const report::Report& report, report::ReportFormat format, const std::string& path)
{
    if (std::optional<std::string> text = report::textDocument(report, format))
        return {RenderedReport::State::Made, std::move(*text)};
    RenderedReport rendered{RenderedReport::State::Made, {}};
    std::string error;
    report::PdfMaker* maker = pdf_.maker(error);
    if (!maker || !maker->makePdf(report, rendered.text, error, rendered.textMapNotRepaired))
        return {RenderedReport::State::Failed,
                failureText(FailureKind::FileNotWritten, text::quotedValue(path, "", "") + ": " + error)};
    return rendered;
}

FileOutcome ReportWriter::publish(const RenderedReport& rendered, const std::string& path, bool replace,
                                  std::string shownName)
{
    if (rendered.textMapNotRepaired && !warnedOfTextMap_) {
        // The PDF is written all the same; a batch says so once, not for every report.
        warnedOfTextMap_ = true;
        std::fputs("valdrin-cli: the PDF's text map could not be repaired (a layout this program does not know); "
                   "copying text from the PDF may give wrong characters\n",
                   stderr);
    }
    switch (rendered.state) {
    case RenderedReport::State::Made:
        return writeText(rendered.text, path, replace, std::move(shownName));
    case RenderedReport::State::Failed:
        return {FileOutcome::State::NotWritten, std::move(shownName), rendered.text};
    case RenderedReport::State::NoReport:
        break;
    }
    return {FileOutcome::State::NoDesign, {}, rendered.text};
}

FileOutcome ReportWriter::write(const report::Report& report, report::ReportFormat format, const std::string& path,
                                bool replace, std::string shownName)
{
    return publish(render(report, format, path), path, replace, std::move(shownName));
}

}  // namespace valdrin::cli
