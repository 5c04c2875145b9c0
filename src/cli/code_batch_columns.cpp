#include "code_batch_columns.h"

#include <algorithm>

#include "code_run.h"
#include "compare.h"
#include "failure/failure.h"
#include "letter_case.h"
#include "text/outside_text.h"

namespace valdrin::cli {

namespace {

// The input key of some rule set that a column name stands for, in its own spelling;
// KEY@CODE (steel@en1994-1-1) stands for that code's input alone.
std::optional<std::string> inputKey(std::string_view name)
{
    const std::size_t mark = name.find(kCodeMark);
    for (const codes::RuleSet* rules : codes::ruleSets()) {
        if (mark != std::string_view::npos && !sameLetters(name.substr(mark + 1), rules->id()))
            continue;
        for (const codes::InputSpec& ruleInput : rules->inputs())
            if (sameLetters(name.substr(0, mark), ruleInput.key))
                return mark == std::string_view::npos ? std::string(ruleInput.key)
                                                      : perCodeKey(ruleInput.key, rules->id());
    }
    return std::nullopt;
}

// A column name as engineers write it: without spaces, a unit in brackets or after a
// comma, or a closing colon ("钢管外径 d (mm)" is "钢管外径d").
std::string plainName(std::string_view name)
{
    std::string plain;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::string_view rest = name.substr(i);
        if (rest.starts_with("(") || rest.starts_with("（") || rest.starts_with(",") || rest.starts_with("，") ||
            rest.starts_with("[") || rest == ":" || rest == "：")
            break;
        if (name[i] != ' ')
            plain += name[i];
    }
    return plain;
}

// The names the window gives its inputs, with or without the symbol after them.
struct WindowName {
    std::string_view name, symbol, key;
};
constexpr WindowName kWindowNames[] = {
    {"钢管外径", "d", "d"},        {"等效长度", "Le", "le"},         {"轴向压力", "N", "n"},
    {"弯矩", "M", "m"},            {"砼强度等级", "", "concrete"},   {"钢材", "", "steel"},
    {"砼抗压强度设计值", "fc", "fc"}, {"钢材强度设计值", "fa", "fa"},
};

// The input key of a column named as the window names its input ("钢管外径d", "弯  矩M",
// "钢材:"), or by the symbol of an input other than a force ("μ", "φt", "f′c"): an
// analysis program's M2 is a moment about an axis, not a code's larger end moment.
std::optional<std::string> windowKey(std::string_view name)
{
    const std::string plain = plainName(name);
    for (const WindowName& w : kWindowNames)
        if (plain == w.name || (!w.symbol.empty() && sameLetters(plain, std::string(w.name) + std::string(w.symbol))))
            return std::string(w.key);
    for (const codes::RuleSet* rules : codes::ruleSets())
        for (const codes::InputSpec& ruleInput : rules->inputs())
            if (!ruleInput.symbol.empty() && plain == ruleInput.symbol && !codes::isLoadInput(ruleInput))
                return std::string(ruleInput.key);
    return std::nullopt;
}

}  // namespace

bool isCodeColumn(std::string_view name) { return sameLetters(name, kCodeColumn) || name == "规范"; }

const codes::RuleSet* ruleSetCalled(std::string_view name)
{
    for (const codes::RuleSet* rules : codes::ruleSets())
        if (sameLetters(name, rules->id()) || sameLetters(name, rules->title()))
            return rules;
    return nullptr;
}

Columns columnsOf(const CsvRecord& header)
{
    Columns c;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < header.count; ++i) {
        const std::string_view name = trimmedCell(header[i]);
        std::optional<std::string> key;
        std::string what;
        if (isCodeColumn(name)) {
            c.code = i;
            what = kCodeColumn;
        } else if (sameLetters(name, kCatalogueColumn)) {
            c.catalogue = i;
            what = kCatalogueColumn;
        } else if (sameLetters(name, kCheckColumn)) {
            c.check = i;
            what = kCheckColumn;
        } else if ((key = inputKey(name)) || (key = windowKey(name))) {
            what = *key;
        }
        if (!what.empty()) {
            if (std::ranges::find(seen, what) != seen.end())
                throw Failure(FailureKind::BatchColumnTwice, text::quotedValue(name));
            seen.push_back(what);
        }
        c.keys.push_back(std::move(key));
    }
    return c;
}

codes::InputTexts commandLineTexts(const Options& o)
{
    if (o.code || o.compare)
        return o.codeInputs;
    const codes::InputTexts all = defaultRulesTexts(o.inputs);
    codes::InputTexts given;
    const std::pair<Input, const char*> keys[] = {{Input::d, "d"},   {Input::Le, "le"},      {Input::N, "n"},
                                                  {Input::M, "m"},   {Input::concrete, "concrete"}, {Input::fc, "fc"},
                                                  {Input::steel, "steel"}, {Input::fa, "fa"}};
    for (const auto& [input, key] : keys)
        if (o.given[static_cast<std::size_t>(input)])
            given[key] = all.at(key);
    return given;
}

}  // namespace valdrin::cli
