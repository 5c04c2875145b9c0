#include "code_run.h"

#include <algorithm>
#include <vector>

#include "code_output.h"
#include "exit_status.h"
#include "json_report.h"
#include "run_files.h"

namespace valdrin::cli {

codes::InputTexts defaultRulesTexts(const ColumnInputs& inputs)
{
    return {{"d", inputs[Input::d]},         {"le", inputs[Input::Le]},   {"n", inputs[Input::N]},
            {"m", inputs[Input::M]},         {"concrete", inputs[Input::concrete]}, {"fc", inputs[Input::fc]},
            {"steel", inputs[Input::steel]}, {"fa", inputs[Input::fa]}};
}

codes::InputTexts textsFor(const codes::RuleSet& rules, const codes::InputTexts& given)
{
    codes::InputTexts texts;
    for (const codes::InputSpec& ruleInput : rules.inputs())
        if (const auto it = given.find(ruleInput.key); it != given.end())
            texts.insert(*it);
    return texts;
}

int runCode(const Options& options, OutputBuffer& out, OutputBuffer& errors)
{
    const codes::RuleSet& rules = *options.code;
    const codes::CodeDesign design = rules.design(options.codeInputs, thicknessToCheck(options.inputs[Input::t]));
    int status = 0;
    const bool searched = design.outcome == codes::CodeOutcome::Found || design.outcome == codes::CodeOutcome::Insufficient;
    const RunFileSources sources{
        [&](ReportWriter& writer, std::string& why) -> std::optional<report::Report> {
            if (!searched) {
                why = design.message;
                return std::nullopt;
            }
            return writer.reportOf(rules, design, options.title.value_or(""), options.project.value_or(""), why);
        },
        [&] { return rules.envelopeSvg(design); }};
    const ReportFiles files = writeRunFiles(options, sources, errors, status);
    if (options.json)
        writeCodeJson(out, rules.id(), design, 0, &files);
    else
        writeCodeText(out, rules, design);
    return std::max(status, exitStatus(design.outcome));
}

int runCompare(const Options& options, OutputBuffer& out)
{
    std::vector<codes::CodeDesign> designs;
    int status = 0;
    for (const codes::RuleSet* rules : codes::ruleSets()) {
        designs.push_back(rules->design(textsFor(*rules, options.codeInputs)));
        status = std::max(status, exitStatus(designs.back().outcome));
    }
    if (options.json) {
        out << '{';
        writeCompareJson(out, designs);
        out << "}\n";
        return status;
    }
    std::size_t width = 0;
    for (const codes::RuleSet* rules : codes::ruleSets())
        width = std::max(width, rules->id().size());
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const std::string_view id = codes::ruleSets()[i]->id();
        out << id << std::string(width + 2 - id.size(), ' ');
        if (designs[i].outcome == codes::CodeOutcome::Found)
            out << designs[i].thickness << " mm";
        else
            out << codeOutcomeName(designs[i].outcome) << ": " << designs[i].message;
        out << '\n';
    }
    return status;
}

}  // namespace valdrin::cli
