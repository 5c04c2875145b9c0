#include "help_text.h"

#include <string_view>

#include "catalogues/catalogue_list.h"
#include "code_help.h"

namespace valdrin::cli {

namespace {

// The usage lines and what the program does.
constexpr std::string_view kUsage = R"(Usage: valdrin-cli [OPTION VALUE]... [--json | --trials] [--strict] [--check-t T]
                   [--report FILE.pdf|FILE.html] [--chart FILE.svg] [--title TEXT]
                   [--batch FILE [--encoding ENC] [--excel]
                    [--report-dir DIR [--report-format pdf|html] [--mark-column NAME]
                     [--jobs N]]]
       valdrin-cli --code ID [CODE OPTION VALUE]... [--json] [--check-t T]
                   [--report FILE] [--chart FILE.svg] [--chart-nm FILE.svg]
                   [--project TEXT] [--title TEXT] [--batch FILE ...]
       valdrin-cli --compare [CODE OPTION VALUE]... [--json] [--batch FILE]
       valdrin-cli [--code ID] [OPTION VALUE]... --catalogue NAME
                   [--d D | --d-range MIN..MAX] [--check-t T] [--json] [--report FILE]
                   [--batch FILE ...]
       valdrin-cli --catalogues | --catalogue NAME --list
       valdrin-cli [--code ID] [OPTION VALUE]... --batch FILE [--member-column NAME]
                   [--combination-column NAME] [--map KEY=COLUMN,...] [--map-file FILE]
                   [--compression negative|positive] [--combinations] [--json]
                   [--report-dir DIR ...]

Sizes the steel tube of a concrete-filled circular steel tube column exactly as the
Valdrin window does: a fresh calculation ("计  算") tries wall thicknesses of 1, 2, 3 ...
mm until the design capacity reaches the axial force, then the results ("更多...")
are shown.

)";

// The default code's inputs and how their texts are read.
constexpr std::string_view kInputs = R"(Inputs (each optional; the default is the window's initial content):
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

)";

// --check-t.
constexpr std::string_view kChecking = R"(Checking one thickness:
  --check-t T      instead of the search, evaluate only its trial at the whole
                   thickness T mm (the same formulas and steel group as the search
                   at T) and report Nu and N/Nu: outcome "ok" (Nu >= N, status 0) or
                   "not enough" (status 1); "beyond radius" (status 64) when T is not
                   below the outer radius d/2. T must be a whole positive number
                   (digits only), else it is a usage error. In a batch a column t does
                   the same per row; an empty cell searches as usual, a cell that is
                   not a whole positive number refuses the row.

)";

// The outputs of a run and of a batch.
constexpr std::string_view kOutput = R"(Output:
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

)";

// The report files.
constexpr std::string_view kReports = R"(Reports (calculation report, 计算书):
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

)";

// The heading of the codes' part.
constexpr std::string_view kDesignCodes = R"(Design codes:
)";

