#include "member_rows.h"

#include <algorithm>
#include <unordered_set>

#include "code_batch_columns.h"
#include "code_run.h"
#include "compare.h"
#include "csv_report.h"
#include "diagnostics.h"
#include "exit_status.h"
#include "failure/failure.h"
#include "kernel/extended.h"
#include "kernel/number_text.h"
#include "member_columns.h"
#include "member_design.h"
#include "member_output.h"
#include "member_report.h"
#include "text/outside_text.h"

namespace valdrin::cli {

namespace {

// A row of the member being gathered.
struct MemberRow {
    int line = 0;
    std::vector<std::string> cells;
};

// The key of an input without the per-code mark: "steel@en1994-1-1" is "steel".
std::string_view baseKey(std::string_view key) { return key.substr(0, key.find(kCodeMark)); }

// Whether the input is a force of a load combination (kN, kN·m) rather than a property
// of the member.
bool isForce(const codes::RuleSet& rules, std::string_view key)
{
    for (const codes::InputSpec& input : rules.inputs())
        if (input.key == baseKey(key))
            return codes::isLoadInput(input);
    return false;
}

bool takes(const codes::RuleSet& rules, std::string_view key)
{
    return std::ranges::any_of(rules.inputs(), [key](const codes::InputSpec& i) { return i.key == key; });
}

// Whether two cells of a member's column give it the same input: the same text, the
// same number ("500", "500.0"), or for the code column the same code by id or title.
bool sameInput(std::string_view a, std::string_view b, bool code)
{
    if (a == b)
        return true;
    if (code)
        return ruleSetCalled(a) && ruleSetCalled(a) == ruleSetCalled(b);
    try {
        const ParsedReal x = parseReal(a), y = parseReal(b);
        return !a.empty() && !b.empty() && x.errorPosition == 0 && y.errorPosition == 0 && x.value == y.value;
    } catch (const Failure&) {
        return false;  // beyond the range of a number: the texts differ
    }
}

// A member refused before it is designed.
struct Refusal {
    std::string field;
    std::string message;
};

class MemberRows final : public RowForm {
public:
    MemberRows(const CsvRecord& header, BatchShared& shared)
        : shared_(shared), columns_(memberColumnsOf(header, shared.options)),
          defaults_(commandLineTexts(shared.options))
    {
        for (std::size_t i = 0; i < header.count; ++i)
            names_.emplace_back(trimmedCell(header[i]));
        shared_.summary.countMembers();
    }

    void start() override
    {
        if (shared_.options.json || !shared_.options.combinations)
            return;
        writeHeader(kCombinationColumns, {});
    }

    bool row(const CsvRecord& record) override
    {
        const std::string mark(trimmedCell(record[columns_.member]));
        bool written = false;
        if (!rows_.empty() && mark != mark_)
            written = finishMember();
        if (rows_.empty())
            mark_ = mark;
        rows_.push_back(
            {record.line, {record.fields.begin(), record.fields.begin() + static_cast<std::ptrdiff_t>(record.count)}});
        return written;
    }

    // A malformed row whose member can be read refuses that member.
    void malformed(const CsvRecord& record, const std::string& why) override
    {
        if (record.count <= columns_.member)
            return;
        const std::string mark(trimmedCell(record[columns_.member]));
        if (!rows_.empty() && mark != mark_)
            finishMember();
        if (rows_.empty())
            mark_ = mark;
        if (!malformed_)
            malformed_ = Refusal{"", "line " + std::to_string(record.line) + " is malformed: " + why};
        if (rows_.empty())
            rows_.push_back({record.line, std::vector<std::string>(names_.size())});
    }

    void finish() override
    {
        if (!rows_.empty())
            finishMember();
        if (!shared_.options.json && !shared_.options.combinations)
            writeMemberRows();
    }

private:
    // Designs the member gathered, writes or keeps its output and starts the next one;
    // returns whether its report was written.
    bool finishMember()
    {
        MemberResult m;
        m.mark = mark_;
        m.line = rows_.front().line;
        project_ = shared_.reports ? shared_.reports->projectOf(recordOf(rows_.front())) : std::string();
        if (std::optional<Refusal> refusal = malformed_ ? malformed_ : gather(m)) {
            m.loads.clear();
            m.field = std::move(refusal->field);
            m.message =
                m.mark.empty() ? refusal->message : "member " + text::quotedValue(m.mark) + ": " + refusal->message;
        } else {
            m.design = designMember(*m.rules, m.loads, checked_);
        }
        seen_.insert(mark_);
        rows_.clear();
        malformed_.reset();
        return write(m);
    }

