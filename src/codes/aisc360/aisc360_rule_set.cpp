// The ANSI/AISC 360-22 rule set behind the seam: its inputs, the search over nominal
// walls in steps of 1/16 in (or the check of one wall), the figures every front end
// prints, and its English report.
//
// The seam carries a thickness as whole mm; this code's walls are sixteenths of an
// inch, so CodeDesign::thickness holds the nominal wall rounded to the nearest mm
// (5/16 in → 8 mm) and the figures "t_nom" and "t" carry the nominal and design walls
// in inches. --check-t T checks the sixteenth whose nominal wall rounds to T mm.

#include <array>
#include <cmath>
#include <variant>

#include "codes/aisc360/rules.h"
#include "codes/rule_set.h"
#include "failure/failure.h"
#include "kernel/extended.h"
#include "kernel/fixed_point.h"
#include "kernel/number_text.h"
#include "report/chart_style.h"
#include "report/report_header.h"
#include "text/outside_text.h"

namespace valdrin::codes {

namespace {

namespace rules = valdrin::aisc360;
using rules::Criterion;
using rules::Slenderness;
using rules::Trial;

constexpr std::string_view kFromSteel = "steel";
constexpr std::string_view kTubeChoices[] = {"erw", "seamless"};
constexpr std::string_view kMethodChoices[] = {"lrfd", "asd"};

std::span<const std::string_view> steelChoices()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const rules::Steel& s : rules::steels())
            all.push_back(s.name);
        return all;
    }();
    return names;
}

const std::array<InputSpec, 10>& allInputs()
{
    static const std::array<InputSpec, 10> all = {{
        {"d", "D", "in", "outside diameter of the round HSS or pipe", ""},
        {"l", "Lc", "ft", "effective length for flexural buckling", ""},
        {"n", "Pr", "kips", "required axial strength (compression), second-order effects included", ""},
        {"m", "Mr", "kip·ft", "required flexural strength, second-order effects included; its sign is only its direction", "0"},
        {"fpc", "f′c", "ksi", "specified compressive strength of the normal-weight concrete", ""},
        {"steel", "steel", "", "structural steel: A500C (ASTM A500 Gr. C round HSS, Fy 46 ksi), A53B (ASTM A53 Gr. B pipe, Fy 35 ksi)",
         "A500C", false, steelChoices()},
        {"fy", "Fy", "ksi", "specified minimum yield stress; steel: the steel's", kFromSteel},
        {"wc", "wc", "lb/ft³", "weight of the concrete per unit volume", "145"},
        {"tube", "tube", "", "erw: design wall 0.93 × nominal; seamless: the nominal wall", "erw", false, kTubeChoices},
        {"method", "method", "", "lrfd (φ factors) or asd (Ω factors)", "lrfd", false, kMethodChoices},
    }};
    return all;
}

bool takesDefault(const InputTexts& texts, std::string_view key)
{
    const auto it = texts.find(key);
    return it == texts.end() || it->second.empty();
}

std::string inputText(const InputTexts& texts, std::string_view key)
{
    if (takesDefault(texts, key))
        return std::string(inputNamed(allInputs(), key).defaultText);
    return texts.find(key)->second;
}

struct Refused {
    std::string key;
    std::string message;
};

