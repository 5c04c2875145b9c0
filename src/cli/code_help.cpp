#include "code_help.h"

#include <algorithm>
#include <string_view>

#include "codes/rule_set.h"

namespace valdrin::cli {

namespace {

// Where --help's descriptions start, and the width its lines keep to.
constexpr std::size_t kDescriptionColumn = 19;
constexpr std::size_t kLineWidth = 85;

// Characters of UTF-8 text, for the columns of the help (every character one column).
std::size_t columns(std::string_view utf8)
{
    return static_cast<std::size_t>(std::ranges::count_if(utf8, [](char c) { return (c & 0xC0) != 0x80; }));
}

// The words of text filled into lines of at most kLineWidth columns, each line after
// the first starting at indent (the first continues `line`, as long as it is).
std::string filled(std::string line, std::string_view text, std::size_t indent)
{
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        const bool first = line.empty() || line.back() == ' ';
        if (!first && columns(line) + 1 + columns(word) > kLineWidth) {
            out += line + "\n";
            line = std::string(indent, ' ');
        } else if (!first) {
            line += ' ';
        }
        line += word;
        start = end + 1;
    }
    return out + line + "\n";
}

// Text in roff, where a hyphen is written "\-" and a backslash "\e".
std::string roff(std::string_view text)
{
    std::string out;
    for (char c : text)
        out += c == '-' ? std::string("\\-") : c == '\\' ? std::string("\\e") : std::string(1, c);
    return out;
}

std::string inputDefault(const codes::InputSpec& input)
{
    if (input.flag)
        return "";
    return input.defaultText.empty() ? "; required" : "; default " + std::string(input.defaultText);
}

bool isDefault(const codes::RuleSet& rules) { return &rules == &codes::defaultRuleSet(); }

}  // namespace

std::string codeChoiceHelp()
{
    std::size_t width = 0;
    for (const codes::RuleSet* rules : codes::ruleSets())
        width = std::max(width, rules->id().size());
    std::string text = "  --code ID        the rules to design to, one of\n";
    const std::size_t summaryColumn = kDescriptionColumn + 2 + width + 3;
    for (const codes::RuleSet* rules : codes::ruleSets()) {
        std::string line = std::string(kDescriptionColumn + 2, ' ') + std::string(rules->id());
        line.resize(summaryColumn, ' ');
        text += filled(line, rules->summary(), summaryColumn);
    }
    return text;
}

std::string codeInputsHelp()
{
    std::string text;
    for (const codes::RuleSet* rules : codes::ruleSets()) {
        if (isDefault(*rules))
            continue;
        text += "  " + std::string(rules->id()) + " (" + std::string(rules->title()) + "):\n";
        for (const codes::InputSpec& ruleInput : rules->inputs()) {
            std::string option = "    --" + std::string(ruleInput.key) + (ruleInput.flag ? "" : " TEXT");
            option.resize(std::max<std::size_t>(option.size() + 1, 20), ' ');
            std::string unit(ruleInput.unit);
            unit.resize(std::max<std::size_t>(unit.size() + 1, 6), ' ');
            text += option + unit + std::string(ruleInput.meaning) + inputDefault(ruleInput) + "\n";
        }
    }
    return text;
}

std::string codeManualRoff()
{
    std::string text = ".TP\n.BI \\-\\-code \" ID\"\nthe rules to design to, one of:\n.RS\n";
    for (const codes::RuleSet* rules : codes::ruleSets())
        text += ".TP\n.B " + roff(rules->id()) + "\n" + roff(rules->summary()) + "\n";
    text += ".RE\n";
    for (const codes::RuleSet* rules : codes::ruleSets()) {
        if (isDefault(*rules))
            continue;
        text += ".PP\nThe inputs of " + roff(rules->id()) + " (" + roff(rules->title()) + "):\n";
        for (const codes::InputSpec& ruleInput : rules->inputs()) {
            text += ".TP\n" + std::string(ruleInput.flag ? ".B " : ".BI ") + "\\-\\-" + roff(ruleInput.key) +
                    (ruleInput.flag ? "" : " \" TEXT\"") + "\n" + roff(ruleInput.meaning);
            if (!ruleInput.unit.empty())
                text += ", " + roff(ruleInput.unit);
            text += roff(inputDefault(ruleInput)) + "\n";
        }
    }
    return text;
}

}  // namespace valdrin::cli