// What a run under a code writes, --compare, --chart-nm, --project and batches by code; then the exit statuses.
constexpr std::string_view kCodeRuns = R"(                   Under any other code than the default the inputs are that code's
                   own options, listed at the end, and a run writes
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
                                   limit, holds, reference, and "recommendation":
                                   true for a limit only recommended, which does
                                   not fail the design), unchecked (limit,
                                   reference: the code's limits the program does
                                   not check); the files' keys as above and
                                   "chartNm"/"chartNmError"
                   --check-t, --report, --chart, --title and --batch work as for the
                   default, and --check-t T with --report, --chart or --chart-nm
                   documents the wall T; --trials lists the default code's trials
                   only. A text that is not a number, a grade not in its list and a
                   value the rules give no meaning to (N <= 0, |M1| > |M2| ...) make
                   the run invalid (status 2), naming the input. Exit statuses as
                   above; a checked thickness the rules cannot evaluate is "beyond
                   range" (status 64).
  --compare        designs the same column under every code and prints one line per
                   code with the thickness found (or the outcome and why), e.g.
                     cecs28-90     44 mm
                     gb50936-2014  28 mm
                     en1994-1-1    missing: needs --phi-t; phi-t: φt ... must be given
                   then a blank line and, per code, the concrete and steel it used
                   and its other inputs grouped by source, e.g.
                     cecs28-90     concrete C30 (default), steel 3号钢 (default)
                                   given: d 500, n 5000, m 1000; derived: le 4.5
                   The sources: given (an option or batch column shared by every
                   code that takes it), per-code (--INPUT@CODE), derived (cecs28-90's
                   Le = mu x L when only --l and --mu are given), default (the code's
                   own, listed below), missing (required, not given), unlisted (a
                   shared grade not in the code's list). Inputs a code ignores
                   (cecs28-90's fc and fa unless its grade is 其它; L and mu when it
                   takes --le) are not listed.
                   The options of every code are accepted and each code takes those
                   it knows. --INPUT@CODE VALUE (e.g. --steel@en1994-1-1 S235,
                   --phi-t@en1994-1-1 2.5, --sway@gb50936-2014) sets an input for
                   that code alone, over the shared option. Grades are not translated
                   between codes (no equivalence table is applied): --steel and
                   --concrete go to the codes whose lists hold the name; a code whose
                   list lacks it, when another code designs with it, is "missing" and
                   names the per-code option to give (a name no code knows is
                   invalid). With neither, each code uses its own default grade
                   (cecs28-90 C30 and 3号钢, gb50936-2014 C30 and Q235, en1994-1-1
                   C30/37 and S355), as the output says. A required input only one code has (en1994-1-1's
                   --phi-t, --d, --l, --n and --m) gets no comparison default: when
                   it is not given, that code is "missing" (status 4), never invalid;
                   inputs with a default (gb50936-2014's --m1, --sway; cecs28-90's
                   fc, fa) take it and are shown as default.
                   --json: {"compare":[{"code":...,"outcome":...,"thickness":T
                   [,"field":...][,"message":...],"concrete":...,"steel":...,
                   "inputs":[{"key":...,"value":...,"source":...},...]},...]}
                   (outcome as above or "missing"; a missing input has no value).
                   The status is the highest among the codes (missing: 4).
  --chart-nm FILE  also write the member's N–M capacity envelope at the thickness
                   found as SVG (FILE ends in .svg): the boundary of the (M, N) pairs
                   the member carries under the code, the design point, and the ray
                   through it to the boundary with N/Nu (any code, the default too)
  --project TEXT   the project name (工程名称) in the report's header; in a batch a
                   column project does the same for its row

  Batches by code: with --code, --compare, or a column code (or 规范) naming each
  row's code by its id or title in any letter case (gb50936-2014, GB 50936-2014; an
  empty cell takes --code's, else cecs28-90). A column named after an input of
  the row's code sets it (any letter case; an empty cell keeps the command line's
  value or the default: L, mu, M1, sway ...); a column t checks that thickness; the
  others are passed through. The CSV has the columns line, the row's own cells,
  code, outcome, thickness_mm, field, message, governing, N_Nu, conditions and one
  column per figure of the codes the rows used (Nu_kN, k, Le_mm, phi0, phi0_cap ...),
  written after the last row; with --compare line, the row's cells, one column
  t_<code> per code (the thickness, or the outcome), then per code concrete_<code>,
  steel_<code> and inputs_<code> (as the text above). A column INPUT@CODE (e.g.
  phi-t@en1994-1-1) sets that input for that code alone. --json: one object per row
  with "line" first.

  Members: with a column combination (组合, 荷载组合), --member-column,
  --combination-column, --map, --map-file or --combinations, the rows that share a
  member mark (a column member, mark, id, 构件, 构件编号, 编号 or 柱号) are one
  member, which comes in consecutive rows, and each row is a load combination; rows
  of the same combination are its stations. Each member is designed under its code
  (--code, a column code, else cecs28-90) for the thinnest wall that carries every
  combination. Its inputs other than forces (d, L, materials, code, t) must be the
  same in all its rows (the same text, number or code), else the member is refused
  (invalid), naming the column; what its table lacks the options give (--d, --le or
  --l, materials ...). A combination's N is its largest compression over its stations
  and M its largest resultant sqrt(M2^2 + M3^2); with stations, the code's M1 (if it
  takes one) is the other end's moment, positive when the two end moments point the
  same way (single curvature) and else its negative component along the larger one;
  M1 = M when the largest moment lies between the ends. A combination without
  compression (N <= 0) is "outside rules": listed in outside_rules and on standard
  error, not designed; a member with none in compression is "no compression"
  (status 2). A column t, else --check-t, checks every combination at that wall
  instead (ok when all pass). The CSV has one record per member: member, combinations,
  governing_combination, thickness_mm, utilisation, line, code, outcome, field,
  message, governing, conditions, outside_rules and the governing combination's
  figures at the member's wall; --json one object per member with these keys. With
  --report-dir one report per member: its inputs, every combination, the N–M envelope
  with every combination's point, then the governing combination's calculation.
  --member-column NAME, --combination-column NAME  the columns of the member mark and
                   the combination
  --map KEY=COLUMN,...  the table's columns by what they hold: member, combination,
                   station, N, M (one moment), M2 and M3 (the moments about the two
                   axes of the section), or an input of a code (d, l, le, concrete ...),
                   e.g. --map member=Frame,combination=OutputCase,N=P,M2=M2,M3=M3.
                   Keys and column names in any letter case. With a mapping only the
                   mapped columns and those named member, combination, station or code
                   are read (an export's T or V2 sets nothing); the others are ignored
  --map-file FILE  the same pairs, one KEY=COLUMN per line (# starts a comment)
  --compression negative|positive  the sign of a compressive N in the table
                   (default positive; analysis programs write it negative)
  --combinations   one CSV record per combination instead: member, combination, line,
                   stations, N, M, M1 (kN and kN·m; kips and kip·ft under
                   aisc360-22 in US units), code, thickness_mm (the member's),
                   outcome, utilisation, governing, message, governs ("yes" for the
                   governing one); --json adds "combination_results" to each member

Tube catalogues (sections that can be ordered):
  --catalogues     the catalogues, one a line: name, title, what it holds, how many
                   sections
  --catalogue NAME --list  its sections as CSV: designation,D_mm,t_mm,mass_kg_m
  --catalogue NAME design with the catalogue's sections under the code (--code, else
                   cecs28-90, whose output then takes the form of the other codes).
                   With --d, the thinnest wall of the catalogue at that diameter
                   (in the code's unit of d: mm, inches under aisc360-22 in US
                   units); without --d, the lightest section of the whole catalogue
                   by mass per metre (the smaller diameter first where two weigh the
                   same). Each section is checked as --check-t checks a wall, at its
                   own D, and passes when the code's check passes and every condition
                   it requires holds; the first that passes in that order is the
                   answer, so every section before it fails. A catalogue's own
                   inputs apply (AISC HSS and pipe are ERW: design wall 0.93 x
                   nominal). cecs28-90 evaluates whole-mm walls only: a 6.3 mm
                   section is "beyond range" under it, never rounded.
  --d-range MIN..MAX  without --d: the lightest section with MIN <= D <= MAX
  --check-t T      with --catalogue and --d: check that catalogue section (6.3)
                   The text output starts with the section line, e.g.
                     section: CHS 406.4×10.0 (EN 10210-2), D = 406.4 mm, 97.80 kg/m
                     (3 thinner sections fail)
                   then the code's check of its wall. --json adds catalogue,
                   designation, D_mm, mass_kg_m and sections_failing (the sections
                   checked before it); thickness is the wall in mm; outcome "found"
                   when a section passes, "insufficient" when none does (status 1),
                   "invalid" with field d when the catalogue has no section of that
                   D. --report adds to the conclusion the section, how it was chosen
                   and every lighter (or thinner) section checked with the check it
                   fails (more than 60: each diameter's heaviest, with their count),
                   and where the catalogue's rows come from. In a batch a column
                   catalogue names each row's catalogue (an empty cell takes
                   --catalogue's); the CSV then adds the columns catalogue,
                   designation, D_mm and mass_kg_m after conditions.
                   Catalogues: @CATALOGUES@

  -h, --help       this text
  --version        the program name and version

Exit status:
  0  found: a thickness was found (--check-t: ok)
  1  insufficient: no thickness below the outer radius suffices (--check-t: not
     enough)
  2  invalid: a field text is not a real number
  3  error: the calculation ended in an error report
  4  missing (--compare): a code lacks an input it alone needs (a required input
     not given, or a shared grade not in its list); the other codes ran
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

)";

// The heading of the list of every code's inputs.
constexpr std::string_view kCodeInputsHeading = R"(Inputs of the codes besides cecs28-90 (option, unit, meaning; default):
)";

}  // namespace

std::string helpText()
{
    std::string text;
    for (const std::string_view part : {kUsage, kInputs, kChecking, kOutput, kReports, kDesignCodes})
        text += part;
    text += codeChoiceHelp();
    std::string runs(kCodeRuns);
    runs.replace(runs.find("@CATALOGUES@"), 12, catalogues::catalogueNames());
    text += runs;
    text += kCodeInputsHeading;
    return text + codeInputsHelp();
}

}  // namespace valdrin::cli
