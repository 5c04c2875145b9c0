/*
 * Turns a designed or refused member into CSV cells, CSV combination rows or one JSON line. Small
 * helpers choose the text for each value, and both formats draw on them, so a member reads the
 * same in either. The output depends on three states: refused, no combination in compression, and
 * designed with a governing combination; refusal is tested first. loads and design.designs are
 * read by the same index, so they must stay parallel.
 */
#include "member_output.h"

#include "code_output.h"
#include "codes/cecs28_90/window_run.h"
#include "csv_report.h"
#include "json_report.h"
#include "kernel/fixed_point.h"
#include "kernel/number_text.h"
#include "text/outside_text.h"

namespace valdrin::cli {

namespace {

using codes::CodeOutcome;

// An empty optional equals none of the three, so a member without a design outcome has no wall.
bool hasWall(std::optional<CodeOutcome> outcome)
{
    return outcome == CodeOutcome::Found || outcome == CodeOutcome::Enough || outcome == CodeOutcome::NotEnough;
}

std::string utilisationOf(const codes::CodeDesign& d)
{
    return d.utilisation ? formatFixed(*d.utilisation, 4) : std::string();
}

// The member's wall in mm, or "" when it has none.
std::string wallOf(const MemberResult& m)
{
    const codes::CodeDesign* governing = m.design.governingDesign();
    return governing && hasWall(m.design.outcome) ? codes::wallMillimetres(*governing) : std::string();
}

// design.governing is an index into loads; without one the name is empty, which leaves the CSV
// cell blank, while the JSON writes null.
std::string governingName(const MemberResult& m)
{
    return m.design.governing ? m.loads[*m.design.governing].name : std::string();
}

// Why the member has no wall, or what its governing combination's code says of it.
std::string messageOf(const MemberResult& m)
{
    // Tested before the outcome: a refused member is never designed, and its missing outcome would
    // otherwise be reported as a lack of compression.
    if (m.refused())
        return m.message;
    const codes::CodeDesign* governing = m.design.governingDesign();
    if (!m.design.outcome)
        return "no combination compresses the column";
    if (!governing || governing->message.empty())
        return {};
    return "combination " + text::quotedValue(governingName(m)) + ": " + governing->message;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : "; ") + name;
    return text;
}

// The combination's outcome name, and its message.
std::pair<std::string, std::string> combinationOutcome(const MemberResult& m, std::size_t i)
{
    if (!m.loads[i].compressed())
        return {std::string(kOutsideRules), outsideRulesText(m.loads[i])};
    const codes::CodeDesign& d = m.design.designs[i];
    return {codeOutcomeName(d.outcome), d.message};
}

std::string m1Text(const CombinationLoad& load)
{
    return load.forces.m1 ? shortestText(*load.forces.m1) : std::string();
}

// Adds two cells, each with its own leading comma, so it follows directly on the last cell of the
// row. The file cell stays blank unless the report was written; the error is passed through in
// every state.
void writeFiles(OutputBuffer& out, const FileOutcome& report)
{
    out << ',';
    if (report.state == FileOutcome::State::Written)
        writeCsvField(out, report.file);
    out << ',';
    writeCsvField(out, report.error);
}

}  // namespace

std::string MemberResult::outcomeName() const
{
    if (refused())
        return codeOutcomeName(CodeOutcome::Invalid);
    if (!design.outcome)
        return std::string(kNoCompression);
    return codeOutcomeName(*design.outcome);
}

std::vector<std::string> MemberResult::outsideRules() const
{
    std::vector<std::string> names;
    for (const CombinationLoad& load : loads)
        if (!load.compressed())
            names.push_back(load.name);
    return names;
}

std::string outsideRulesText(const CombinationLoad& load)
{
    return "N = " + shortestText(load.forces.n) + " kN: no axial compression, outside the rules";
}

// The order must match kMemberColumns, since the header is written from that array and cells are
// matched to it by position. Indices 8 (field) and 9 (message) are also read directly, so
// inserting a cell before them would shift what writeMemberJson and the batch's diagnostics print.
std::vector<std::string> memberCells(const MemberResult& m)
{
    const codes::CodeDesign* governing = m.design.governingDesign();
    return {m.mark,
            m.refused() ? std::string() : std::to_string(m.loads.size()),
            governingName(m),
            wallOf(m),
            governing ? utilisationOf(*governing) : std::string(),
            std::to_string(m.line),
            m.code,
            m.outcomeName(),
            m.refused() ? m.field : governing ? governing->invalidInput : std::string(),
            messageOf(m),
            governing ? governing->governing : std::string(),
            governing ? conditionsSummary(governing->conditions) : std::string(),
            joined(m.outsideRules())};
}

std::vector<std::pair<std::string, std::string>> memberFigures(const MemberResult& m)
{
    std::vector<std::pair<std::string, std::string>> figures;
    if (const codes::CodeDesign* governing = m.design.governingDesign())
        for (const codes::NamedFigure& f : governing->figures)
            figures.emplace_back(figureColumn(f), figureText(f));
    return figures;
}

