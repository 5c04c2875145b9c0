#pragma once
// The calculation report and the capacity curve as files, beside the command line's
// output: PDF (through the PDF maker module), HTML and SVG.

#include <optional>
#include <string>
#include <string_view>

#include "codes/rule_set.h"
#include "codes/cecs28_90/window_run.h"
#include "pdf_module.h"
#include "report/report_format.h"
#include "report/report_header.h"

namespace valdrin::cli {

// What became of one file that was asked for.
struct FileOutcome {
    enum class State { NotAsked, Written, NoDesign, NotWritten };
    State state = State::NotAsked;
    std::string file;   // the file's name as the output shows it
    std::string error;  // NoDesign, NotWritten: why, e.g. "Cannot write KZ1.pdf: ..."
};

// A report made but not yet put in place: its bytes, or why there are none.
struct RenderedReport {
    enum class State { NoReport, Made, Failed };
    State state = State::NoReport;
    std::string text;  // Made: the file's bytes; NoReport: why; Failed: the error as FileOutcome gives it
    bool textMapNotRepaired = false;  // Made: a PDF whose text may copy as wrong characters
};

// The files of one run: its report, its curve and its N–M envelope.
struct ReportFiles {
    FileOutcome report;
    FileOutcome chart;
    FileOutcome chartNm;
};

class ReportWriter {
public:
    // Every report of this writer says it was generated now, or at the header's time.
    ReportWriter();
    explicit ReportWriter(report::ReportHeader header);

    // What every report of this writer carries in its header besides the member mark.
    const report::ReportHeader& header() const { return header_; }

    // The report of a design of the default code with this member mark (may be empty),
    // or nothing with why in error when it has none: a run not made, a text that is not
    // a number, one that ended in an error, a check.
    std::optional<report::Report> reportOfDefault(const codes::CodeDesign& design, const std::string& mark,
                                                  std::string& error, const std::string& project = {}) const;

    // The report of a design the rule set made, or nothing with why in error.
    std::optional<report::Report> reportOf(const codes::RuleSet& rules, const codes::CodeDesign& design,
                                           const std::string& mark, const std::string& project,
                                           std::string& error) const;

    // Writes a text document (an SVG made elsewhere) to path, as write does.
    FileOutcome writeText(const std::string& bytes, const std::string& path, bool replace, std::string shownName);

    // The report (or its curve) in this format as the bytes of the file at path (named in
    // a failure's text).
    RenderedReport render(const report::Report& report, report::ReportFormat format, const std::string& path);

    // Puts a rendered report in place at path as writeText does; a report without bytes
    // gives its outcome with shownName. The first PDF whose text map could not be
    // repaired says so on standard error, once for the writer's reports.
    FileOutcome publish(const RenderedReport& rendered, const std::string& path, bool replace, std::string shownName);

    // Writes the report (or its curve) in this format to path; without replace an existing
    // file is kept and the outcome says so. shownName is the file's name in outcome.file.
    FileOutcome write(const report::Report& report, report::ReportFormat format, const std::string& path, bool replace,
                      std::string shownName);

private:
    report::ReportHeader header_;
    PdfModule pdf_;
    bool warnedOfTextMap_ = false;
};

}  // namespace valdrin::cli
