#include "code_batch.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "batch_reports.h"
#include "batch_summary.h"
#include "catalogue_run.h"
#include "catalogues/catalogue_list.h"
#include "code_batch_columns.h"
#include "code_output.h"
#include "code_run.h"
#include "compare.h"
#include "codes/cecs28_90/window_run.h"
#include "csv_report.h"
#include "diagnostics.h"
#include "exit_status.h"
#include "failure/failure.h"
#include "json_report.h"
#include "kernel/fixed_point.h"
#include "kernel/number_text.h"
#include "letter_case.h"
#include "text/outside_text.h"

namespace valdrin::cli {

namespace {

// The columns of a row's design, before the figures.
constexpr std::string_view kDesignColumns[] = {"code",      "outcome", "thickness_mm", "field",
                                               "message",   "governing", "N_Nu",       "conditions"};
constexpr std::string_view kReportColumns[] = {"report", "reportError"};
// After them, when a row's section comes from a catalogue.
constexpr std::string_view kSectionColumns[] = {"catalogue", "designation", "D_mm", "mass_kg_m"};

// One row as the batch ran it, kept until the output is written.
struct RowResult {
    int line = 0;
    std::vector<std::string> cells;
    std::string malformed;                   // why the row was not run, or empty
    const codes::RuleSet* rules = nullptr;  // the row's rule set (none: malformed or an unknown code)
    std::string code;                        // its id, or the text of an unknown code
    codes::CodeDesign design;
    FileOutcome report;
};

// The rows of a batch run by codes.
class CodeRows final : public RowForm {
public:
    CodeRows(const CsvRecord& header, BatchShared& shared)
        : shared_(shared), header_(header), columns_(columnsOf(header)), defaults_(commandLineTexts(shared.options))
    {
    }

    void start() override
    {
        if (shared_.options.compare && !shared_.options.json)
            writeCompareHeader();
    }

    void malformed(const CsvRecord& record, const std::string& why) override
    {
        RowResult r = rowOf(record);
        r.malformed = why;
        if (shared_.reports)
            r.report = {FileOutcome::State::NoDesign, {}, "the row is malformed"};
        if (shared_.options.json)
            writeJsonMalformed(shared_.out, r.line, r.malformed, ReportFiles{r.report, {}, {}});
        else if (shared_.options.compare)
            writeCompareRow(r, {});
        else
            rows_.push_back(std::move(r));
    }

    // Designs the row and writes or keeps its output; returns whether its report was
    // written.
    bool row(const CsvRecord& record) override
    {
        RowResult r = rowOf(record);
        const codes::InputTexts given = rowTexts(record);
        if (shared_.options.compare) {
            compareRow(r, given);
            return false;
        }
        designRow(record, r, given);
        const bool written = r.report.state == FileOutcome::State::Written;
        if (shared_.options.json)
            writeCodeJson(shared_.out, r.code, r.design, r.line, &files(r));
        else
            rows_.push_back(std::move(r));
        return written;
    }

    void finish() override
    {
        if (!shared_.options.json && !shared_.options.compare)
            writeDesignRows();
    }

private:
    static RowResult rowOf(const CsvRecord& record)
    {
        RowResult r;
        r.line = record.line;
        r.cells.assign(record.fields.begin(), record.fields.begin() + static_cast<std::ptrdiff_t>(record.count));
        return r;
    }

    // The command line's inputs with the row's non-empty cells over them.
    codes::InputTexts rowTexts(const CsvRecord& record) const
    {
        codes::InputTexts texts = defaults_;
        for (std::size_t i = 0; i < columns_.keys.size(); ++i)
            if (columns_.keys[i] && !trimmedCell(record[i]).empty())
                texts[*columns_.keys[i]] = std::string(record[i]);
        return texts;
    }

