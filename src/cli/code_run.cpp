#include "code_run.h"

#include <algorithm>
#include <vector>

#include "catalogue_run.h"
#include "code_batch_columns.h"
#include "code_output.h"
#include "compare.h"
#include "codes/cecs28_90/cecs28_90_rule_set.h"
#include "default_form.h"
#include "exit_status.h"
#include "json_report.h"
#include "run_files.h"
#include "trial_table.h"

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
    for (const codes::InputSpec& ruleInput : rules.inputs()) {
        if (const auto it = given.find(perCodeKey(ruleInput.key, rules.id())); it != given.end())
            texts.emplace(std::string(ruleInput.key), it->second);
        else if (const auto shared = given.find(ruleInput.key); shared != given.end())
            texts.insert(*shared);
    }
    return texts;
}

codes::CodeDesign defaultDesign(const ColumnInputs& inputs, TrialObserver* observer)
{
    const std::string& t = inputs[Input::t];
    const std::optional<std::int32_t> checked = thicknessToCheck(t);
    if (checked && *checked < 0)
        return codes::Cecs2890RuleSet::refusedDesign(notAThicknessToCheck(t));
    return codes::cecs2890Rules().design(defaultRulesTexts(inputs), checked, observer);
}

namespace {

// The design of a single run, made once: the default code's through its own trial
// table with --trials, a thickness to check that is not one refused before any design.
codes::CodeDesign designOnce(const Options& options, const codes::RuleSet& rules, OutputBuffer& out)
{
    if (options.catalogue)
        return designWithCatalogue(rules, commandLineTexts(options), *options.catalogue, options.diameterRange,
                                   options.given[static_cast<std::size_t>(Input::t)] ? options.inputs[Input::t] : "");
    if (&rules != &codes::defaultRuleSet())
        return rules.design(options.codeInputs, rules.checkedWall(options.inputs[Input::t], options.codeInputs));
    if (!options.trials)
        return defaultDesign(options.inputs);
    TrialTable table(out);
    return defaultDesign(options.inputs, &table);
}

// Where the files of a single run come from: its design. A code's report is made of a
// search or of a checked thickness; the default code's says why a run has none in its
// own words.
RunFileSources fileSources(const Options& options, const codes::RuleSet& rules, const codes::CodeDesign& design,
                           bool defaultForm)
{
    return {[&options, &rules, &design, defaultForm](ReportWriter& writer,
                                                     std::string& why) -> std::optional<report::Report> {
                const std::string mark = options.title.value_or("");
                const std::string project = options.project.value_or("");
                if (defaultForm)
                    return writer.reportOfDefault(design, mark, why, project);
                if (!design.record) {
                    why = design.message;
                    return std::nullopt;
                }
                return writer.reportOf(rules, design, mark, project, why);
            },
            [&rules, &design] { return rules.envelopeSvg(design); }};
}

}  // namespace

int runSingle(const Options& options, OutputBuffer& out, OutputBuffer& errors)
{
    // Without --code the default code runs and prints in the program's own forms; with a
    // catalogue in the form of every code, which names the section.
    const bool defaultForm = !options.code && !options.catalogue;
    const codes::RuleSet& rules = options.code ? *options.code : codes::defaultRuleSet();
    const codes::CodeDesign design = designOnce(options, rules, out);
    if (defaultForm)
        writeDefaultDiagnostics(errors, design, options.trials);
    int status = 0;
    const ReportFiles files = writeRunFiles(options, fileSources(options, rules, design, defaultForm), errors, status);
    if (defaultForm)
        return std::max(status, writeDefaultForm(out, design, options.json, options.trials, files));
    if (options.json)
        writeCodeJson(out, rules.id(), design, 0, &files);
    else
        writeCodeText(out, rules, design);
    return std::max(status, exitStatus(design.outcome));
}

int runCompare(const Options& options, OutputBuffer& out)
{
    const std::vector<CodeComparison> all = compareCodes(options.codeInputs);
    if (options.json) {
        out << '{';
        writeCompareJson(out, all);
        out << "}\n";
    } else {
        writeCompareText(out, all);
    }
    return comparisonStatus(all);
}

}  // namespace valdrin::cli