std::variant<rules::Inputs, Refused> readInputs(const InputTexts& texts)
{
    std::optional<Refused> refusal;
    auto refuse = [&](std::string_view key, const std::string& why) {
        if (!refusal)
            refusal = Refused {std::string(key), std::string(key) + ": " + why};
    };
    auto number = [&](std::string_view key) -> double {
        if (refusal)
            return 0;
        const std::string text = inputText(texts, key);
        if (text.empty()) {
            refuse(key, std::string(inputNamed(allInputs(), key).symbol) + " must be given");
            return 0;
        }
        try {
            const ParsedReal parsed = parseReal(text);
            if (parsed.errorPosition != 0) {
                refuse(key, text::quotedValue(text) + " is not a number (position " + std::to_string(parsed.errorPosition) + ")");
                return 0;
            }
            return toDouble(Ext(parsed.value));
        } catch (const Failure&) {
            refuse(key, text::quotedValue(text) + " is too large a number");
            return 0;
        }
    };
    auto choice = [&](std::string_view key, std::span<const std::string_view> choices) -> std::size_t {
        if (refusal)
            return 0;
        const std::string text = inputText(texts, key);
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (choices[i] == text)
                return i;
        std::string list;
        for (std::string_view c : choices)
            list += (list.empty() ? "" : ", ") + std::string(c);
        refuse(key, text::quotedValue(text) + " is not one of " + list);
        return 0;
    };
    rules::Inputs in;
    in.D = number("d");
    in.Lc = number("l");
    in.Pr = number("n");
    in.Mr = number("m");
    // A missing f′c is refused after the rules' own refusals of D, Lc and Pr.
    in.fcGiven = !inputText(texts, "fpc").empty();
    if (in.fcGiven)
        in.fc = number("fpc");
    const std::size_t steel = choice("steel", steelChoices());
    if (!refusal && inputText(texts, "fy") == kFromSteel) {
        in.Fy = rules::steels()[steel].Fy;
        in.steel = std::string(rules::steels()[steel].name);
    } else {
        in.Fy = number("fy");
    }
    in.wc = number("wc");
    in.tube = choice("tube", kTubeChoices) == 0 ? rules::Tube::Erw : rules::Tube::Seamless;
    in.method = choice("method", kMethodChoices) == 0 ? rules::Method::Lrfd : rules::Method::Asd;
    if (refusal)
        return *refusal;
    if (const auto refused = rules::refusalOf(in)) {
        for (const InputSpec& s : allInputs())
            if (s.symbol == refused->input)
                return Refused {std::string(s.key), std::string(s.key) + ": " + refused->reason};
        return Refused {refused->input, refused->reason};
    }
    return in;
}

// The run of a design: the inputs, the search (or the wall checked alone).
struct Run {
    rules::Inputs inputs;
    rules::SearchResult search;
    std::optional<Trial> checked;

    // The wall checked, the wall found, or the strongest trial (smallest largest ratio).
    const Trial* shown() const
    {
        if (checked)
            return &*checked;
        if (search.found)
            return &*search.found;
        const Trial* best = nullptr;
        for (const Trial& t : search.trials)
            if (!best || rules::largestRatio(t).ratio < rules::largestRatio(*best).ratio)
                best = &t;
        return best;
    }
    // The wall one step thinner than the one found, when there was one.
    const Trial* below() const
    {
        if (checked || !search.found || search.trials.size() < 2)
            return nullptr;
        return &search.trials[search.trials.size() - 2];
    }
};

// The criterion that governs the shown trial: for a wall found above the first trial,
// the one that set it (the largest ratio at the found wall among those that fail one
// step thinner); otherwise the largest ratio.
rules::CriterionRatio governingOf(const Run& run)
{
    const Trial& shown = *run.shown();
    if (const Trial* below = run.below()) {
        std::optional<rules::CriterionRatio> best;
        for (const rules::CriterionRatio& r : shown.ratios)
            for (const rules::CriterionRatio& b : below->ratios)
                if (b.criterion == r.criterion && b.ratio > 1 && (!best || r.ratio > best->ratio))
                    best = r;
        // The flexure condition may be absent below only when Mn was not evaluated there.
        if (best)
            return *best;
    }
    return rules::largestRatio(shown);
}

std::string criterionName(Criterion c)
{
    switch (c) {
    case Criterion::Compression: return "Pr ≤ Pc";
    case Criterion::Interaction: return "H1-1 interaction ≤ 1.0";
    case Criterion::MaxSlenderness: return "D/t ≤ 0.31E/Fy";
    case Criterion::SteelRatio: return "As ≥ 0.01Ag";
    case Criterion::FlexureCompact: return "D/t ≤ 0.09E/Fy (compact for flexure)";
    }
    return "";
}

std::string classText(Slenderness s)
{
    switch (s) {
    case Slenderness::Compact: return "compact composite";
    case Slenderness::Noncompact: return "noncompact composite";
    case Slenderness::Slender: return "slender-element composite";
    }
    return "";
}

bool flexureEvaluated(const Trial& t) { return t.flexure == Slenderness::Compact; }

