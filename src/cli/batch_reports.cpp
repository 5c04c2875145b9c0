#include "batch_reports.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "catalogues/section_search.h"
#include "failure/failure.h"
#include "letter_case.h"
#include "report_names.h"
#include "text/outside_text.h"

namespace valdrin::cli {

namespace {

// The column that names a row's report: the one --mark-column names, else the first
// of the usual member-mark headers, English or Chinese, in this order. Letters compare
// in any case. Throws BatchMarkColumnMissing when the named column is not there.
std::optional<std::size_t> markColumn(const CsvRecord& header, const std::optional<std::string>& named)
{
    auto find = [&header](std::string_view name) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < header.count; ++i)
            if (sameLetters(trimmedCell(header[i]), name))
                return i;
        return std::nullopt;
    };
    if (named) {
        if (const auto column = find(*named))
            return column;
        throw Failure(FailureKind::BatchMarkColumnMissing, text::quotedValue(*named));
    }
    for (std::string_view name : {"mark", "id", "构件", "构件编号", "编号", "柱号"})
        if (const auto column = find(name))
            return column;
    return std::nullopt;
}

// The column that names a row's project (工程名称): "project" (any letter case).
std::optional<std::size_t> projectColumn(const CsvRecord& header)
{
    for (std::size_t i = 0; i < header.count; ++i)
        if (sameLetters(trimmedCell(header[i]), "project"))
            return i;
    return std::nullopt;
}

// Throws when the folder cannot take reports: the system's reason, or "not a folder".
void checkReportFolder(const std::string& folder)
{
    struct stat info{};
    if (::stat(folder.c_str(), &info) != 0)
        throw Failure(FailureKind::ReportFolderUnusable, text::quotedValue(folder) + ": " + std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        throw Failure(FailureKind::ReportFolderUnusable, text::quotedValue(folder) + ": not a folder");
}

}  // namespace

BatchReports::BatchReports(const Options& options, const CsvRecord& header, ReportSharing sharing)
    : folder_(*options.reportDir), suffix_(options.htmlReports ? ".html" : ".pdf"),
      format_(options.htmlReports ? report::ReportFormat::Html : report::ReportFormat::Pdf), title_(options.title.value_or("")),
      project_(options.project.value_or("")), markColumn_(markColumn(header, options.markColumn)),
      projectColumn_(projectColumn(header)), sharing_(sharing),
      writer_(sharing.turn ? sharing.turn->header : report::headerNow())
{
    checkReportFolder(folder_);
}

std::string BatchReports::markOf(const CsvRecord& row) const
{
    return markColumn_ ? std::string(trimmedCell(row[*markColumn_])) : std::string();
}

std::string BatchReports::projectOf(const CsvRecord& row) const
{
    const std::string_view project = projectColumn_ ? trimmedCell(row[*projectColumn_]) : std::string_view();
    return project.empty() ? project_ : std::string(project);
}

RenderedReport BatchReports::rendered(const Build& build, const std::string& path)
{
    std::string why;
    const std::optional<report::Report> built = build(why);
    if (!built)
        return {RenderedReport::State::NoReport, why};
    return writer_.render(*built, format_, path);
}

FileOutcome BatchReports::deliver(const std::string& mark, int line, const Build& build)
{
    const std::size_t request = requests_++;
    // A worker names only the files of its own turns.
    if (sharing_.turn && !sharing_.turn->owns(request))
        return {};
    const std::string name = reportFileStem(mark, line) + suffix_;
    const std::string path = folder_ + "/" + name;
    if (sharing_.turn) {
        sendReport(sharing_.turn->reportsFd, rendered(build, path));
        return {};
    }
    std::optional<RenderedReport> made;
    if (sharing_.workers)
        made = sharing_.workers->next(writer_.header());
    if (!made)
        made = rendered(build, path);
    return writer_.publish(*made, path, false, name);
}

FileOutcome BatchReports::writeDefault(const CsvRecord& row, const codes::CodeDesign& design)
{
    return deliver(markOf(row), row.line, [&](std::string& why) {
        const std::string mark = markOf(row);
        return writer_.reportOfDefault(design, mark.empty() ? title_ : mark, why, projectOf(row));
    });
}

FileOutcome BatchReports::write(const CsvRecord& row, const codes::RuleSet& rules, const codes::CodeDesign& design)
{
    return deliver(markOf(row), row.line, [&](std::string& why) -> std::optional<report::Report> {
        why = design.message;
        // A search's design, or the section a catalogue gave (the check of its wall).
        if (design.outcome != codes::CodeOutcome::Found && design.outcome != codes::CodeOutcome::Insufficient &&
            !catalogues::foundSection(design)) {
            if (why.empty())
                why = failureText(FailureKind::NoDesignToReport);
            return std::nullopt;
        }
        const std::string mark = markOf(row);
        return writer_.reportOf(rules, design, mark.empty() ? title_ : mark, projectOf(row), why);
    });
}

FileOutcome BatchReports::writeMember(const std::string& mark, int line, const Build& build)
{
    return deliver(mark, line, build);
}

}  // namespace valdrin::cli