    // The member's rule set, inputs and combinations from its rows, or why it is refused.
    std::optional<Refusal> gather(MemberResult& m)
    {
        if (m.mark.empty())
            return Refusal{names_[columns_.member], "line " + std::to_string(m.line) + " has no member mark"};
        if (seen_.contains(m.mark))
            return Refusal{names_[columns_.member], "its rows are not together (line " + std::to_string(m.line) +
                                                        " comes after another member's rows)"};
        const std::string_view code =
            columns_.inputs.code ? trimmedCell(rows_.front().cells[*columns_.inputs.code]) : std::string_view();
        m.rules = code.empty() ? (shared_.options.code ? shared_.options.code : codes::ruleSets().front())
                               : ruleSetCalled(code);
        m.code = m.rules ? std::string(m.rules->id()) : std::string(code);
        if (!m.rules)
            return Refusal{names_[*columns_.inputs.code],
                           "unknown code " + text::quotedValue(code) + " (" + codes::ruleSetIds() + ")"};
        if (std::optional<Refusal> disagreement = disagreeing(*m.rules))
            return disagreement;
        const MemberRow& first = rows_.front();
        // A wall to check: the member's t, else --check-t's.
        std::string_view t =
            columns_.inputs.check ? trimmedCell(first.cells[*columns_.inputs.check]) : std::string_view();
        if (t.empty() && shared_.options.given[static_cast<std::size_t>(Input::t)])
            t = shared_.options.inputs[Input::t];
        codes::InputTexts given = defaults_;
        for (std::size_t i = 0; i < columns_.inputs.keys.size(); ++i)
            if (const auto& key = columns_.inputs.keys[i]; key && !isForce(*m.rules, *key))
                if (const std::string_view cell = trimmedCell(first.cells[i]); !cell.empty())
                    given[*key] = std::string(cell);
        checked_ = t.empty() ? std::nullopt : m.rules->checkedWall(t, given);
        if (!t.empty() && !checked_)
            return Refusal{"t", "t " + text::quotedValue(t) + " is not " + std::string(m.rules->checkedWallForm())};
        return combinations(*m.rules, given, m.loads);
    }

    // The first column whose cell differs between two rows of the member, among the
    // columns that set something other than a force.
    std::optional<Refusal> disagreeing(const codes::RuleSet& rules) const
    {
        for (std::size_t i = 0; i < columns_.inputs.keys.size(); ++i) {
            const auto& key = columns_.inputs.keys[i];
            const bool own = key ? !isForce(rules, *key) : i == columns_.inputs.code || i == columns_.inputs.check;
            if (!own)
                continue;
            const std::string_view first = trimmedCell(rows_.front().cells[i]);
            for (const MemberRow& row : rows_)
                if (const std::string_view cell = trimmedCell(row.cells[i]);
                    !sameInput(first, cell, i == columns_.inputs.code))
                    return Refusal{names_[i], "column " + text::quotedValue(names_[i]) + " is " +
                                                  text::quotedValue(first) + " on line " +
                                                  std::to_string(rows_.front().line) + " but " +
                                                  text::quotedValue(cell) + " on line " + std::to_string(row.line)};
        }
        return std::nullopt;
    }

    // A number of the table (a force or a station), or why not. An empty force cell
    // takes the command line's text, or the input's default.
    std::optional<Refusal> numberAt(const MemberRow& row, std::optional<std::size_t> column,
                                    const std::string& fallback, std::string_view what, long double& value) const
    {
        std::string_view text = column ? trimmedCell(row.cells[*column]) : std::string_view();
        if (text.empty())
            text = fallback;
        const std::string field = column ? names_[*column] : std::string(what);
        try {
            const ParsedReal parsed = parseReal(text);
            if (parsed.errorPosition == 0) {
                value = toDouble(Ext(parsed.value));
                return std::nullopt;
            }
            return Refusal{field, "line " + std::to_string(row.line) + ": " + std::string(what) + " " +
                                      text::quotedValue(text) + " is not a number (position " +
                                      std::to_string(parsed.errorPosition) + ")"};
        } catch (const Failure& e) {
            return Refusal{field, "line " + std::to_string(row.line) + ": " + std::string(what) + " " +
                                      text::quotedValue(text) + ": " + e.what()};
        }
    }