std::vector<NamedFigure> figuresOf(const Trial& t)
{
    std::vector<NamedFigure> f = {
        {"t_nom", "t,nom", t.tNom, 4, "in"}, {"t", "t", t.t, 4, "in"},       {"D_t", "D/t", t.lambda, 2, ""},
        {"As", "As", t.As, 3, "in²"},        {"Ac", "Ac", t.Ac, 2, "in²"},   {"Ec", "Ec", t.Ec, 0, "ksi"},
        {"Pno", "Pno", t.Pno, 1, "kips"},    {"C3", "C3", t.C3, 4, ""},      {"EIeff", "EIeff", t.EIeff, 0, "kip·in²"},
        {"Pe", "Pe", t.Pe, 1, "kips"},       {"Pn", "Pn", t.Pn, 1, "kips"},  {"Pc", "Pc", t.Pc, 1, "kips"},
        {"Pr_Pc", "Pr/Pc", t.PrPc, 4, ""},
    };
    if (flexureEvaluated(t)) {
        f.push_back({"Mp", "Mp", t.Mp / 12, 1, "kip·ft"});
        f.push_back({"Mc", "Mc", t.Mc, 1, "kip·ft"});
    }
    if (flexureEvaluated(t) || !t.flexureNeeded)
        f.push_back({"H1_1", t.h11a ? "H1-1a" : "H1-1b", t.interaction, 4, ""});
    return f;
}

UncheckedLimits uncheckedLimits()
{
    return {
        {"second-order effects and the stiffness of the analysis (Pr and Mr are taken as given, already including them)",
         "AISC 360-22 Chapter C, I1.5"},
        {"shear strength of the filled member", "AISC 360-22 I4.2"},
        {"load transfer between the steel and the concrete", "AISC 360-22 I6"},
        {"longitudinal and transverse reinforcement (the program models none)", "AISC 360-22 I2.2a(c)–(d), I2.2e"},
        {"strength during construction, before the concrete hardens", "AISC 360-22 I3.1b"},
        {"flexural strength of noncompact and slender-element sections (not evaluated: such a wall fails)",
         "AISC 360-22 I3.4b(b)–(c)"},
    };
}

// --- The report ---------------------------------------------------------------------

std::string fx(double v, int d) { return formatFixed(v, d); }

std::string methodText(rules::Method m) { return m == rules::Method::Lrfd ? "LRFD" : "ASD"; }

