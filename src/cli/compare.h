#pragma once
// --compare: every code designs the same column with the inputs it takes, and the output
// says what was compared: each code's concrete and steel and every input it used, with
// its value and where the value came from.
//
// An option names an input of every code that takes it (--steel Q235); its per-code form
// KEY@CODE (--steel@en1994-1-1 S235, a batch column steel@en1994-1-1) names it for that
// code alone and wins over the shared one. Grades are never translated from one code to
// another: no equivalence between the grades of these codes is applied, so a shared
// grade goes only to the codes whose lists hold that name.
//
// A code is "missing" (not designed, not "invalid") when it lacks an input it alone
// needs: a required input (no default) that was not given, such as en1994-1-1's
// --phi-t, or a grade given in the shared form that is not in its list while another
// code takes it. A grade no code knows stays invalid.

#include <string>
#include <string_view>
#include <vector>

#include "codes/rule_set.h"
#include "output_buffer.h"

namespace valdrin::cli {

// Between an input's key and a code's id in the per-code form: "steel@en1994-1-1".
inline constexpr char kCodeMark = '@';

// The per-code key of an input: "steel@en1994-1-1".
std::string perCodeKey(std::string_view key, std::string_view code);

// Where the value of an input a code used came from.
enum class InputSource {
    Given,     // an option or batch column for every code that takes it ("given")
    ForCode,   // the per-code form KEY@CODE ("per-code")
    Derived,   // worked out (cecs28-90's Le = μ × L) or taken to compare like for like (SI units) ("derived")
    Default,   // the code's own default ("default")
    Missing,   // required by the code and not given ("missing")
    Unlisted,  // a shared grade the code does not list ("unlisted")
};

// "given", "per-code", "derived", "default", "missing", "unlisted".
const char* inputSourceName(InputSource source);

struct UsedInput {
    std::string key;    // the rule set's key: "d", "phi-t", "steel"
    std::string value;  // as the code took it; empty when missing
    InputSource source = InputSource::Given;
};

// One code's part of a comparison.
struct CodeComparison {
    const codes::RuleSet* rules = nullptr;
    codes::CodeDesign design;  // as the code made it (Invalid on the input it lacks when missing)
    bool missing = false;
    std::string field;         // missing: the first input it lacks
    std::string message;       // missing: what to give, then the code's own words
    std::vector<UsedInput> inputs;  // in the code's order; inputs it ignores left out
};

// Every registered code's design of the column, in the registry's order. given holds
// the shared keys and the per-code keys (KEY@CODE).
std::vector<CodeComparison> compareCodes(const codes::InputTexts& given);

// "missing" or the design's outcome name.
const char* comparisonOutcome(const CodeComparison& c);

// The status of one code's part (missing: kExitMissing), and of the comparison: the
// highest among the codes.
int comparisonStatus(const CodeComparison& c);
int comparisonStatus(const std::vector<CodeComparison>& all);

// The grade the code used for concrete or steel with its source: "C30 (default)".
std::string materialText(const CodeComparison& c, std::string_view key);
// The other inputs grouped by source: "given d 500, n 5000; default le 4.5".
std::string inputsText(const CodeComparison& c);

// The text of --compare: one line per code with the thickness (or the outcome and why),
// a blank line, then per code its concrete and steel and its inputs.
void writeCompareText(OutputBuffer& out, const std::vector<CodeComparison>& all);

// The "compare" member of --compare's JSON: one object per code, in the registry's
// order: code, outcome, thickness[, field][, message], concrete, steel, inputs
// ([{"key":...,"value":...,"source":...}, ...]).
void writeCompareJson(OutputBuffer& out, const std::vector<CodeComparison>& all);

}  // namespace valdrin::cli