void writeCombinationRows(OutputBuffer& out, const MemberResult& m, bool withReports)
{
    // One row stands for the whole member, as it has no loads to loop over. The runs of commas
    // keep it aligned with kCombinationColumns: the combination, its forces, the wall,
    // utilisation, governing check and governs are blank.
    if (m.refused()) {
        writeCsvField(out, m.mark);
        out << ",," << m.line << ",,,,,";
        writeCsvField(out, m.code);
        out << ",," << m.outcomeName() << ",,,";
        writeCsvField(out, m.message);
        out << ',';
        if (withReports)
            writeFiles(out, m.report);
        out << '\n';
        return;
    }
    // One wall for the member, that of its governing combination, repeated on each row in place of
    // the row's own.
    const std::string wall = wallOf(m);
    for (std::size_t i = 0; i < m.loads.size(); ++i) {
        const CombinationLoad& load = m.loads[i];
        // The reference is taken before compressed() is tested, so designs needs an entry for
        // uncompressed loads as well.
        const codes::CodeDesign& d = m.design.designs[i];
        const auto [outcome, message] = combinationOutcome(m, i);
        writeCsvField(out, m.mark);
        writeCsvField(out << ',', load.name);
        out << ',' << load.line << ',' << load.stations << ',' << shortestText(load.forces.n) << ','
            << shortestText(load.forces.m) << ',' << m1Text(load) << ',';
        writeCsvField(out, m.code);
        out << ',' << wall << ',' << outcome << ',' << (load.compressed() ? utilisationOf(d) : std::string()) << ',';
        writeCsvField(out, load.compressed() ? d.governing : std::string());
        writeCsvField(out << ',', message);
        out << ',' << (m.design.governing == i ? "yes" : "");
        if (withReports)
            writeFiles(out, m.report);
        out << '\n';
        out.rowDone();
    }
}

void writeMemberJson(OutputBuffer& out, const MemberResult& m, bool combinations, const FileOutcome* report)
{
    const codes::CodeDesign* governing = m.design.governingDesign();
    out << "{\"member\":";
    writeJsonString(out, m.mark);
    out << ",\"line\":" << m.line << ",\"combinations\":";
    // null keeps a refused member apart from a real count; its loads are empty and would print 0.
    if (m.refused())
        out << "null";
    else
        out << m.loads.size();
    out << ",\"governing_combination\":";
    if (m.design.governing)
        writeJsonString(out, governingName(m));
    else
        out << "null";
    const std::string wall = wallOf(m);
    // The wall goes out unquoted, or as null, whereas utilisation is a JSON string and is empty
    // when absent.
    out << ",\"thickness_mm\":" << (wall.empty() ? "null" : wall) << ",\"utilisation\":";
    writeJsonString(out, governing ? utilisationOf(*governing) : std::string());
    out << ",\"code\":";
    writeJsonString(out, m.code);
    out << ",\"outcome\":";
    writeJsonString(out, m.outcomeName());
    // Taking field and message from the CSV cells keeps the two formats in step; either key is
    // left out when its text is empty.
    const std::vector<std::string> cells = memberCells(m);
    if (!cells[8].empty()) {
        out << ",\"field\":";
        writeJsonString(out, cells[8]);
    }
    if (!cells[9].empty()) {
        out << ",\"message\":";
        writeJsonString(out, cells[9]);
    }
    // The governing check, figures, conditions and unchecked items are written together or not at
    // all, depending on whether the governing design has figures.
    if (governing && !governing->figures.empty()) {
        out << ",\"governing\":";
        writeJsonString(out, governing->governing);
        out << ",\"figures\":{";
        const auto figures = memberFigures(m);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            writeJsonString(out << (i ? "," : ""), figures[i].first);
            writeJsonString(out << ':', figures[i].second);
        }
        out << '}';
        writeJsonConditions(out, governing->conditions);
        writeJsonUnchecked(out, governing->unchecked);
    }
    out << ",\"outside_rules\":[";
    const std::vector<std::string> outside = m.outsideRules();
    for (std::size_t i = 0; i < outside.size(); ++i)
        writeJsonString(out << (i ? "," : ""), outside[i]);
    out << ']';
    if (combinations) {
        out << ",\"combination_results\":[";
        for (std::size_t i = 0; i < m.loads.size(); ++i) {
            const CombinationLoad& load = m.loads[i];
            const auto [outcome, message] = combinationOutcome(m, i);
            out << (i ? "," : "") << "{\"combination\":";
            writeJsonString(out, load.name);
            out << ",\"line\":" << load.line << ",\"stations\":" << load.stations << ",\"N\":"
                << shortestText(load.forces.n) << ",\"M\":" << shortestText(load.forces.m);
            if (load.forces.m1)
                out << ",\"M1\":" << m1Text(load);
            out << ",\"outcome\":";
            writeJsonString(out, outcome);
            // A combination outside the rules lacks these two keys instead of carrying empty
            // strings; its message gives the reason.
            if (load.compressed()) {
                out << ",\"utilisation\":";
                writeJsonString(out, utilisationOf(m.design.designs[i]));
                out << ",\"governing\":";
                writeJsonString(out, m.design.designs[i].governing);
            }
            if (!message.empty()) {
                out << ",\"message\":";
                writeJsonString(out, message);
            }
            out << ",\"governs\":" << (m.design.governing == i ? "true" : "false") << '}';
        }
        out << ']';
    }
    // The batch passes null when no reports were asked for. A member has a single report, so the
    // other two ReportFiles slots stay empty.
    if (report) {
        ReportFiles files{*report, {}, {}};
        writeFileOutcomes(out, &files);
    }
    out << "}\n";
}

}  // namespace valdrin::cli