std::vector<report::CalculationStep> stepsOf(const rules::Inputs& in, const Trial& t)
{
    using report::CalculationStep;
    const bool lrfd = in.method == rules::Method::Lrfd;
    const bool erw = in.tube == rules::Tube::Erw;
    std::vector<CalculationStep> s;
    s.push_back({"t", "design wall thickness", erw ? "t = 0.93 × t,nom (ERW)" : "t = t,nom (seamless)",
                 erw ? "= 0.93 × " + fx(t.tNom, 4) : "= " + fx(t.tNom, 4), "= " + fx(t.t, 4) + " in",
                 std::string(rules::ref::kDesignWall)});
    s.push_back({"D/t", "width-to-thickness ratio λ", "λ = D/t", "= " + fx(in.D, 3) + " / " + fx(t.t, 4), "= " + fx(t.lambda, 2),
                 ""});
    s.push_back({"As", "area of the steel", "As = π(D² − Di²)/4, Di = D − 2t = " + fx(t.Di, 4) + " in",
                 "= π × (" + fx(in.D, 3) + "² − " + fx(t.Di, 4) + "²) / 4",
                 "= " + fx(t.As, 3) + " in²", ""});
    s.push_back({"Ac", "area of the concrete", "Ac = πDi²/4", "= π × " + fx(t.Di, 4) + "² / 4", "= " + fx(t.Ac, 2) + " in²", ""});
    s.push_back({"As/Ag", "steel ratio", "As/Ag ≥ 0.01", "= " + fx(t.As, 3) + " / " + fx(t.Ag, 2), "= " + fx(t.steelRatio, 4),
                 std::string(rules::ref::kFilledLimits)});
    s.push_back({"Ec", "modulus of the concrete", "Ec = wc^1.5 √f′c", "= " + fx(in.wc, 1) + "^1.5 × √" + fx(in.fc, 2),
                 "= " + fx(t.Ec, 0) + " ksi", std::string(rules::ref::kModulus)});
    s.push_back({"λp, λr", "limits for compression", "λp = 0.15E/Fy, λr = 0.19E/Fy, max 0.31E/Fy",
                 "E = Es = 29 000 ksi, Fy = " + fx(in.Fy, 1) + " ksi",
                 "λ = " + fx(t.lambda, 2) + "; limits " + fx(t.lpC, 2) + ", " + fx(t.lrC, 2) + ", " + fx(t.lmaxC, 2) + ": " + classText(t.compression),
                 std::string(rules::ref::kClassification)});
    s.push_back({"Pp", "plastic axial strength", "Pp = Fy·As + C2·f′c·Ac, C2 = 0.95",
                 "= " + fx(in.Fy, 1) + " × " + fx(t.As, 3) + " + 0.95 × " + fx(in.fc, 2) + " × " + fx(t.Ac, 2),
                 "= " + fx(t.Pp, 1) + " kips", std::string(rules::ref::kFilledCompression) + "(a)"});
    if (t.compression == Slenderness::Noncompact) {
        s.push_back({"Py", "", "Py = Fy·As + 0.7f′c·Ac", "= " + fx(in.Fy, 1) + " × " + fx(t.As, 3) + " + 0.7 × " + fx(in.fc, 2) + " × " + fx(t.Ac, 2),
                     "= " + fx(t.Py, 1) + " kips", std::string(rules::ref::kFilledCompression) + "(b)"});
        s.push_back({"Pno", "nominal strength without length effects", "Pno = Pp − (Pp − Py)/(λr − λp)² × (λ − λp)²",
                     "= " + fx(t.Pp, 1) + " − (" + fx(t.Pp, 1) + " − " + fx(t.Py, 1) + ")/(" + fx(t.lrC, 2) + " − " + fx(t.lpC, 2) +
                         ")² × (" + fx(t.lambda, 2) + " − " + fx(t.lpC, 2) + ")²",
                     "= " + fx(t.Pno, 1) + " kips", std::string(rules::ref::kFilledCompression) + "(b)"});
    } else if (t.compression == Slenderness::Slender) {
        s.push_back({"Fn", "critical buckling stress of the round steel section", "Fn = 0.72Fy / ((D/t)·Fy/Es)^0.2",
                     "= 0.72 × " + fx(in.Fy, 1) + " / (" + fx(t.lambda, 2) + " × " + fx(in.Fy, 1) + " / 29 000)^0.2",
                     "= " + fx(t.Fn, 2) + " ksi", std::string(rules::ref::kFilledCompression) + "(c)"});
        s.push_back({"Pno", "nominal strength without length effects", "Pno = Fn·As + 0.7f′c·Ac",
                     "= " + fx(t.Fn, 2) + " × " + fx(t.As, 3) + " + 0.7 × " + fx(in.fc, 2) + " × " + fx(t.Ac, 2),
                     "= " + fx(t.Pno, 1) + " kips", std::string(rules::ref::kFilledCompression) + "(c)"});
    } else {
        s.push_back({"Pno", "nominal strength without length effects", "Pno = Pp", "", "= " + fx(t.Pno, 1) + " kips",
                     std::string(rules::ref::kFilledCompression) + "(a)"});
    }
    s.push_back({"C3", "coefficient of effective rigidity", "C3 = 0.45 + 3(As/Ag) ≤ 0.9",
                 t.C3raw > 0.9 ? "= 0.45 + 3 × " + fx(t.steelRatio, 4) + " = " + fx(t.C3raw, 4) + " > 0.9"
                                : "= 0.45 + 3 × " + fx(t.steelRatio, 4),
                 "= " + fx(t.C3, 4),
                 t.C3raw > 0.9 ? "the cap 0.9 applies" : ""});
    s.push_back({"EIeff", "effective stiffness", "EIeff = Es·Is + C3·Ec·Ic",
                 "= 29 000 × " + fx(t.Is, 2) + " + " + fx(t.C3, 4) + " × " + fx(t.Ec, 0) + " × " + fx(t.Ic, 2),
                 "= " + fx(t.EIeff, 0) + " kip·in²", std::string(rules::ref::kFilledCompression)});
    s.push_back({"Pe", "elastic critical buckling load", "Pe = π²·EIeff/Lc²",
                 "= π² × " + fx(t.EIeff, 0) + " / (" + fx(in.Lc, 2) + " × 12)²", "= " + fx(t.Pe, 1) + " kips",
                 std::string(rules::ref::kFlexuralBuckling)});
    s.push_back({"Pn", "nominal compressive strength",
                 t.PnoPe <= 2.25 ? "Pno/Pe ≤ 2.25: Pn = Pno·0.658^(Pno/Pe)" : "Pno/Pe > 2.25: Pn = 0.877Pe",
                 t.PnoPe <= 2.25 ? "= " + fx(t.Pno, 1) + " × 0.658^" + fx(t.PnoPe, 4) : "= 0.877 × " + fx(t.Pe, 1),
                 "= " + fx(t.Pn, 1) + " kips", "Pno/Pe = " + fx(t.PnoPe, 4) + "; " + std::string(rules::ref::kFlexuralBuckling)});
    s.push_back({"Pc", "available compressive strength", lrfd ? "Pc = φc·Pn, φc = 0.75" : "Pc = Pn/Ωc, Ωc = 2.00",
                 lrfd ? "= 0.75 × " + fx(t.Pn, 1) : "= " + fx(t.Pn, 1) + " / 2.00", "= " + fx(t.Pc, 1) + " kips",
                 std::string(rules::ref::kFlexuralBuckling)});
    s.push_back({"λp,f", "limits for flexure", "λp = 0.09E/Fy, λr = 0.31E/Fy", "",
                 "λ = " + fx(t.lambda, 2) + "; limits " + fx(t.lpF, 2) + ", " + fx(t.lrF, 2) + ": " + classText(t.flexure), std::string(rules::ref::kFlexureClass)});
    if (flexureEvaluated(t)) {
        s.push_back({"y0", "plastic neutral axis above the centre",
                     "Fy·(2As,c − As) + 0.95f′c·Ac,c = 0 (steel at Fy in tension and compression, concrete at 0.95f′c in compression)",
                     "", "= " + fx(t.y0, 4) + " in", std::string(rules::ref::kPlastic)});
        s.push_back({"Mp", "plastic moment", "Mp = 2Fy·Qs,c + 0.95f′c·Qc,c, Q = (2/3)ρ³sin³α of each segment", "",
                     "= " + fx(t.Mp, 1) + " kip·in = " + fx(t.Mp / 12, 1) + " kip·ft", std::string(rules::ref::kFilledFlexure) + "(a)"});
        s.push_back({"Mc", "available flexural strength", lrfd ? "Mc = φb·Mn, Mn = Mp, φb = 0.90" : "Mc = Mn/Ωb, Mn = Mp, Ωb = 1.67",
                     lrfd ? "= 0.90 × " + fx(t.Mp / 12, 1) : "= " + fx(t.Mp / 12, 1) + " / 1.67", "= " + fx(t.Mc, 1) + " kip·ft",
                     std::string(rules::ref::kFilledFlexure)});
    }
    s.push_back({"Pr/Pc", "axial ratio", "Pr/Pc", "= " + fx(in.Pr, 1) + " / " + fx(t.Pc, 1), "= " + fx(t.PrPc, 4), ""});
    if (flexureEvaluated(t) || !t.flexureNeeded)
        s.push_back({t.h11a ? "H1-1a" : "H1-1b", "combined compression and flexure",
                     t.h11a ? "Pr/Pc ≥ 0.2: Pr/Pc + 8/9·Mr/Mc ≤ 1.0" : "Pr/Pc < 0.2: Pr/(2Pc) + Mr/Mc ≤ 1.0",
                     t.h11a ? "= " + fx(t.PrPc, 4) + " + 8/9 × " + fx(t.MrMc, 4) : "= " + fx(t.PrPc, 4) + " / 2 + " + fx(t.MrMc, 4),
                     "= " + fx(t.interaction, 4), std::string(rules::ref::kCombined)});
    return s;
}

