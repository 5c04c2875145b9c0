#include "code_output.h"

#include "catalogues/section_line.h"
#include "catalogues/section_search.h"
#include "json_report.h"
#include "kernel/number_text.h"
#include "kernel/fixed_point.h"

namespace valdrin::cli {

namespace {

// The words of the text output in a rule set's language.
struct Words {
    const char* thickness;     // before the thickness found
    const char* insufficient;
    const char* invalid;
    const char* error;
    const char* checked;       // before a checked thickness
    const char* enough;
    const char* notEnough;
    const char* beyond;
    const char* utilisation;
    const char* conditions;
    const char* separator;     // after a caption
};

constexpr Words kChinese{"钢管壁厚 t = ", "截面不够", "数据错误", "计算错误", "验算壁厚 t = ", "满足", "不满足",
                         "超出范围", "利用率", "使用条件", "："};
constexpr Words kEnglish{"tube thickness t = ", "no thickness suffices", "invalid input", "calculation error",
                         "checked thickness t = ", "passes", "fails", "out of range", "utilisation", "conditions",
                         ": "};

const Words& wordsOf(const codes::RuleSet& rules)
{
    return rules.language().starts_with("zh") ? kChinese : kEnglish;
}

std::string unitSuffix(std::string_view unit)
{
    std::string suffix;
    for (std::size_t i = 0; i < unit.size(); ++i) {
        const char c = unit[i];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            suffix += c;
        else if (unit.substr(i).starts_with("²"))
            suffix += '2';
        else if (unit.substr(i).starts_with("³"))
            suffix += '3';
        else if (unit.substr(i).starts_with("⁴"))
            suffix += '4';
        else if (c == '%')
            suffix += "pct";
    }
    return suffix;
}

std::string utilisationText(const codes::CodeDesign& d)
{
    return d.utilisation ? formatFixed(*d.utilisation, 4) : std::string();
}

}  // namespace

const char* codeOutcomeName(codes::CodeOutcome outcome)
{
    using codes::CodeOutcome;
    switch (outcome) {
    case CodeOutcome::Found: return "found";
    case CodeOutcome::Insufficient: return "insufficient";
    case CodeOutcome::Invalid: return "invalid";
    case CodeOutcome::Error: return "error";
    case CodeOutcome::Enough: return "ok";
    case CodeOutcome::NotEnough: return "not enough";
    case CodeOutcome::BeyondRange: return "beyond range";
    }
    return "";
}

const char* designOutcomeName(const codes::CodeDesign& d)
{
    return catalogues::foundSection(d) ? "found" : codeOutcomeName(d.outcome);
}

std::string figureColumn(const codes::NamedFigure& f)
{
    const std::string suffix = unitSuffix(f.unit);
    return suffix.empty() ? f.key : f.key + "_" + suffix;
}

std::string figureText(const codes::NamedFigure& f) { return formatFixed(f.value, f.decimals); }

void writeCodeText(OutputBuffer& out, const codes::RuleSet& rules, const codes::CodeDesign& d)
{
    using codes::CodeOutcome;
    const Words& w = wordsOf(rules);
    if (d.section)
        out << catalogues::sectionLine(d, &w == &kChinese) << '\n';
    out << rules.title() << w.separator;
    switch (d.outcome) {
    case CodeOutcome::Found: out << w.thickness << codes::wallText(d); break;
    case CodeOutcome::Insufficient: out << w.insufficient << w.separator << d.message; break;
    case CodeOutcome::Invalid: out << w.invalid << w.separator << d.message << " (" << d.invalidInput << ')'; break;
    case CodeOutcome::Error: out << w.error << w.separator << d.message; break;
    case CodeOutcome::Enough:
    case CodeOutcome::NotEnough:
        out << w.checked << codes::wallText(d) << w.separator << (d.outcome == CodeOutcome::Enough ? w.enough : w.notEnough);
        break;
    case CodeOutcome::BeyondRange: out << w.beyond << w.separator << d.message; break;
    }
    out << '\n';
    if (d.figures.empty())
        return;
    if (d.utilisation)
        out << d.governing << w.separator << w.utilisation << ' ' << utilisationText(d) << '\n';
    for (const codes::NamedFigure& f : d.figures)
        out << f.symbol << " = " << figureText(f) << (f.unit.empty() ? "" : " ") << f.unit << '\n';
    for (const Condition& c : d.conditions)
        out << w.conditions << w.separator << c.quantity << ' ' << formatFixed(c.value, c.decimals) << ' ' << c.limit
            << ' ' << (c.holds ? "✔" : "✘") << " (" << c.reference << ")\n";
}

void writeCodeJson(OutputBuffer& out, std::string_view code, const codes::CodeDesign& d, int line,
                   const ReportFiles* files)
{
    out << '{';
    if (line > 0)
        out << "\"line\":" << line << ',';
    out << "\"code\":";
    writeJsonString(out, code);
    out << ",\"outcome\":\"" << designOutcomeName(d) << "\",\"thickness\":" << codes::wallMillimetres(d);
    if (d.section) {
        const codes::SectionChoice& c = *d.section;
        out << ",\"catalogue\":";
        writeJsonString(out, c.catalogue);
        if (c.chosen) {
            out << ",\"designation\":";
            writeJsonString(out, c.chosen->designation);
            out << ",\"D_mm\":" << shortestText(c.chosen->diameter) << ",\"mass_kg_m\":\""
                << formatFixed(c.chosen->massPerMetre, 2) << '"';
        }
        out << ",\"sections_failing\":" << c.lighter.size();
    }
    if (!d.invalidInput.empty()) {
        out << ",\"field\":";
        writeJsonString(out, d.invalidInput);
    }
    if (!d.message.empty()) {
        out << ",\"message\":";
        writeJsonString(out, d.message);
    }
    if (!d.figures.empty()) {
        out << ",\"governing\":";
        writeJsonString(out, d.governing);
        out << ",\"utilisation\":";
        writeJsonString(out, utilisationText(d));
        out << ",\"figures\":{";
        for (std::size_t i = 0; i < d.figures.size(); ++i) {
            out << (i ? "," : "");
            writeJsonString(out, figureColumn(d.figures[i]));
            out << ':';
            writeJsonString(out, figureText(d.figures[i]));
        }
        out << '}';
        writeJsonConditions(out, d.conditions);
        writeJsonUnchecked(out, d.unchecked);
    }
    writeFileOutcomes(out, files);
    out << "}\n";
}

}  // namespace valdrin::cli