    // The forces of one row, a station, or why they cannot be read.
    std::optional<Refusal> stationOf(const MemberRow& row, const codes::RuleSet& rules, const codes::InputTexts& given,
                                     StationForces& s) const
    {
        const std::string n = codes::givenOrDefault(rules.inputs(), given, "n");
        const std::string m = codes::givenOrDefault(rules.inputs(), given, "m");
        if (auto refusal = numberAt(row, columns_.n, n, "N", s.n))
            return refusal;
        if (shared_.options.compressionNegative)
            s.n = s.n == 0 ? 0 : -s.n;  // no "-0" for a table's 0
        if (columns_.m2 || columns_.m3) {
            for (const auto& [column, value, what] :
                 {std::tuple{columns_.m2, &s.m2, "M2"}, std::tuple{columns_.m3, &s.m3, "M3"}})
                if (column)
                    if (auto refusal = numberAt(row, column, "0", what, *value))
                        return refusal;
        } else if (auto refusal = numberAt(row, columns_.m, m, "M", s.m2)) {
            return refusal;
        }
        if (columns_.station && !trimmedCell(row.cells[*columns_.station]).empty()) {
            long double station = 0;
            if (auto refusal = numberAt(row, columns_.station, "", "station", station))
                return refusal;
            s.station = station;
        }
        return std::nullopt;
    }

    // The member's combinations in the order they first appear, each with its stations.
    std::optional<Refusal> combinations(const codes::RuleSet& rules, const codes::InputTexts& given,
                                        std::vector<CombinationLoad>& loads) const
    {
        std::vector<std::vector<std::size_t>> rowsOf;  // per combination, its rows
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            // A row without a combination's name is one of its own.
            std::string name =
                columns_.combination ? std::string(trimmedCell(rows_[r].cells[*columns_.combination])) : "";
            if (name.empty())
                name = "line " + std::to_string(rows_[r].line);
            const auto known = std::ranges::find(loads, name, &CombinationLoad::name);
            if (known != loads.end()) {
                rowsOf[static_cast<std::size_t>(known - loads.begin())].push_back(r);
                continue;
            }
            loads.push_back({name, rows_[r].line, 0, {}, {}});
            rowsOf.push_back({r});
        }
        std::vector<StationForces> stations;
        for (std::size_t c = 0; c < loads.size(); ++c) {
            stations.assign(rowsOf[c].size(), {});
            for (std::size_t s = 0; s < stations.size(); ++s)
                if (auto refusal = stationOf(rows_[rowsOf[c][s]], rules, given, stations[s]))
                    return refusal;
            CombinationLoad& load = loads[c];
            load.stations = static_cast<int>(stations.size());
            try {
                load.forces = combinationForces(stations);
            } catch (const Failure& e) {
                return Refusal{"", "combination " + text::quotedValue(load.name) + ": " + e.what()};
            }
            if (!takes(rules, "m1"))
                load.forces.m1.reset();
            load.texts = forceTexts(rules, given, rows_[rowsOf[c][load.forces.nStation]], load.forces);
        }
        return std::nullopt;
    }

    // What the code is given for a combination: the member's inputs, the other forces of
    // the row that gives N, and N, M (and M1 with stations).
    codes::InputTexts forceTexts(const codes::RuleSet& rules, codes::InputTexts given, const MemberRow& row,
                                 const CombinationForces& forces) const
    {
        for (std::size_t i = 0; i < columns_.inputs.keys.size(); ++i)
            if (const auto& key = columns_.inputs.keys[i]; key && isForce(rules, *key))
                if (const std::string_view cell = trimmedCell(row.cells[i]); !cell.empty())
                    given[*key] = std::string(cell);
        given["n"] = shortestText(forces.n);
        given["m"] = shortestText(forces.m);
        if (forces.m1)
            given["m1"] = shortestText(*forces.m1);
        return textsFor(rules, given);
    }