report::Table conditionsTable(const Trial& t)
{
    report::Table table {{"Quantity", "Value", "Limit", "Holds", "Reference"}, {}};
    for (const Condition& c : t.conditions)
        table.rows.push_back({c.quantity, formatFixed(c.value, c.decimals), c.limit, c.holds ? "yes" : "no", c.reference});
    table.rows.push_back({"Pr/Pc", fx(t.PrPc, 4), "≤ 1.0", t.PrPc <= 1 ? "yes" : "no", std::string(rules::ref::kFlexuralBuckling)});
    if (flexureEvaluated(t) || !t.flexureNeeded)
        table.rows.push_back({t.h11a ? "H1-1a" : "H1-1b", fx(t.interaction, 4), "≤ 1.0", t.interaction <= 1 ? "yes" : "no",
                              std::string(rules::ref::kCombined)});
    return table;
}

std::string failuresOf(const Trial& t)
{
    std::string why;
    for (const rules::CriterionRatio& r : t.ratios)
        if (r.ratio > 1)
            why += (why.empty() ? "" : "; ") + criterionName(r.criterion) + " (ratio " + formatFixed(r.ratio, 4) + ")";
    if (flexureEvaluated(t) || !t.flexureNeeded)
        return why.empty() ? "none" : why;
    return why + (why.empty() ? "" : "; ") + "Mn not evaluated, so no interaction";
}

