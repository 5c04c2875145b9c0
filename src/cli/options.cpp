#include "options.h"

#include <algorithm>
#include <charconv>

#include "codes/rule_set.h"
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
                                              "--jobs"};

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

// The rule-set input an option such as --m1 sets under the table, or nullptr.
const codes::InputSpec* codeInput(std::string_view name, const InputTable& table)
{
    if (!name.starts_with("--"))
        return nullptr;
    auto find = [name](const codes::RuleSet& rules) -> const codes::InputSpec* {
        for (const codes::InputSpec& ruleInput : rules.inputs())
            if (name.substr(2) == ruleInput.key)
                return &ruleInput;
        return nullptr;
    };
    if (table.code)
        return find(*table.code);
    if (table.every)
        for (const codes::RuleSet* rules : codes::ruleSets())
            if (const codes::InputSpec* ruleInput = find(*rules))
                return ruleInput;
    return nullptr;
}

bool takesValue(std::string_view name, const InputTable& table)
{
    if (std::ranges::find(kValueOptions, name) != std::end(kValueOptions))
        return true;
    if (!table.byRuleSets())
        return valueOption(name).has_value();
    const codes::InputSpec* ruleInput = codeInput(name, table);
    return name == kCheckOption || (ruleInput && !ruleInput->flag);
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
    } else if (const codes::InputSpec* ruleInput = codeInput(name, table)) {
        o.codeInputs[std::string(ruleInput->key)] = std::string(value);
    } else if (name == "--code") {
        if (!codes::ruleSetNamed(value))
            return "unknown code " + text::quotedValue(value) + " (" + codes::ruleSetIds() + ")";
        given.code = true;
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

// Sets an option that takes no value; returns the usage error, or "".
std::string setFlag(Options& o, const InputTable& table, std::string_view name)
{
    if (const codes::InputSpec* ruleInput = codeInput(name, table); ruleInput && ruleInput->flag)
        o.codeInputs[std::string(ruleInput->key)] = "1";
    else if (name == "--json")
        o.json = true;
    else if (name == "--strict") {
        // Accepted for older scripts: every run refuses a box text not in its list.
    } else if (name == "--excel")
        o.excel = true;
    else if (name == "--trials")
        o.trials = true;
    else if (name == "--compare")
        o.compare = true;
    else if (name == "--help" || name == "-h")
        o.help = true;
    else if (name == "--version")
        o.version = true;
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

// The combinations that choose how the run is made and what it writes; the usage error,
// or "".
std::string runModeError(const Options& o, const FormatsGiven& given)
{
    if (o.trials && (o.json || o.batch))
        return "--trials cannot be combined with --json or --batch";
    if (const auto t = thicknessToCheck(o.inputs[Input::t]); givenInput(o, Input::t) && (!t || *t < 0))
        return "--check-t needs a whole positive number of mm, not " + text::quotedValue(o.inputs[Input::t]);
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
    if (o.chartNm && givenInput(o, Input::t))
        return "--chart-nm needs a search; it cannot be combined with --check-t";
    if ((o.report || o.chart) && o.batch)
        return "with --batch, --report-dir writes the reports (--report and --chart are for a single run)";
    if ((o.report || o.chart) && givenInput(o, Input::t))
        return "--report and --chart need a search; they cannot be combined with --check-t";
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
        parsed.error = reportFilesError(parsed.options, given);
    return parsed;
}

namespace {

// The inputs of every rule set besides the default, as --help lists them.
std::string ruleSetInputsText()
{
    std::string text;
    for (const codes::RuleSet* rules : codes::ruleSets()) {
        if (rules == codes::ruleSets().front())
            continue;
        text += "  " + std::string(rules->id()) + " (" + std::string(rules->title()) + "):\n";
        for (const codes::InputSpec& ruleInput : rules->inputs()) {
            std::string option = "    --" + std::string(ruleInput.key) + (ruleInput.flag ? "" : " TEXT");
            option.resize(std::max<std::size_t>(option.size() + 1, 20), ' ');
            std::string unit(ruleInput.unit);
            unit.resize(std::max<std::size_t>(unit.size() + 1, 6), ' ');
            text += option + unit + std::string(ruleInput.meaning) +
                    (ruleInput.flag ? "" : ruleInput.defaultText.empty() ? "; required" : "; default " + std::string(ruleInput.defaultText)) + "\n";
        }
    }
    return text;
}

}  // namespace

std::string helpText()
{
    return std::string(R"(Usage: valdrin-cli [OPTION VALUE]... [--json | --trials] [--strict] [--check-t T]
                   [--report FILE.pdf|FILE.html] [--chart FILE.svg] [--title TEXT]
                   [--batch FILE [--encoding ENC] [--excel]
                    [--report-dir DIR [--report-format pdf|html] [--mark-column NAME]
                     [--jobs N]]]
       valdrin-cli --code ID [CODE OPTION VALUE]... [--json] [--check-t T]
                   [--report FILE] [--chart FILE.svg] [--chart-nm FILE.svg]
                   [--project TEXT] [--title TEXT] [--batch FILE ...]
       valdrin-cli --compare [CODE OPTION VALUE]... [--json] [--batch FILE]

Sizes the steel tube of a concrete-filled circular steel tube column exactly as the
Valdrin window does: a fresh calculation ("计  算") tries wall thicknesses of 1, 2, 3 ...
mm until the design capacity reaches the axial force, then the results ("更多...")
are shown.

Inputs (each optional; the default is the window's initial content):
  --d TEXT         outer diameter, mm (DEdit)                       default 500
  --le TEXT        effective length, m (LeEdit)                     default 4.5
  --n TEXT         axial design force, kN (NEdit)                   default 5000
  --m TEXT         design bending moment, kN*m (MEdit)              default 1000
  --concrete SEL   C30 C35 C40 C45 C50 C55 C60 其它 (or: other)      default C30
  --fc TEXT        custom concrete strength, N/mm2 (fcEdit)         default 15.0
  --steel SEL      3号钢 16Mn钢 15MnV钢 其它 (or: 3 16Mn 15MnV other)  default 3号钢
  --fa TEXT        custom steel strength, N/mm2 (faEdit)            default 215.0

  Each TEXT is read exactly as the window reads its field: spaces before the number
  are allowed, nothing may follow it. N must be greater than zero (else the run is
  invalid, field NEdit, position 0); a negative M is taken by its magnitude (e0 from
  |M|, with a note); Le/d <= 4 takes phil = 1. Any other SEL (compared exactly)
  refuses the run: nothing is calculated, the outcome is "refused" (status 64) and
  the message names the text and its list: steel 'Q345' is not in the list (3号钢,
  16Mn钢, 15MnV钢, 其它). The word after an option is always its value, even when it
  begins with "-" (--n -5, --d --5). --opt=VALUE is the same as --opt VALUE.

  --strict         accepted for older scripts: every run now refuses a SEL that is
                   not in its list

Checking one thickness:
  --check-t T      instead of the search, evaluate only its trial at the whole
                   thickness T mm (the same formulas and steel group as the search
                   at T) and report Nu and N/Nu: outcome "ok" (Nu >= N, status 0) or
                   "not enough" (status 1); "beyond radius" (status 64) when T is not
                   below the outer radius d/2. T must be a whole positive number
                   (digits only), else it is a usage error. In a batch a column t does
                   the same per row; an empty cell searches as usual, a cell that is
                   not a whole positive number refuses the row.

Output:
  (default)        the thickness, the warning or the error, then the fourteen
                   result lines (or why the results would not open)
  --json           one JSON object on one line with the keys
                     outcome   "found", "insufficient", "invalid" or "error"; with
                               --check-t "ok", "not enough" or "beyond radius";
                               "refused"
                     display   the thickness display ("44mm"; "  mm" when unchanged)
                     warning   insufficient and invalid: the warning's text
                     field, position   invalid: the control and the 1-based position
                     error     error: the text of the error report; beyond
                               radius and refused: why
                     state     the 19 fields of the design record; reals as "%.17g"
                               strings, integers as numbers, valid as a boolean
                     results   the fourteen result lines, or resultsError: why the
                               results would not open
                     conditions  found or checked: the conditions of use, each
                               {"quantity","value","limit","holds","reference"}
                     notes     remarks on the inputs, e.g. a negative M taken by
                               its magnitude (only when there are any)
                     check     --check-t: {"t":T,"Nu":"5013.2","N_Nu":"0.9974"}
                   a refused run has only outcome, display, error and notes
  --trials         CSV of every evaluated trial: t,fa,rc,phie,Aa,Ac,theta,N0,Nu
                   (reals as %.17g); the outcome is the exit status, and for any
                   outcome but found its text goes to standard error
  --batch FILE     runs every row of a CSV file (- reads standard input). Header
                   cells named d,Le,N,M,concrete,fc,steel,fa,t (any letter case) set
                   that input; missing inputs take the value of the matching option,
                   else the default. Other columns (a member mark, 楼层, ...) are
                   passed through. An empty cell is an empty field text. Every row
                   is a fresh run and gives one output row: CSV with the columns
                     line            the input line of the row
                     (the row's own cells, every column as given, in order)
                     outcome         found, insufficient, invalid, error, ok,
                                     not enough, beyond radius, refused or malformed
                     display,field,position,message,resultsError,notes
                     Nu_kN,N0_kN,theta,Ac_mm2,Aa_mm2,phil,phie,e0_mm,rc_mm,fa_Nmm2,
                     fc_Nmm2,d_t,rho_pct,Wa_t
                                     the numbers of the fourteen result lines exactly
                                     as shown, without label and unit
                     N_Nu            checked thickness: N/Nu
                     conditions      found or checked: "ok", or "fails: " and the
                                     quantities whose condition does not hold
                   An input column named like one of these gets the prefix "in_".
                   With --json: one JSON object per line, with "line" first. A row
                   that is not a well-formed CSV record, or has another number of
                   fields than the header, gives outcome "malformed" and a line on
                   standard error; the batch goes on with the next row. Empty lines
                   are skipped. At the end standard error gets a count per outcome,
                   e.g. "valdrin-cli: 120 rows: 117 found, 2 insufficient,
                   1 malformed".
  --encoding ENC   the batch file's encoding: utf-8 or gb18030 (which covers GBK).
                   Without it a file that is valid UTF-8 (with or without a
                   byte-order mark) is read as UTF-8, any other as GB18030, and
                   standard error says so: "valdrin-cli: columns.csv is not UTF-8;
                   read as GB18030".
  --excel          the batch CSV in UTF-8 with a byte-order mark and CRLF line ends,
                   as a spreadsheet on Windows opens it

Reports (calculation report, 计算书):
  --report FILE    also write the calculation report of the run to FILE: A4 PDF for
                   .pdf, one self-contained page for .html (any letter case). It
                   holds the conclusion, the inputs, every step with its numbers, the
                   trial one millimetre thinner and the capacity curve. An existing
                   FILE is replaced, as a whole: the report is written to a temporary
                   file beside it first. A run that ends invalid or in an error has no
                   report; standard error says why. With --json the object gains
                   "report" (the file name) or "reportError" (why not).
  --chart FILE     also write the capacity curve alone as SVG (FILE ends in .svg);
                   with --json "chart" or "chartError"
  --title TEXT     the member mark or title in the report's header, e.g. KZ1
  --report-dir DIR with --batch: one report per row that has a design, in the existing
                   folder DIR, named after the row's member mark (made safe as a
                   file name) or else "line-N" for input line N, e.g. DIR/KZ1.pdf.
                   An existing file is never replaced: standard error says so and
                   the batch goes on. The CSV gains the columns report (the file
                   name) and reportError (why there is none); --json the keys
                   "report" and "reportError". The mark is also the report's member
                   mark; without one, --title's text is.
  --report-format FMT  pdf (the default) or html, for --report-dir
  --mark-column NAME  with --report-dir: the column that holds the member mark. Without
                   it the first column named mark, id, 构件, 构件编号, 编号 or 柱号
                   (in that order; Latin names in any letter case) is taken.
  --jobs N         with --report-dir: render the reports in N worker processes
                   (1 to 256; default: one per core this process may use, never
                   more than the rows). The output, the files and the order they
                   are written in are the same for every N; --jobs 1 renders them
                   all in valdrin-cli's own process.

  Only PDFs load the Qt libraries (on the offscreen platform: no display is needed);
  HTML and SVG, and every run without them, do not.

Design codes:
  --code ID        the rules to design to: cecs28-90, the default (CECS 28:90: every
                   option and output described above, unchanged), or gb50936-2014
                   (GB 50936-2014 ch. 6, with fc of GB 50010-2010 and f of
                   GB 50017-2017), or en1994-1-1 (EN 1994-1-1 6.7.3, in English).
                   Under any other code than the default the inputs
                   are that code's own options, listed at the end, and a run writes
                     (text)        the outcome line in the code's language, then the
                                   governing check with N/Nu, every figure and every
                                   condition of use, one per line
                     --json        one object: code, outcome (found, insufficient,
                                   invalid, error, ok, not enough, beyond range),
                                   thickness (mm; 0 when there is none), field and
                                   message (invalid: the input's key and why; also
                                   why a section is insufficient), governing,
                                   utilisation (N/Nu), figures (column name: value
                                   as printed, e.g. "Nu_kN":"5053.3", "k":"1.0000",
                                   "phi0_cap":"0"), conditions (quantity, value,
                                   limit, holds, reference); the files' keys as above
                                   and "chartNm"/"chartNmError"
                   --check-t, --report, --chart, --title and --batch work as for the
                   default; --trials lists the default code's trials only. A text
                   that is not a number, a grade not in its list and a value the rules
                   give no meaning to (N <= 0, |M1| > |M2| ...) make the run invalid
                   (status 2), naming the input. Exit statuses as above; a checked
                   thickness the rules cannot evaluate is "beyond range" (status 64).
  --compare        designs the same column under every code and prints one line per
                   code with the thickness found (or the outcome and why), e.g.
                     cecs28-90     44 mm
                     gb50936-2014  28 mm
                   The options of every code are accepted and each code takes those
                   it knows; cecs28-90 takes --le, or --l times --mu when only those
                   are given. --json: {"compare":[{"code":...,"outcome":...,
                   "thickness":T[,"message":...]},...]}. The status is the highest
                   among the codes.
  --chart-nm FILE  also write the member's N–M capacity envelope at the thickness
                   found as SVG (FILE ends in .svg): the boundary of the (M, N) pairs
                   the member carries under the code, the design point, and the ray
                   through it to the boundary with N/Nu (any code, the default too)
  --project TEXT   the project name (工程名称) in the report's header; in a batch a
                   column project does the same for its row

  Batches by code: with --code, --compare, or a column code naming each row's code
  (an empty cell takes --code's, else cecs28-90). A column named after an input of
  the row's code sets it (any letter case; an empty cell keeps the command line's
  value or the default: L, mu, M1, sway ...); a column t checks that thickness; the
  others are passed through. The CSV has the columns line, the row's own cells,
  code, outcome, thickness_mm, field, message, governing, N_Nu, conditions and one
  column per figure of the codes the rows used (Nu_kN, k, Le_mm, phi0, phi0_cap ...),
  written after the last row; with --compare line, the row's cells and one column
  t_<code> per code (the thickness, or the outcome). --json: one object per row
  with "line" first.

  -h, --help       this text
  --version        the program name and version

Exit status:
  0  found: a thickness was found (--check-t: ok)
  1  insufficient: no thickness below the outer radius suffices (--check-t: not
     enough)
  2  invalid: a field text is not a real number
  3  error: the calculation ended in an error report
  64 usage: a malformed command line, an unreadable or undecodable batch file, a bad
     batch header, a refused run, or a checked thickness beyond the radius
  74 output: standard output refused the text (a full disk, a closed descriptor);
     nothing more is run or written, and standard error gives the reason, e.g.
     "valdrin-cli: cannot write output: No space left on device". A reader that
     closes the pipe early ends the program quietly (SIGPIPE), as for other tools.
  73 report: a report or chart file could not be written (a missing folder, no
     permission, a full disk, an existing file in --report-dir), e.g.
     "valdrin-cli: Cannot write out/KZ1.pdf: the file already exists and is left as
     it is"; the other output is complete
  A batch exits with the highest status among its rows (64 when a row is malformed).

Inputs of the codes besides cecs28-90 (option, unit, meaning; default):
)") + ruleSetInputsText();
}

}  // namespace valdrin::cli