    // Writes the member's lines on standard error, its report, and its output (or keeps
    // its CSV record); returns whether the report was written.
    bool write(MemberResult& m)
    {
        count(m);
        if (shared_.reports && m.rules && !m.refused()) {
            m.report = shared_.reports->writeMember(m.mark, m.line, [&](std::string& why) {
                return memberReport(*m.rules, m, shared_.reports->writer(), project_, why);
            });
            if (m.report.state == FileOutcome::State::NotWritten) {
                writeRowDiagnostic(shared_.errors, m.line, m.report.error);
                shared_.raise(exitStatus(FailureKind::FileNotWritten));
            }
        } else if (shared_.reports) {
            m.report = {FileOutcome::State::NoDesign, {}, m.message};
        }
        if (shared_.options.json)
            writeMemberJson(shared_.out, m, shared_.options.combinations, shared_.reports ? &m.report : nullptr);
        else if (shared_.options.combinations)
            writeCombinationRows(shared_.out, m, shared_.reports.has_value());
        else
            keep(m);
        return m.report.state == FileOutcome::State::Written;
    }

    // The status, the closing count and the lines on standard error of a member.
    void count(const MemberResult& m)
    {
        if (m.refused()) {
            writeRowDiagnostic(shared_.errors, m.line, m.message);
            shared_.raise(kExitInvalid);
            shared_.summary.count(codes::CodeOutcome::Invalid);
            return;
        }
        for (const CombinationLoad& load : m.loads)
            if (!load.compressed())
                writeRowDiagnostic(shared_.errors, load.line,
                                   "member " + text::quotedValue(m.mark) + ": combination " +
                                       text::quotedValue(load.name) + ": " + outsideRulesText(load));
        if (!m.design.outcome) {
            shared_.raise(kExitInvalid);
            shared_.summary.countNamed(kNoCompression);
            return;
        }
        if (const std::string message = memberCells(m)[9]; !message.empty())
            writeRowDiagnostic(shared_.errors, m.line, "member " + text::quotedValue(m.mark) + ": " + message);
        shared_.raise(exitStatus(*m.design.outcome));
        shared_.summary.count(*m.design.outcome);
    }

    static CsvRecord recordOf(const MemberRow& row)
    {
        CsvRecord r;
        r.line = row.line;
        r.fields = row.cells;
        r.count = r.fields.size();
        return r;
    }

    void keep(const MemberResult& m)
    {
        Kept k{memberCells(m), memberFigures(m), m.report};
        for (const auto& [column, value] : k.figures)
            if (std::ranges::find(figureColumns_, column) == figureColumns_.end())
                figureColumns_.push_back(column);
        kept_.push_back(std::move(k));
    }

    template <std::size_t N>
    void writeHeader(const std::string_view (&columns)[N], const std::vector<std::string>& figures)
    {
        for (std::size_t i = 0; i < N; ++i)
            shared_.out << (i ? "," : "") << columns[i];
        for (const std::string& name : figures)
            shared_.out << ',' << name;
        if (shared_.reports)
            shared_.out << ",report,reportError";
        shared_.out << '\n';
    }

    void writeMemberRows()
    {
        writeHeader(kMemberColumns, figureColumns_);
        for (const Kept& k : kept_) {
            for (std::size_t i = 0; i < k.cells.size(); ++i)
                writeCsvField(shared_.out << (i ? "," : ""), k.cells[i]);
            for (const std::string& column : figureColumns_) {
                shared_.out << ',';
                for (const auto& [name, value] : k.figures)
                    if (name == column)
                        shared_.out << value;
            }
            if (shared_.reports) {
                shared_.out << ',';
                if (k.report.state == FileOutcome::State::Written)
                    writeCsvField(shared_.out, k.report.file);
                writeCsvField(shared_.out << ',', k.report.error);
            }
            shared_.out << '\n';
            shared_.out.rowDone();
        }
    }

    // A member's CSV record, kept until the figure columns are known.
    struct Kept {
        std::vector<std::string> cells;
        std::vector<std::pair<std::string, std::string>> figures;
        FileOutcome report;
    };

    BatchShared& shared_;
    const MemberColumns columns_;
    const codes::InputTexts defaults_;
    std::vector<std::string> names_;      // the header's cells, trimmed
    std::vector<MemberRow> rows_;         // the member being gathered
    std::string mark_;                    // its mark
    std::optional<Refusal> malformed_;    // a malformed row of it
    std::optional<double> checked_;  // its wall to check, mm
    std::unordered_set<std::string> seen_;  // the members finished
    std::string project_;                 // the project its report names
    std::vector<Kept> kept_;
    std::vector<std::string> figureColumns_;
};

}  // namespace

std::unique_ptr<RowForm> memberRows(const CsvRecord& header, BatchShared& shared)
{
    return std::make_unique<MemberRows>(header, shared);
}

}  // namespace valdrin::cli