std::string commandOf(const Run& run, const InputTexts& texts, std::int32_t checkedMm)
{
    const rules::Inputs& in = run.inputs;
    std::string c = "valdrin-cli --code aisc360-22 --d " + shortestText(in.D) + " --l " + shortestText(in.Lc) + " --n " +
        shortestText(in.Pr) + " --m " + shortestText(in.Mr) + " --fpc " + shortestText(in.fc);
    if (!in.steel.empty())
        c += " --steel " + in.steel;
    else
        c += " --fy " + shortestText(in.Fy);
    c += " --wc " + shortestText(in.wc) + " --tube " + inputText(texts, "tube") + " --method " + inputText(texts, "method");
    if (run.checked)
        c += " --check-t " + std::to_string(checkedMm);
    return c;
}

report::Furniture englishFurniture()
{
    report::Furniture f;
    f.language = "en";
    f.project = "Project";
    f.member = "Member";
    f.program = "Program";
    f.generatedAt = "Generated";
    f.colon = ": ";
    f.gap = "\u2003\u2003";
    f.separator = "\u2003";
    f.pageBefore = "Page ";
    f.pageMiddle = " of ";
    f.pageAfter = "";
    f.fontFamilies = report::kLatinCssFontFamilies;
    return f;
}

std::int32_t wholeMm(int sixteenths) { return static_cast<std::int32_t>(std::lround(sixteenths * 25.4 / 16)); }

struct RunRecord final : DesignRecord {
    RunRecord(Run run, InputTexts texts) : run(std::move(run)), texts(std::move(texts)) {}
    Run run;
    InputTexts texts;
};

