#include "options.h"

#include <algorithm>
#include <charconv>

#include "catalogues/catalogue_list.h"
#include "catalogues/section_search.h"
#include "codes/rule_set.h"
#include "compare.h"
#include "member_columns.h"
#include "report_writer.h"
#include "text/outside_text.h"

namespace valdrin::cli {

namespace {

// The input an option such as --d sets.
std::optional<Input> valueOption(std::string_view name)
{
    for (std::size_t i = 0; i < kInputCount; ++i) {
        const auto input = static_cast<Input>(i);
        if (name == inputInfo(input).option)
            return input;
    }
    return std::nullopt;
}

// The options besides the inputs that take a value.
constexpr std::string_view kValueOptions[] = {"--batch",      "--encoding",      "--report", "--chart",
                                              "--title",      "--report-dir",    "--report-format",
                                              "--code",       "--chart-nm",      "--project",  "--mark-column",
                                              "--jobs",       "--member-column", "--combination-column",
                                              "--map",        "--map-file",      "--compression",
                                              "--catalogue",  "--d-range"};

constexpr std::string_view kCheckOption = "--check-t";

// More processes than this would only contend for the same cores.
constexpr std::size_t kMostJobs = 256;

// Whose inputs the options set: the default rules' (the design core's fields), one
// rule set's, or those of every rule set (--compare).
struct InputTable {
    const codes::RuleSet* code = nullptr;
    bool every = false;
    bool byRuleSets() const { return code || every; }
};

// The rule-set input an option such as --m1 sets under the table, and the key it is
// kept under: its own, or with --compare KEY@CODE for the per-code form
// (--steel@en1994-1-1), which sets that code's input alone.
struct CodeOption {
    const codes::InputSpec* input = nullptr;
    std::string key;
};

std::optional<CodeOption> codeInput(std::string_view name, const InputTable& table)
{
    if (!name.starts_with("--"))
        return std::nullopt;
    auto find = [](const codes::RuleSet& rules, std::string_view key) -> const codes::InputSpec* {
        for (const codes::InputSpec& ruleInput : rules.inputs())
            if (key == ruleInput.key)
                return &ruleInput;
        return nullptr;
    };
    if (table.code) {
        if (const codes::InputSpec* input = find(*table.code, name.substr(2)))
            return CodeOption{input, std::string(input->key)};
        return std::nullopt;
    }
    if (!table.every)
        return std::nullopt;
    const std::size_t mark = name.find(kCodeMark);
    const std::string_view key = name.substr(2, mark == std::string_view::npos ? mark : mark - 2);
    if (mark != std::string_view::npos) {
        const codes::RuleSet* rules = codes::ruleSetNamed(name.substr(mark + 1));
        const codes::InputSpec* input = rules ? find(*rules, key) : nullptr;
        if (!input)
            return std::nullopt;
        return CodeOption{input, perCodeKey(input->key, rules->id())};
    }
    for (const codes::RuleSet* rules : codes::ruleSets())
        if (const codes::InputSpec* input = find(*rules, key))
            return CodeOption{input, std::string(input->key)};
    return std::nullopt;
}

bool takesValue(std::string_view name, const InputTable& table)
{
    if (std::ranges::find(kValueOptions, name) != std::end(kValueOptions))
        return true;
    if (!table.byRuleSets())
        return valueOption(name).has_value();
    const std::optional<CodeOption> ruleInput = codeInput(name, table);
    return name == kCheckOption || (ruleInput && !ruleInput->input->flag);
}


// One command-line word: "--opt=VALUE" split into its name and the VALUE attached.
struct Word {
    std::string_view name;
    std::optional<std::string_view> attached;
};

Word splitWord(std::string_view arg)
{
    if (arg.starts_with("--"))
        if (const auto eq = arg.find('='); eq != std::string_view::npos)
            return {arg.substr(0, eq), arg.substr(eq + 1)};
    return {arg, std::nullopt};
}

// Whether --encoding and --report-format were given: their values have defaults, and
// only the checks of the combinations need to know.
struct FormatsGiven {
    bool encoding = false;
    bool reportFormat = false;
    bool code = false;  // --code, whichever rule set it names
    bool compression = false;
};

bool givenInput(const Options& o, Input input) { return o.given[static_cast<std::size_t>(input)]; }

// Sets an option that takes a value (takesValue); returns the usage error, or "".
std::string setValue(Options& o, FormatsGiven& given, const InputTable& table, std::string_view name,
                     std::string_view value)
{
    const std::optional<Input> input = table.byRuleSets() && name != kCheckOption ? std::nullopt : valueOption(name);
    if (input) {
        o.inputs[*input] = value;
        o.given[static_cast<std::size_t>(*input)] = true;
    } else if (const std::optional<CodeOption> ruleInput = codeInput(name, table)) {
        o.codeInputs[ruleInput->key] = std::string(value);
    } else if (name == "--code") {
        if (!codes::ruleSetNamed(value))
            return "unknown code " + text::quotedValue(value) + " (" + codes::ruleSetIds() + ")";
        given.code = true;
    } else if (name == "--catalogue") {
        o.catalogue = catalogues::catalogueNamed(value);
        if (!o.catalogue)
            return "unknown catalogue " + text::quotedValue(value) + " (" + catalogues::catalogueNames() + ")";
    } else if (name == "--d-range") {
        o.diameterRange = catalogues::diameterRange(value);
        if (!o.diameterRange)
            return "--d-range needs MIN..MAX, two positive numbers with MIN <= MAX, not " + text::quotedValue(value);
    } else if (name == "--chart-nm") {
        o.chartNm = std::string(value);
    } else if (name == "--project") {
        o.project = std::string(value);
    } else if (name == "--batch") {
        o.batch = std::string(value);
    } else if (name == "--report") {
        o.report = std::string(value);
    } else if (name == "--chart") {
        o.chart = std::string(value);
    } else if (name == "--title") {
        o.title = std::string(value);
    } else if (name == "--report-dir") {
        o.reportDir = std::string(value);
    } else if (name == "--mark-column") {
        o.markColumn = std::string(value);
    } else if (name == "--member-column") {
        o.memberColumn = std::string(value);
    } else if (name == "--combination-column") {
        o.combinationColumn = std::string(value);
    } else if (name == "--map") {
        ParsedMap parsed = parseColumnMap(value, ',');
        if (!parsed.error.empty())
            return "--map: " + parsed.error;
        o.columnMap.insert(o.columnMap.end(), parsed.pairs.begin(), parsed.pairs.end());
    } else if (name == "--map-file") {
        o.mapFile = std::string(value);
    } else if (name == "--compression") {
        if (value != "negative" && value != "positive")
            return "--compression needs negative or positive, not " + text::quotedValue(value);
        o.compressionNegative = value == "negative";
        given.compression = true;
    } else if (name == "--jobs") {
        std::size_t jobs = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
        if (error != std::errc() || end != value.data() + value.size() || jobs < 1 || jobs > kMostJobs)
            return "--jobs needs a whole number from 1 to " + std::to_string(kMostJobs) + ", not " +
                   text::quotedValue(value);
        o.jobs = jobs;
    } else if (name == "--report-format") {
        if (value != "pdf" && value != "html")
            return "unknown report format " + text::quotedValue(value) + " (pdf or html)";
        o.htmlReports = value == "html";
        given.reportFormat = true;
    } else if (name == "--encoding") {
        if (!parseBatchEncoding(value, o.encoding))
            return "unknown encoding " + text::quotedValue(value) + " (utf-8 or gb18030)";
        given.encoding = true;
    }
    return {};
}

// Why a word of the per-code form (--KEY@CODE) sets nothing.
std::string perCodeOptionError(std::string_view name, const InputTable& table)
{
    const std::size_t mark = name.find(kCodeMark);
    const std::string_view code = name.substr(mark + 1);
    if (!table.every)
        return std::string(name) + ": the per-code form --INPUT@CODE is for --compare";
    const codes::RuleSet* rules = codes::ruleSetNamed(code);
    if (!rules)
        return std::string(name) + ": unknown code " + text::quotedValue(code) + " (" + codes::ruleSetIds() + ")";
    return std::string(name) + ": " + std::string(rules->id()) + " takes no input " +
           text::quotedValue(name.substr(2, mark - 2));
}

// Sets an option that takes no value; returns the usage error, or "".
std::string setFlag(Options& o, const InputTable& table, std::string_view name)
{
    if (const std::optional<CodeOption> ruleInput = codeInput(name, table); ruleInput && ruleInput->input->flag)
        o.codeInputs[ruleInput->key] = "1";
    else if (name == "--json")
        o.json = true;
    else if (name == "--strict") {
        // Accepted for older scripts: every run refuses a box text not in its list.
    } else if (name == "--excel")
        o.excel = true;
    else if (name == "--trials")
        o.trials = true;
    else if (name == "--catalogues")
        o.listCatalogues = true;
    else if (name == "--list")
        o.listSections = true;
    else if (name == "--combinations")
        o.combinations = true;
    else if (name == "--compare")
        o.compare = true;
    else if (name == "--help" || name == "-h")
        o.help = true;
    else if (name == "--version")
        o.version = true;
    else if (name.starts_with("--") && name.find(kCodeMark) != std::string_view::npos)
        return perCodeOptionError(name, table);
    else if (name.starts_with("-"))
        return "unknown option " + text::quotedValue(name, "", "");
    else
        return "unexpected argument " + text::quotedValue(name);
    return {};
}

// The input table the words choose: a --code other than the default (the last one
// given) or --compare. Read with every option of every table, only to find those two;
// the words are read again with the table chosen, which reports what is wrong with them.
InputTable inputTableOf(std::span<const std::string_view> args)
{
    const InputTable every{nullptr, true};
    std::optional<std::string_view> code;
    bool compare = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Word word = splitWord(args[i]);
        const bool value = takesValue(word.name, every) || valueOption(word.name).has_value();
        if (!value || word.attached) {
            compare = compare || (word.name == "--compare" && !word.attached);
            if (word.name == "--code" && word.attached)
                code = word.attached;
            continue;
        }
        if (i + 1 == args.size())
            break;
        if (word.name == "--code")
            code = args[i + 1];
        ++i;
    }
    const codes::RuleSet* rules = code ? codes::ruleSetNamed(*code) : nullptr;
    if (rules == codes::ruleSets().front())
        rules = nullptr;  // the default rules keep their own path
    return {compare ? nullptr : rules, compare};
}

// Reads the words into o; returns the first usage error, or "".
std::string readWords(std::span<const std::string_view> args, Options& o, FormatsGiven& given)
{
    const InputTable table = inputTableOf(args);
    o.code = table.code;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Word word = splitWord(args[i]);
        if (!takesValue(word.name, table)) {
            if (word.attached)
                return "option " + text::quotedValue(word.name, "", "") + " takes no value";
            if (std::string error = setFlag(o, table, word.name); !error.empty())
                return error;
            continue;
        }
        if (!word.attached && i + 1 == args.size())
            return "option " + std::string(word.name) + " needs a value";
        const std::string_view value = word.attached ? *word.attached : args[++i];
        if (std::string error = setValue(o, given, table, word.name, value); !error.empty())
            return error;
    }
    return {};
}

