/*
 * Designs one column under every registered rule set and reports the results side by side, as text
 * or as a JSON member. compareCodes works in two stages: each code first gets its own texts,
 * design and list of used inputs, and the refusals are judged once all designs exist, because
 * whether a grade counts as unlisted depends on the other codes. The source stored with each used
 * input drives that second stage and is shown by both writers. The missing flag takes precedence
 * over the design's outcome in names, statuses and messages, while the design itself stays as the
 * code made it.
 */
#include "compare.h"

#include <algorithm>

#include "code_output.h"
#include "code_run.h"
#include "codes/cecs28_90/rules/selection_lists.h"
#include "exit_status.h"
#include "failure/failure.h"
#include "json_report.h"
#include "kernel/extended.h"
#include "kernel/number_text.h"

namespace valdrin::cli {

namespace {

// The inputs that name a grade: a shared grade goes only to the codes that list it.
constexpr std::string_view kGradeKeys[] = {"concrete", "steel"};

bool isGradeKey(std::string_view key) { return std::ranges::find(kGradeKeys, key) != std::end(kGradeKeys); }

// Compares addresses, so a copy of the default rule set would not count as the default.
bool isDefaultCode(const codes::RuleSet& rules) { return &rules == &codes::defaultRuleSet(); }

// Tells presence only: a key given with an empty text counts as given.
bool has(const codes::InputTexts& texts, std::string_view key) { return texts.find(key) != texts.end(); }

// The default code's effective length when only L (and μ) are given: μ × L worked out
// as its rules do (L alone without μ), or the two texts when one is not a number (the
// rules then refuse it).
std::string derivedLe(const codes::InputTexts& texts)
{
    // The caller must have checked that "l" is present, since the iterator is dereferenced without
    // a test.
    const std::string l = texts.find("l")->second;
    const auto mu = texts.find("mu");
    if (mu == texts.end())
        return l;
    try {
        const ParsedReal pl = parseReal(l), pmu = parseReal(mu->second);
        if (pl.errorPosition == 0 && pmu.errorPosition == 0) {
            double le = 0;
            // Both factors are rounded to double before the multiplication, and the product is
            // rounded again when stored. With μ 0.5 and L 9 this gives 4.5.
            store(le, Ext(toDouble(Ext(pmu.value))) * Ext(toDouble(Ext(pl.value))));
            return shortestText(le);
        }
    } catch (const Failure&) {
    }
    // Reached when a text does not parse or parsing throws: μ "x" and L "9" give "x × 9".
    return mu->second + " × " + l;
}

// Whether the default code ignores this input of the column: L and μ unless Le is
// worked out from them, fc unless the concrete is its custom entry (其它), fa unless the
// steel is. Its rules read them only then.
bool ignoredByDefaultCode(const codes::RuleSet& rules, const codes::InputTexts& texts, std::string_view key)
{
    // With Le given, both are ignored. With neither Le nor L, a lone μ has nothing to multiply and
    // is ignored too.
    if (key == "l" || key == "mu")
        return has(texts, "le") || !has(texts, "l");
    // A grade that was not given falls back to the code's default, so whether fc or fa counts is
    // decided by the grade the design really works with.
    auto custom = [&](const SelectionList& list, std::string_view gradeKey) {
        return list.indexOf(codes::givenOrDefault(rules.inputs(), texts, gradeKey)) == list.customIndex;
    };
    if (key == "fc")
        return !custom(concreteList(), "concrete");
    if (key == "fa")
        return !custom(steelList(), "steel");
    return false;
}

// Compares what the user gave (given) with what the code received (texts) to find the source of
// each value. The design is needed only for the input it refused.
std::vector<UsedInput> usedInputs(const codes::RuleSet& rules, const codes::InputTexts& given,
                                  const codes::InputTexts& texts, const codes::CodeDesign& design)
{
    std::vector<UsedInput> used;
    for (const codes::InputSpec& ruleInput : rules.inputs()) {
        const std::string key(ruleInput.key);
        // An ignored input is still listed when the design refused it, because markMissing looks
        // the refused key up in this list.
        if (isDefaultCode(rules) && design.invalidInput != key && ignoredByDefaultCode(rules, texts, key))
            continue;
        // Starts as Missing with no value; an input keeps that when it has no text, no derived Le
        // and no default.
        UsedInput u{key, {}, InputSource::Missing};
        // True when the key was given in neither form, so its text can only have been added by
        // compareCodes from alongsideOthers.
        const bool takenAlongside = !has(given, key) && !has(given, perCodeKey(key, rules.id())) && has(rules.alongsideOthers(), key);
        if (const auto it = texts.find(key); it != texts.end()) {
            u.value = it->second;
            // The per-code form is tested before the shared one: with both steel and
            // steel@en1994-1-1 given, en1994-1-1 reports its steel as per-code.
            u.source = takenAlongside                                ? InputSource::Derived
                : has(given, perCodeKey(key, rules.id())) ? InputSource::ForCode
                                                          : InputSource::Given;
        } else if (isDefaultCode(rules) && key == "le" && has(texts, "l")) {
            u.value = derivedLe(texts);
            u.source = InputSource::Derived;
        } else if (!ruleInput.defaultText.empty()) {
            u.value = std::string(ruleInput.defaultText);
            u.source = InputSource::Default;
        }
        used.push_back(std::move(u));
    }
    return used;
}

// Returns a pointer into c.inputs that may be written through, as markUnlistedGrades does; it is
// valid until that vector changes size.
UsedInput* usedInput(CodeComparison& c, std::string_view key)
{
    for (UsedInput& u : c.inputs)
        if (u.key == key)
            return &u;
    return nullptr;
}

// Null when the code does not take the input or ignored it.
const UsedInput* usedInput(const CodeComparison& c, std::string_view key)
{
    for (const UsedInput& u : c.inputs)
        if (u.key == key)
            return &u;
    return nullptr;
}

bool refused(const CodeComparison& c, std::string_view key)
{
    return c.design.outcome == codes::CodeOutcome::Invalid && c.design.invalidInput == key;
}

// A grade given in the shared form that some codes refuse: missing for them when another
// code designed with it (a name of other codes' lists), invalid for all when none did.
void markUnlistedGrades(std::vector<CodeComparison>& all)
{
    // Each grade key is judged on its own. If one code designs with a shared steel and another
    // refuses it, the refusing one becomes missing; if no code designs with it, the refusals stay
    // invalid.
    for (std::string_view key : kGradeKeys) {
        std::vector<CodeComparison*> refusing;
        bool taken = false;
        for (CodeComparison& c : all) {
            const UsedInput* u = usedInput(c, key);
            // A per-code grade was meant for this code alone, so its refusal stays invalid
            // whatever the other codes do.
            if (!u || u->source != InputSource::Given)
                continue;
            // A code that is invalid because of some other input counts neither way, as its
            // outcome does not show whether it takes this grade.
            if (refused(c, key))
                refusing.push_back(&c);
            else if (c.design.outcome != codes::CodeOutcome::Invalid)
                taken = true;
        }
        if (!taken)
            continue;
        for (CodeComparison* c : refusing) {
            // The lookup cannot be null, since the same key was found when the code was added to
            // refusing.
            usedInput(*c, key)->source = InputSource::Unlisted;
            c->missing = true;
        }
    }
}

// A code that refused an unlisted grade or a required input not given is missing; its
// message names every option it needs (the per-code form for a grade), then the code's
// own words on the input it refused.
void markMissing(CodeComparison& c)
{
    if (c.design.outcome != codes::CodeOutcome::Invalid)
        return;
    const UsedInput* refusedInput = usedInput(c, c.design.invalidInput);
    // Goes on for a code already marked by markUnlistedGrades, or one whose refused input was
    // never given. A bad value that was given stays plainly invalid.
    if (!c.missing && (!refusedInput || refusedInput->source != InputSource::Missing))
        return;
    // Collects every lacking input rather than just the refused one, so the user can supply them
    // in one go, for instance "needs --steel@en1994-1-1, --phi-t; " before the code's own message.
    std::string options;
    for (const UsedInput& u : c.inputs)
        if (u.source == InputSource::Unlisted || u.source == InputSource::Missing)
            options += (options.empty() ? "--" : ", --") +
                       (u.source == InputSource::Unlisted ? perCodeKey(u.key, c.rules->id()) : u.key);
    c.missing = true;
    c.field = c.design.invalidInput;
    c.message = "needs " + options + "; " + c.design.message;
}

// The width must be at least the id's length, or the unsigned subtraction wraps around. For
// "cecs28-90" (9 characters) and width 10, 3 blanks follow.
std::string padded(std::string_view id, std::size_t width) { return std::string(id) + std::string(width + 2 - id.size(), ' '); }

}  // namespace

std::string perCodeKey(std::string_view key, std::string_view code)
{
    return std::string(key) + kCodeMark + std::string(code);
}

const char* inputSourceName(InputSource source)
{
    switch (source) {
    case InputSource::Given: return "given";
    case InputSource::ForCode: return "per-code";
    case InputSource::Derived: return "derived";
    case InputSource::Default: return "default";
    case InputSource::Missing: return "missing";
    case InputSource::Unlisted: return "unlisted";
    }
    return "";
}

// Runs the design for each code first and marks the results afterwards; the returned entries point
// to the registry's rule sets and do not own them.
std::vector<CodeComparison> compareCodes(const codes::InputTexts& given)
{
    std::vector<CodeComparison> all;
    for (const codes::RuleSet* rules : codes::ruleSets()) {
        CodeComparison c;
        c.rules = rules;
        codes::InputTexts texts = textsFor(*rules, given);
        // emplace leaves an existing key untouched, so a value the user gave wins over the one
        // taken for comparison.
        for (const auto& [key, value] : rules->alongsideOthers())
            texts.emplace(key, value);
        c.design = rules->design(texts);
        c.inputs = usedInputs(*rules, given, texts, c.design);
        all.push_back(std::move(c));
    }
    // Needs the designs of all codes, and must run before markMissing, which reads the missing
    // flag and the Unlisted sources set here.
    markUnlistedGrades(all);
    for (CodeComparison& c : all)
        markMissing(c);
    return all;
}

const char* comparisonOutcome(const CodeComparison& c)
{
    return c.missing ? "missing" : codeOutcomeName(c.design.outcome);
}

int comparisonStatus(const CodeComparison& c) { return c.missing ? kExitMissing : exitStatus(c.design.outcome); }

int comparisonStatus(const std::vector<CodeComparison>& all)
{
    // The maximum relies on the numeric order of the exit constants. An empty list gives
    // kExitFound.
    int status = kExitFound;
    for (const CodeComparison& c : all)
        status = std::max(status, comparisonStatus(c));
    return status;
}

// Gives "-" when the code has no such input, and "- (missing)" when it has one without a value.
std::string materialText(const CodeComparison& c, std::string_view key)
{
    const UsedInput* u = usedInput(c, key);
    if (!u)
        return "-";
    return (u->value.empty() ? std::string("-") : u->value) + " (" + inputSourceName(u->source) + ")";
}

std::string inputsText(const CodeComparison& c)
{
    std::string text;
    // The order of this list is the order of the groups in the text, and a source left out of it
    // would not be printed.
    for (const InputSource source : {InputSource::Given, InputSource::ForCode, InputSource::Derived,
                                     InputSource::Default, InputSource::Missing, InputSource::Unlisted}) {
        // Grades are left out because writeCompareText prints them through materialText. A group
        // looks like "given: d 500, n 5000", and empty groups vanish.
        std::string group;
        for (const UsedInput& u : c.inputs)
            if (u.source == source && !isGradeKey(u.key))
                group += (group.empty() ? "" : ", ") + u.key + (u.value.empty() ? "" : " " + u.value);
        if (!group.empty())
            text += (text.empty() ? "" : "; ") + std::string(inputSourceName(source)) + ": " + group;
    }
    return text;
}

void writeCompareText(OutputBuffer& out, const std::vector<CodeComparison>& all)
{
    // The longest id is found first, so every line can be padded to the same column and padded
    // never gets too small a width.
    std::size_t width = 0;
    for (const CodeComparison& c : all)
        width = std::max(width, c.rules->id().size());
    for (const CodeComparison& c : all) {
        out << padded(c.rules->id(), width);
        if (!c.missing && c.design.outcome == codes::CodeOutcome::Found)
            out << codes::wallText(c.design);
        else
            out << comparisonOutcome(c) << ": " << (c.missing ? c.message : c.design.message);
        out << '\n';
    }
    out << '\n';
    for (const CodeComparison& c : all)
        out << padded(c.rules->id(), width) << "concrete " << materialText(c, "concrete") << ", steel "
            << materialText(c, "steel") << '\n'
            << std::string(width + 2, ' ') << inputsText(c) << '\n';
}

// Writes a bare member without enclosing braces, so the caller has to open and close the object
// around it.
void writeCompareJson(OutputBuffer& out, const std::vector<CodeComparison>& all)
{
    out << "\"compare\":[";
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CodeComparison& c = all[i];
        out << (i ? "," : "") << "{\"code\":";
        writeJsonString(out, c.rules->id());
        out << ",\"outcome\":\"" << comparisonOutcome(c) << "\",\"thickness\":" << codes::wallMillimetres(c.design);
        // For a missing code these are the texts set by markMissing; otherwise they are the
        // design's own, and an empty one leaves its member out.
        const std::string& field = c.missing ? c.field : c.design.invalidInput;
        const std::string& message = c.missing ? c.message : c.design.message;
        if (!field.empty()) {
            out << ",\"field\":";
            writeJsonString(out, field);
        }
        if (!message.empty()) {
            out << ",\"message\":";
            writeJsonString(out, message);
        }
        for (std::string_view key : kGradeKeys) {
            // Both grade members are written for every code, with an empty string where the code
            // lists no such input.
            const UsedInput* u = usedInput(c, key);
            out << ",\"" << key << "\":";
            writeJsonString(out, u ? u->value : std::string());
        }
        out << ",\"inputs\":[";
        for (std::size_t k = 0; k < c.inputs.size(); ++k) {
            const UsedInput& u = c.inputs[k];
            out << (k ? "," : "") << "{\"key\":";
            writeJsonString(out, u.key);
            // A missing input gets no value member, which keeps it apart from one given as an
            // empty text.
            if (u.source != InputSource::Missing) {
                out << ",\"value\":";
                writeJsonString(out, u.value);
            }
            out << ",\"source\":\"" << inputSourceName(u.source) << "\"}";
        }
        out << "]}";
    }
    out << ']';
}

}  // namespace valdrin::cli