    void designRow(const CsvRecord& record, RowResult& r, const codes::InputTexts& given)
    {
        const std::string_view code = columns_.code ? trimmedCell(record[*columns_.code]) : std::string_view();
        r.rules = code.empty() ? (shared_.options.code ? shared_.options.code : codes::ruleSets().front()) : ruleSetCalled(code);
        r.code = r.rules ? std::string(r.rules->id()) : std::string(code);
        if (!r.rules) {
            r.design = codes::invalidDesign("code", "unknown code " + text::quotedValue(code) + " (" + codes::ruleSetIds() + ")");
        } else {
            const std::string_view t = columns_.check ? trimmedCell(record[*columns_.check]) : std::string_view();
            const codes::InputTexts texts = textsFor(*r.rules, given);
            const std::string_view named =
                columns_.catalogue ? trimmedCell(record[*columns_.catalogue]) : std::string_view();
            const catalogues::Catalogue* catalogue =
                named.empty() ? shared_.options.catalogue : catalogues::catalogueNamed(named);
            const std::optional<double> checked =
                t.empty() || catalogue ? std::nullopt : r.rules->checkedWall(t, texts);
            if (!named.empty() && !catalogue)
                r.design = codes::invalidDesign("catalogue", "unknown catalogue " + text::quotedValue(named) + " (" +
                                                       catalogues::catalogueNames() + ")");
            else if (catalogue)
                r.design = designWithCatalogue(*r.rules, texts, *catalogue, shared_.options.diameterRange, t);
            else if (!t.empty() && !checked)
                r.design = codes::invalidDesign("t", "t " + text::quotedValue(t) + " is not " + std::string(r.rules->checkedWallForm()));
            else
                r.design = r.rules->design(texts, checked);
            if (shared_.reports) {
                r.report = shared_.reports->write(record, *r.rules, r.design);
                if (r.report.state == FileOutcome::State::NotWritten) {
                    writeRowDiagnostic(shared_.errors, r.line, r.report.error);
                    shared_.raise(exitStatus(FailureKind::FileNotWritten));
                }
            }
        }
        shared_.raise(exitStatus(r.design.outcome));
        shared_.summary.countNamed(designOutcomeName(r.design));
    }

    void compareRow(RowResult& r, const codes::InputTexts& given)
    {
        const std::vector<CodeComparison> all = compareCodes(given);
        const int worst = comparisonStatus(all);
        // A row counts by its worst outcome among the rule sets.
        for (const CodeComparison& c : all)
            if (comparisonStatus(c) == worst) {
                shared_.summary.countNamed(comparisonOutcome(c));
                break;
            }
        shared_.raise(worst);
        if (shared_.options.json) {
            shared_.out << "{\"line\":" << r.line << ',';
            writeCompareJson(shared_.out, all);
            shared_.out << "}\n";
        } else {
            writeCompareRow(r, all);
        }
    }

    const ReportFiles& files(const RowResult& r)
    {
        files_ = ReportFiles{r.report, {}, {}};
        return files_;
    }

    void writeCells(const RowResult& r)
    {
        shared_.out << r.line;
        for (std::size_t i = 0; i < header_.count; ++i) {
            shared_.out << ',';
            if (i < r.cells.size())
                writeCsvField(shared_.out, r.cells[i]);
        }
    }

    // The columns --compare adds after the row's own: t_<code> for every code, then for
    // every code concrete_<code>, steel_<code> and inputs_<code>.
    static std::vector<std::string> compareColumns()
    {
        std::vector<std::string> names;
        for (const codes::RuleSet* rules : codes::ruleSets())
            names.push_back("t_" + std::string(rules->id()));
        for (const codes::RuleSet* rules : codes::ruleSets())
            for (const char* prefix : {"concrete_", "steel_", "inputs_"})
                names.push_back(prefix + std::string(rules->id()));
        return names;
    }

    void writeCompareHeader()
    {
        const std::vector<std::string> own = compareColumns();
        shared_.out << "line";
        for (const std::string& name : passedColumnNames(header_, [&](std::string_view n) {
                 return sameLetters(n, "line") ||
                        std::ranges::any_of(own, [n](const std::string& o) { return sameLetters(n, o); });
             }))
            writeCsvField(shared_.out << ',', name);
        for (const std::string& name : own)
            shared_.out << ',' << name;
        shared_.out << '\n';
    }

    // A malformed row (no comparisons) has "malformed" under every t_<code> and the
    // columns of the materials and inputs empty.
    void writeCompareRow(const RowResult& r, const std::vector<CodeComparison>& all)
    {
        writeCells(r);
        for (std::size_t i = 0; i < codes::ruleSets().size(); ++i) {
            shared_.out << ',';
            if (i >= all.size())
                shared_.out << "malformed";
            else if (!all[i].missing && all[i].design.outcome == codes::CodeOutcome::Found)
                shared_.out << codes::wallMillimetres(all[i].design);
            else
                shared_.out << comparisonOutcome(all[i]);
        }
        for (std::size_t i = 0; i < codes::ruleSets().size(); ++i) {
            if (i >= all.size()) {
                shared_.out << ",,,";
                continue;
            }
            for (const std::string& cell : {materialText(all[i], "concrete"), materialText(all[i], "steel"),
                                            inputsText(all[i])})
                writeCsvField(shared_.out << ',', cell);
        }
        shared_.out << '\n';
    }