// The combinations of the member options; the usage error, or "".
std::string memberModeError(const Options& o, const FormatsGiven& given)
{
    if ((o.membersAsked() || given.compression) && !o.batch)
        return "--member-column, --combination-column, --map, --map-file, --compression and --combinations need --batch";
    if (o.membersAsked() && o.compare)
        return "--compare prints the thicknesses of rows side by side; it cannot be combined with members";
    return {};
}

// The combinations that choose how the run is made and what it writes; the usage error,
// or "".
std::string runModeError(const Options& o, const FormatsGiven& given)
{
    if (o.trials && (o.json || o.batch))
        return "--trials cannot be combined with --json or --batch";
    if (const codes::RuleSet& code = o.code ? *o.code : codes::defaultRuleSet();
        givenInput(o, Input::t) && !code.checkedWall(o.inputs[Input::t], o.codeInputs))
        return "--check-t needs " + std::string(code.checkedWallForm()) + ", not " + text::quotedValue(o.inputs[Input::t]);
    if (o.trials && givenInput(o, Input::t))
        return "--trials cannot be combined with --check-t";
    if (o.compare && given.code)
        return "--compare runs every code; it cannot be combined with --code";
    if (o.compare && (o.trials || givenInput(o, Input::t) || o.report || o.chart || o.chartNm || o.reportDir))
        return "--compare prints the thicknesses side by side; it cannot be combined with --trials, --check-t, "
               "--report, --chart, --chart-nm or --report-dir";
    if (o.trials && o.code)
        return "--trials lists the trials of the default code (cecs28-90) only";
    if (given.encoding && !o.batch)
        return "--encoding needs --batch";
    if (o.excel && (!o.batch || o.json))
        return "--excel needs --batch and CSV output";
    return memberModeError(o, given);
}

