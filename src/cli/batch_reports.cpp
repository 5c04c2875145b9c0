#include "batch_reports.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "letter_case.h"
#include "report_names.h"

namespace valdrin::cli {

namespace {

// The column that names a row's report: "mark", else "id" (any letter case).
std::optional<std::size_t> markColumn(const CsvRecord& header)
{
    for (std::string_view name : {"mark", "id"})
        for (std::size_t i = 0; i < header.count; ++i)
            if (sameLetters(trimmedCell(header[i]), name))
                return i;
    return std::nullopt;
}

}  // namespace

BatchReports::BatchReports(const Options& options, const CsvRecord& header)
    : folder_(*options.reportDir), suffix_(options.htmlReports ? ".html" : ".pdf"),
      format_(options.htmlReports ? report::ReportFormat::Html : report::ReportFormat::Pdf), title_(options.title.value_or("")),
      markColumn_(markColumn(header))
{
}

FileOutcome BatchReports::write(const CsvRecord& row, const RunReport& run)
{
    const std::string_view mark = markColumn_ ? trimmedCell(row[*markColumn_]) : std::string_view();
    std::string why;
    const auto built = writer_.reportOf(run, mark.empty() ? title_ : std::string(mark), why);
    if (!built)
        return {FileOutcome::State::NoDesign, {}, why};
    const std::string name = reportFileStem(mark, row.line) + suffix_;
    return writer_.write(*built, format_, folder_ + "/" + name, false, name);
}

std::string reportFolderProblem(const std::string& folder)
{
    struct stat info{};
    if (::stat(folder.c_str(), &info) != 0)
        return std::strerror(errno);
    if (!S_ISDIR(info.st_mode))
        return "not a folder";
    return {};
}

}  // namespace valdrin::cli