report::Report buildReport(const Run& run, const InputTexts& texts, const report::ReportHeader& header)
{
    const rules::Inputs& in = run.inputs;
    const Trial& t = *run.shown();
    report::Report r;
    r.title = "Concrete-filled round HSS column: wall thickness to ANSI/AISC 360-22";
    report::fillHeader(r, header);
    r.found = t.passes;
    r.thickness = t.passes ? wholeMm(t.sixteenths) : 0;
    r.checkCommand = commandOf(run, texts, wholeMm(t.sixteenths));
    r.furniture = englishFurniture();
    const rules::CriterionRatio governing = governingOf(run);

    report::Section conclusion {"Conclusion", {}};
    std::string verdict;
    if (run.checked)
        verdict = "The nominal wall " + rules::sixteenthsText(t.sixteenths) + (t.passes ? " satisfies" : " does not satisfy") +
            " the checks made by the program.";
    else if (run.search.found)
        verdict = "Nominal wall thickness t,nom = " + rules::sixteenthsText(t.sixteenths) + " (" + fx(t.tNom, 4) +
            " in; design wall t = " + fx(t.t, 4) + " in): the thinnest wall in steps of 1/16 in that satisfies the checks made by the program.";
    else
        verdict = "No nominal wall below D/2 satisfies the checks made by the program; the strongest trial, " +
            rules::sixteenthsText(t.sixteenths) + ", is shown.";
    conclusion.blocks.push_back(report::Paragraph {verdict, true});
    conclusion.blocks.push_back(report::Paragraph {"Governing check: " + criterionName(governing.criterion) + ", ratio " +
                                                   formatFixed(governing.ratio, 4) + ". The limits the program does not check are listed in section 6."});

    report::Section basis {"Design basis", {}};
    basis.blocks.push_back(report::Paragraph {
        "ANSI/AISC 360-22, Specification for Structural Steel Buildings, Chapter I: filled composite member, round HSS or pipe filled "
        "with normal-weight concrete, no reinforcing bars; " + methodText(in.method) +
        (in.method == rules::Method::Lrfd ? " (φc = 0.75, φb = 0.90)." : " (Ωc = 2.00, Ωb = 1.67).")});
    basis.blocks.push_back(report::Paragraph {
        "Notes. (1) Pr and Mr are required strengths that already include second-order effects (I5 refers to Chapter C); the program "
        "does no analysis. (2) US customary units: in, kips, ksi, kip·ft. (3) The walls tried are nominal thicknesses from 1/8 in in "
        "steps of 1/16 in; the strengths use the design wall of B4.2 (0.93 × nominal for ERW HSS). The thickness in mm that the "
        "program's text, JSON and CSV print is the nominal wall rounded to the nearest mm. (4) Material limits of I1.3 (3 ≤ f′c ≤ 10 ksi, "
        "Fy ≤ 75 ksi) and 90 ≤ wc ≤ 155 lb/ft³ are checked on input. (5) The plastic neutral axis of Mp is found by halving in extended "
        "precision. (6) The permission of I2.2b to take no less than the bare steel strength of Chapter E is not used (conservative). "
        "(7) The flexural strength is evaluated for compact composite sections only (I3.4b(a)); a wall that is noncompact or "
        "slender for flexure fails when Mr ≠ 0. (8) Interaction by H1.1 (H1-1a, H1-1b), which I5 permits for every filled section."});

    report::Section inputs {"Inputs", {}};
    report::ItemTable items;
    items.rows = {{"outside diameter D", fx(in.D, 3) + " in"},
                  {"effective length Lc", fx(in.Lc, 2) + " ft"},
                  {"required axial strength Pr", fx(in.Pr, 1) + " kips"},
                  {"required flexural strength Mr", fx(in.Mr, 1) + " kip·ft"},
                  {"concrete f′c", fx(in.fc, 2) + " ksi"},
                  {"steel", (in.steel.empty() ? std::string("Fy given") : in.steel) + ", Fy = " + fx(in.Fy, 1) + " ksi"},
                  {"concrete weight wc", fx(in.wc, 1) + " lb/ft³"},
                  {"tube", in.tube == rules::Tube::Erw ? "ERW (design wall 0.93 × nominal)" : "seamless (design wall = nominal)"},
                  {"design method", methodText(in.method)},
                  {"Es", "29 000 ksi"}};
    inputs.blocks.push_back(items);

    report::Section calc {"Calculation at t,nom = " + rules::sixteenthsText(t.sixteenths), {}};
    calc.blocks.push_back(report::StepList {stepsOf(in, t)});

    report::Section conditions {"Conditions and checks", {}};
    conditions.blocks.push_back(conditionsTable(t));

    report::Section unchecked {"Limits not checked by the program", {}};
    report::Table u {{"Limit", "Reference"}, {}};
    for (const UncheckedLimit& l : uncheckedLimits())
        u.rows.push_back({l.subject, l.reference});
    unchecked.blocks.push_back(u);

    r.sections = {conclusion, basis, inputs, calc, conditions, unchecked};
    if (!run.checked) {
        report::Section minimality {"Minimality", {}};
        if (const Trial* below = run.below())
            minimality.blocks.push_back(report::Paragraph {"The wall one step thinner, " + rules::sixteenthsText(below->sixteenths) +
                                                           ", fails: " + failuresOf(*below) + "."});
        else if (run.search.found)
            minimality.blocks.push_back(report::Paragraph {"The first wall tried, 1/8 in, passes."});
        report::Table trials {{"t,nom", "D/t", "Pc (kips)", "H1-1", "fails"}, {}};
        for (const Trial& x : run.search.trials)
            trials.rows.push_back({rules::sixteenthsText(x.sixteenths), fx(x.lambda, 2), fx(x.Pc, 1),
                                   flexureEvaluated(x) || !x.flexureNeeded ? fx(x.interaction, 4) : "—", failuresOf(x)});
        minimality.blocks.push_back(trials);
        r.sections.push_back(minimality);
    }
    report::Section signOff {"Reproduction", {}};
    signOff.blocks.push_back(report::Paragraph {"Designed: ____________    Checked: ____________"});
    signOff.blocks.push_back(report::Paragraph {r.checkCommand});
    r.sections.push_back(signOff);
    for (std::size_t i = 0; i < r.sections.size(); ++i)
        r.sections[i].heading = std::to_string(i + 1) + " " + r.sections[i].heading;
    return r;
}

