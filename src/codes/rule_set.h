#pragma once
// The seam between the front ends (valdrin-cli, its batches, the window) and the design
// codes. Each code says which inputs it takes and designs the lightest whole-mm tube (or
// checks one thickness) once; the finished design carries what every front end prints
// and the code's own record, from which the same code writes its report and draws its
// charts without reading the inputs or searching again.

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "failure/failure.h"
#include "kernel/condition.h"
#include "report/report.h"
#include "report/report_header.h"
#include "section_choice.h"

namespace valdrin::codes {

// One input of a rule set, as the command line and a batch file name it.
struct InputSpec {
    std::string_view key;          // the option without "--" and the batch column: "d", "l", "m1"
    std::string_view symbol;       // as the report writes it: "D", "L", "M1"
    std::string_view unit;         // "mm", "m", "kN", "kN·m", "N/mm²", or ""
    std::string_view meaning;      // in the rule set's language
    std::string_view defaultText;  // used when the input is not given; empty: required
    bool flag = false;             // a switch without a value (--sway); its text is "1" when set
    // The texts the input takes, when it is a choice among names (a grade, a steel): the
    // window offers them in a selection box. Empty for a number.
    std::span<const std::string_view> choices = {};
};

// The texts of the inputs by key; a key that is not given takes its default.
using InputTexts = std::map<std::string, std::string, std::less<>>;

// One figure of a design, as every front end prints it: JSON key, CSV column (key and
// unit), report symbol.
struct NamedFigure {
    std::string key;     // "Nu", "phi_l", "Npl_Rd"
    std::string symbol;  // "Nu", "φl", "Npl,Rd"
    long double value = 0;
    int decimals = 1;
    std::string unit;    // "kN", "" for a pure number
};

enum class CodeOutcome {
    Found,         // the lightest whole-mm thickness that passes every check
    Insufficient,  // no thickness below the outer radius passes
    Invalid,       // an input is not a number, or one the rules give no meaning to
    Error,         // an arithmetic failure (the failure's text in message)
    Enough,        // a checked thickness passes
    NotEnough,     // a checked thickness does not pass
    BeyondRange,   // a checked thickness the rules cannot evaluate (radius, strength table)
};

// What a code keeps of one design for its report and its charts: its own record of the
// search or the check. Only the code that made it reads it back.
class DesignRecord {
public:
    virtual ~DesignRecord() = default;
};

struct CodeDesign {
    CodeOutcome outcome = CodeOutcome::Error;
    // Found, Enough, NotEnough: the wall, mm. Whole millimetres for a code that searches
    // them; the exact millimetres for a code whose walls come in other steps (sixteenths
    // of an inch, a catalogue's 6.3 mm), which then names the wall in wallName.
    double thickness = 0;
    std::string wallName;        // the code's own name of the wall, "5/16 in"; empty: none
    std::string invalidInput;    // Invalid: the key of the input refused
    std::string message;         // Invalid, Error, BeyondRange: why, in the rule set's language
    // The figures of the thickness found or checked; for Insufficient, of the strongest
    // trial. Empty otherwise.
    std::vector<NamedFigure> figures;
    Conditions conditions;       // of the same trial
    UncheckedLimits unchecked;   // the code's limits the program does not check
    std::string governing;       // the check that governs that trial, e.g. "Nu ≥ N", "N–M"
    std::optional<long double> utilisation;  // the governing check's demand / capacity
    std::shared_ptr<const DesignRecord> record;  // the code's own record; none when no trial was made
    // A design of a catalogue's section: the section and the lighter ones that fail.
    // Codes never fill it; the catalogue search does.
    std::shared_ptr<const SectionChoice> section;
};

class RuleSet {
public:
    virtual ~RuleSet() = default;

    virtual std::string_view id() const = 0;        // "gb50936-2014", as --code names it
    virtual std::string_view title() const = 0;     // "GB 50936-2014"
    virtual std::string_view language() const = 0;  // "zh-CN", "en"
    // Every input in the order --help lists them; "d" comes first.
    virtual std::span<const InputSpec> inputs() const = 0;

    // What --help says of the code after its id: "GB 50936-2014 ch. 6, with fc of
    // GB 50010-2010 and f of GB 50017-2017".
    virtual std::string_view summary() const = 0;