    void writeDesignRows()
    {
        std::vector<std::string> figures;  // the figure columns, in the order they first appear
        for (const RowResult& r : rows_)
            for (const codes::NamedFigure& f : r.design.figures)
                if (std::ranges::find(figures, figureColumn(f)) == figures.end())
                    figures.push_back(figureColumn(f));
        const bool sections = std::ranges::any_of(rows_, [](const RowResult& r) { return r.design.section != nullptr; });
        auto own = [&](std::string_view n) {
            auto same = [n](std::string_view o) { return sameLetters(n, o); };
            return sameLetters(n, "line") || std::ranges::any_of(kDesignColumns, same) ||
                   (sections && std::ranges::any_of(kSectionColumns, same)) ||
                   std::ranges::any_of(figures, same) || (shared_.reports && std::ranges::any_of(kReportColumns, same));
        };
        shared_.out << "line";
        for (const std::string& name : passedColumnNames(header_, own))
            writeCsvField(shared_.out << ',', name);
        for (std::string_view name : kDesignColumns)
            shared_.out << ',' << name;
        if (sections)
            for (std::string_view name : kSectionColumns)
                shared_.out << ',' << name;
        for (const std::string& name : figures)
            shared_.out << ',' << name;
        if (shared_.reports)
            for (std::string_view name : kReportColumns)
                shared_.out << ',' << name;
        shared_.out << '\n';
        for (const RowResult& r : rows_) {
            writeDesignRow(r, figures, sections);
            shared_.out.rowDone();
        }
    }

    void writeDesignRow(const RowResult& r, const std::vector<std::string>& figures, bool sections)
    {
        writeCells(r);
        const codes::CodeDesign& d = r.design;
        if (!r.malformed.empty()) {
            shared_.out << ",,malformed,,,";
            writeCsvField(shared_.out, r.malformed);
            shared_.out << ",,,";
        } else {
            shared_.out << ',';
            writeCsvField(shared_.out, r.code);
            shared_.out << ',' << designOutcomeName(d) << ',';
            if (d.thickness > 0)
                shared_.out << codes::wallMillimetres(d);
            shared_.out << ',' << d.invalidInput << ',';
            writeCsvField(shared_.out, d.message);
            shared_.out << ',';
            writeCsvField(shared_.out, d.governing);
            shared_.out << ',' << (d.utilisation ? formatFixed(*d.utilisation, 4) : std::string()) << ',';
            writeCsvField(shared_.out, conditionsSummary(d.conditions));
        }
        if (sections) {
            shared_.out << ',';
            if (d.section) {
                writeCsvField(shared_.out, d.section->catalogue);
                shared_.out << ',';
                if (d.section->chosen) {
                    writeCsvField(shared_.out, d.section->chosen->designation);
                    shared_.out << ',' << shortestText(d.section->chosen->diameter) << ','
                                << formatFixed(d.section->chosen->massPerMetre, 2);
                } else {
                    shared_.out << ",,";
                }
            } else {
                shared_.out << ",,,";
            }
        }
        for (const std::string& column : figures) {
            shared_.out << ',';
            for (const codes::NamedFigure& f : d.figures)
                if (figureColumn(f) == column)
                    shared_.out << figureText(f);
        }
        if (shared_.reports) {
            shared_.out << ',';
            if (r.report.state == FileOutcome::State::Written)
                writeCsvField(shared_.out, r.report.file);
            shared_.out << ',';
            writeCsvField(shared_.out, r.report.error);
        }
        shared_.out << '\n';
    }

    BatchShared& shared_;
    const CsvRecord& header_;
    const Columns columns_;
    const codes::InputTexts defaults_;
    std::vector<RowResult> rows_;
    ReportFiles files_;
};

}  // namespace

bool runsByRuleSets(const Options& options, const CsvRecord& header)
{
    if (options.code || options.compare || options.catalogue)
        return true;
    for (std::size_t i = 0; i < header.count; ++i)
        if (isCodeColumn(trimmedCell(header[i])) || sameLetters(trimmedCell(header[i]), kCatalogueColumn))
            return true;
    return false;
}

std::unique_ptr<RowForm> codeRows(const CsvRecord& header, BatchShared& shared)
{
    return std::make_unique<CodeRows>(header, shared);
}

}  // namespace valdrin::cli