void describe(CodeDesign& out, Run run, const InputTexts& texts)
{
    auto record = std::make_shared<const RunRecord>(std::move(run), texts);
    out.record = record;
    const Trial* t = record->run.shown();
    if (!t)
        return;
    out.figures = figuresOf(*t);
    out.conditions = t->conditions;
    out.unchecked = uncheckedLimits();
    const rules::CriterionRatio g = governingOf(record->run);
    out.governing = criterionName(g.criterion);
    if (std::isfinite(static_cast<double>(g.ratio)))
        out.utilisation = g.ratio;
}

class Aisc360RuleSet final : public RuleSet {
public:
    std::string_view id() const override { return "aisc360-22"; }
    std::string_view title() const override { return "ANSI/AISC 360-22"; }
    std::string_view language() const override { return "en"; }
    std::string_view summary() const override
    {
        return "ANSI/AISC 360-22 Chapter I, filled round HSS and pipe, US units (in, ft, kips, ksi), in English";
    }
    std::span<const InputSpec> inputs() const override { return allInputs(); }
    bool drawsCapacityChart() const override { return false; }

    CodeDesign design(const InputTexts& texts, std::optional<std::int32_t> checkedThickness) const override
    {
        try {
            auto read = readInputs(texts);
            if (const auto* refused = std::get_if<Refused>(&read)) {
                CodeDesign out;
                out.outcome = CodeOutcome::Invalid;
                out.invalidInput = refused->key;
                out.message = refused->message;
                return out;
            }
            const rules::Inputs in = std::get<rules::Inputs>(read);
            CodeDesign out;
            if (checkedThickness) {
                out.thickness = *checkedThickness;
                const int n = static_cast<int>(std::lround(*checkedThickness * 16 / 25.4));
                std::optional<Trial> trial;
                if (n >= 1 && wholeMm(n) == *checkedThickness && n * 2 < in.D * 16)
                    trial = rules::evaluateTrial(in, n);
                if (!trial) {
                    out.outcome = CodeOutcome::BeyondRange;
                    out.message = "no nominal wall in sixteenths of an inch below D/2 rounds to " +
                        std::to_string(*checkedThickness) + " mm";
                    return out;
                }
                out.outcome = trial->passes ? CodeOutcome::Enough : CodeOutcome::NotEnough;
                describe(out, Run {in, {}, std::move(trial)}, texts);
                return out;
            }
            rules::SearchResult search = rules::searchThickness(in);
            if (search.found) {
                out.outcome = CodeOutcome::Found;
                out.thickness = wholeMm(search.found->sixteenths);
            } else {
                out.outcome = CodeOutcome::Insufficient;
                out.message = "no nominal wall below D/2 passes";
            }
            describe(out, Run {in, std::move(search), std::nullopt}, texts);
            return out;
        } catch (const Failure& failure) {
            CodeDesign out;
            out.outcome = CodeOutcome::Error;
            out.message = failure.what();
            return out;
        }
    }

    report::Report report(const CodeDesign& design, const report::ReportHeader& header) const override
    {
        const RunRecord& record = recordOf<RunRecord>(design);
        if (!record.run.shown())
            throw Failure(FailureKind::NoDesignToReport);
        return buildReport(record.run, record.texts, header);
    }

    // The N–M envelope is not drawn for this code.
    std::string envelopeSvg(const CodeDesign& design) const override
    {
        recordOf<RunRecord>(design);
        throw Failure(FailureKind::NoDesignToReport);
    }
};

}  // namespace

const RuleSet& aisc360RuleSet()
{
    static const Aisc360RuleSet rules;
    return rules;
}

}  // namespace valdrin::codes