    // The search from 1 mm up (or, with a wall in mm, that trial alone). Never throws: a
    // refused input is Invalid, an arithmetic failure Error.
    virtual CodeDesign design(const InputTexts& texts, std::optional<double> checkedThickness = {}) const = 0;

    // The wall in mm that a text given to check (--check-t, a batch's t) names, in the
    // code's own steps and units; nothing when it names none. By default a whole positive
    // number of mm.
    virtual std::optional<double> checkedWall(std::string_view text, const InputTexts& texts) const;
    // What such a text must be, after "--check-t needs ": "a whole positive number of mm".
    virtual std::string_view checkedWallForm() const { return "a whole positive number of mm"; }

    // The next wall of the code's steps above a wall in mm: the next whole mm by default.
    virtual double nextWall(double mm, const InputTexts&) const { return std::floor(mm) + 1; }

    // The millimetres in one unit of the outer diameter d as the texts give it: 1 for a
    // code that reads d in mm, 25.4 for one that reads it in inches.
    virtual double millimetresPerDiameterUnit(const InputTexts&) const { return 1; }

    // The inputs the code takes when it designs beside the other codes from the same
    // texts (mm, m, kN, kN·m, N/mm²), unless they are given: a code that works in other
    // units by default names here the choice of those.
    virtual InputTexts alongsideOthers() const { return {}; }

    // The calculation report of a design made by this code, of its search or of its
    // checked wall; throws a Failure with the reason when there is none to report (an
    // invalid input, an arithmetic failure).
    virtual report::Report report(const CodeDesign& design, const report::ReportHeader& header) const = 0;

    // Whether the report carries a capacity chart (the resistance against the wall
    // thickness) that valdrin-cli's --chart writes alone.
    virtual bool drawsCapacityChart() const { return true; }

    // The N–M capacity envelope at the thickness of the design, with the design point,
    // as SVG. Throws like report().
    virtual std::string envelopeSvg(const CodeDesign& design) const = 0;

    // The same envelope as data (x: M, y: N, in the units of the code and its run), for a
    // figure that adds points of its own: a member's combinations. Throws like envelopeSvg; none
    // from a code that does not give it.
    virtual std::optional<report::PlotFigure> envelopeFigure(const CodeDesign&) const { return std::nullopt; }
};

// The design of an input refused: Invalid, naming the input's key, with why.
CodeDesign invalidDesign(std::string key, std::string message);

// The wall of a design as the front ends print it: "44 mm", or with the code's own
// name "5/16 in (7.9375 mm)".
std::string wallText(const CodeDesign& design);

// The wall in mm as a number in JSON and CSV: "44", "7.9375".
std::string wallMillimetres(const CodeDesign& design);

// The failure of a report or chart asked of a design without a record: the design's own
// message (why an input was refused, the arithmetic failure) or NoDesignToReport.
Failure noDesignToReport(const CodeDesign& design);

// A whole positive number of mm written in digits only (up to 2^31 - 1); nothing for
// any other text.
std::optional<std::int32_t> wholePositiveMillimetres(std::string_view text);

// Whether an input is a force of a load combination (N, M, M1: kN or kN·m, in a code of
// two systems of units kips | kN or kip·ft | kN·m) rather than a property of the member.
bool isLoadInput(const InputSpec& input);

// The input with this key among a rule set's inputs; a key the rule set does not take is
// the program's own fault (InternalError).
const InputSpec& inputNamed(std::span<const InputSpec> inputs, std::string_view key);

// The text given for an input, or its default when it is not given.
std::string givenOrDefault(std::span<const InputSpec> inputs, const InputTexts& texts, std::string_view key);

// The record of a design that its code made, or NoDesignToReport (with the design's own
// message when it has one) when the design has none of that code's kind.
template <typename Record>
const Record& recordOf(const CodeDesign& design);

// Every rule set, the default (cecs28-90) first.
std::span<const RuleSet* const> ruleSets();
// The program's default, cecs28-90: the rules of the window's own form.
const RuleSet& defaultRuleSet();
// The rule set with this id, or none.
const RuleSet* ruleSetNamed(std::string_view id);
// Every rule set's id, joined by ", ": "cecs28-90, gb50936-2014".
std::string ruleSetIds();

template <typename Record>
const Record& recordOf(const CodeDesign& design)
{
    if (const auto* record = dynamic_cast<const Record*>(design.record.get()))
        return *record;
    throw noDesignToReport(design);
}

}  // namespace valdrin::codes