// The combinations of the catalogue options; the usage error, or "".
std::string catalogueError(const Options& o)
{
    if (o.listSections && !o.catalogue)
        return "--list needs --catalogue";
    if (o.diameterRange && !o.catalogue)
        return "--d-range needs --catalogue";
    if (!o.catalogue)
        return {};
    const bool diameter = o.code ? o.codeInputs.contains("d") : givenInput(o, Input::d);
    if (o.diameterRange && diameter)
        return "--d-range and --d cannot be combined: --d asks for one diameter";
    if (givenInput(o, Input::t) && !diameter && !o.batch)
        return "--check-t with --catalogue needs --d: the section is the one of that D and t";
    if (o.compare || o.trials || o.membersAsked())
        return "--catalogue cannot be combined with --compare, --trials or members";
    return {};
}

// The combinations of the report options; the usage error, or "".
std::string reportFilesError(const Options& o, const FormatsGiven& given)
{
    const auto reportFormat = o.report ? report::reportFormatOf(*o.report) : std::nullopt;
    if (o.report && reportFormat != report::ReportFormat::Pdf && reportFormat != report::ReportFormat::Html)
        return "--report needs a file name ending in .pdf or .html, not " + text::quotedValue(*o.report);
    if (o.chart && report::reportFormatOf(*o.chart) != report::ReportFormat::CurveSvg)
        return "--chart needs a file name ending in .svg, not " + text::quotedValue(*o.chart);
    if (o.chart && o.code && !o.code->drawsCapacityChart())
        return "--chart: " + std::string(o.code->id()) + " draws no capacity chart";
    if (o.chartNm && report::reportFormatOf(*o.chartNm) != report::ReportFormat::CurveSvg)
        return "--chart-nm needs a file name ending in .svg, not " + text::quotedValue(*o.chartNm);
    if (o.chartNm && o.batch)
        return "--chart-nm is for a single run, not --batch";

    if ((o.report || o.chart) && o.batch)
        return "with --batch, --report-dir writes the reports (--report and --chart are for a single run)";
    if (o.reportDir && !o.batch)
        return "--report-dir needs --batch";
    if (o.reportDir && o.reportDir->empty())
        return "--report-dir needs a folder name";
    if (given.reportFormat && !o.reportDir)
        return "--report-format needs --report-dir";
    if (o.markColumn && !o.reportDir)
        return "--mark-column needs --report-dir";
    if (o.jobs && !o.reportDir)
        return "--jobs needs --report-dir";
    if (o.title && !o.report && !o.reportDir)
        return "--title needs --report or --report-dir";
    if (o.project && !o.report && !o.reportDir)
        return "--project needs --report or --report-dir";
    return {};
}

}  // namespace

ParsedOptions parseOptions(std::span<const std::string_view> args)
{
    ParsedOptions parsed;
    FormatsGiven given;
    parsed.error = readWords(args, parsed.options, given);
    if (parsed.error.empty())
        parsed.error = runModeError(parsed.options, given);
    if (parsed.error.empty())
        parsed.error = catalogueError(parsed.options);
    if (parsed.error.empty())
        parsed.error = reportFilesError(parsed.options, given);
    return parsed;
}

}  // namespace valdrin::cli
