#include "gb50936_report.h"

#include <cmath>
#include <optional>
#include <vector>

#include "codes/gb50936/rules/conditions.h"
#include "codes/gb50936/rules/search.h"
#include "gb50936_figures.h"
#include "gb50936_steps.h"
#include "kernel/extended.h"
#include "kernel/number_text.h"
#include "report/conditions_table.h"
#include "report/curve_caption.h"
#include "report/figure_text.h"

namespace valdrin::report {

namespace {

using namespace gb50936;

const char* const kTitle = "钢管混凝土单肢柱壁厚计算书（GB 50936-2014）";
// Up to this many trials every one is listed in the minimality table.
constexpr std::size_t kListedTrials = 50;

// Everything the report says, gathered once from the rules.
struct DesignFacts {
    Gb50936Case design;
    MemberValues member;
    SearchResult search;
    std::vector<TrialRecord> trials;     // every evaluated trial, in order of t
    std::optional<TrialRecord> checked;  // a check of a given thickness: its trial
    std::optional<TrialRecord> thinner;  // found above 1 mm: the trial t − 1
    Conditions conditions;               // of the trial found or checked
    UncheckedLimits unchecked = uncheckedLimits();
};

DesignFacts gatherFacts(const Gb50936Search& searched)
{
    const Gb50936Case& design = searched.column;
    DesignFacts f{design, memberValues(design.input), searched.search, searched.trials, searched.checked, {}, {}};
    if (f.checked) {
        f.conditions = conditionsOf(design.input, *f.checked);
    } else if (f.search.found) {
        f.conditions = conditionsOf(design.input, *f.search.found);
        if (f.trials.size() > 1)
            f.thinner = f.trials[f.trials.size() - 2];
    }
    return f;
}

// Why a trial does not meet the rules: "Nu < N" and the required conditions that fail,
// joined by "、"; empty when it passes.
std::string failureReasons(const ColumnInput& in, const TrialRecord& r)
{
    std::string reasons = r.Nu < in.N ? "Nu < N" : "";
    const std::string failing = failingConditions(conditionsOf(in, r));
    if (!failing.empty())
        reasons += (reasons.empty() ? "" : "、") + failing;
    return reasons;
}

// Every trial below the one found fell short of N alone (no condition of use mattered).
bool capacityGoverned(const DesignFacts& f)
{
    return !f.search.strongestShort || f.search.strongestShort->Nu < f.design.input.N;
}


std::string utilisationText(const TrialRecord& r) { return r.Nu > 0 ? fourDecimals(r.utilisation) : "—"; }

// A capacity as a result: outside the range of the formulas there is none to print.
std::string capacityText(const TrialRecord& r) { return r.inFormulaRange ? oneDecimal(r.Nu) : "—"; }

// "t = 1–34 mm 均 Nu < N（其中最大 Nu = 4986.8 kN，t = 30 mm）"
std::string minimalityLine(const DesignFacts& f)
{
    const double t = f.search.found->t;
    if (t <= 1)
        return "最薄的试算壁厚 t = 1 mm 即已满足";
    if (!capacityGoverned(f))
        return "t = 1–" + wallMm(t - 1) + " 均不满足要求（各试算的不满足项见 六）";
    const TrialRecord& best = *f.search.strongestShort;
    return "t = 1–" + wallMm(t - 1) + " 均 Nu < N（其中最大 Nu = " + oneDecimal(best.Nu) + " kN，t = " + wallMm(best.t) + "）";
}

// "满足（程序验算的各项）" while the code has limits the program leaves unchecked.
std::string satisfiedText(const DesignFacts& f) { return f.unchecked.empty() ? "满足" : "满足（程序验算的各项）"; }

// The rows of the conclusion that follow every verdict: recommendations not met and
// the limits left to the checker.
void addLimitRows(ItemTable& table, const DesignFacts& f)
{
    const std::string recommendations = failingRecommendations(f.conditions);
    if (!recommendations.empty())
        table.rows.push_back({"建议项（宜）", recommendations + " 不满足（见 五），不影响结论"});
    if (!f.unchecked.empty())
        table.rows.push_back({"程序未验算", uncheckedList(f.unchecked) + "：由校核人按规范验算"});
}

// The member is beyond the range of 6.1.4 as an axially loaded column (φ0 ≤ 0), what
// that means and what brings it back.
void addOutOfRangeRows(ItemTable& table, const DesignFacts& f)
{
    const ColumnInput& in = f.design.input;
    const double end = slendernessRangeEnd();
    table.rows.push_back({"超出公式适用范围", "按轴心受压柱（k = 1）Le/D = " + fourDecimals(f.member.Le0OverD) + " ≥ " +
                                                  fourDecimals(end) + "，φ0 = " + fourDecimals(f.member.phi0.phil) +
                                                  " ≤ 0：第6.1.4条的公式不给出承载力"});
    table.rows.push_back({"建议", "加大钢管外直径 D 至大于 μL/" + fourDecimals(end) + " = " +
                                       oneDecimal((Ext(f.member.Le0) / Ext(end)).value()) + " mm，或减小计算长度 μL 至小于 " +
                                       fourDecimals(end) + " × D = " +
                                       fourDecimals(((Ext(end) * Ext(in.D)) / Ext(1000)).value()) + " m"});
}

std::string steelText(const DesignFacts& f)
{
    const std::string name(steelGradeName(f.design.input.steel));
    return f.design.steelOldName ? name + "（输入为 Q345，说明 7）" : name;
}

// The rows that describe one trial: capacity, utilisation, D/t, steel and the φ0 cap.
void addTrialRows(ItemTable& table, const DesignFacts& f, const TrialRecord& r)
{
    const ColumnInput& in = f.design.input;
    table.rows.push_back({"利用率 N/Nu", utilisationText(r)});
    table.rows.push_back({"径厚比 D/t", oneDecimal((Ext(in.D) / Ext(r.t)).value())});
    table.rows.push_back({"钢材", steelText(f) + "，" + groupText(r.steelGroup, wallDecimals(r.t) == 0) + " 组：f = " +
                                     oneDecimal(r.f) + " N/mm²"});
    if (r.inFormulaRange)
        table.rows.push_back({"φ0 上限（第6.1.2条）",
                              r.capBinds ? "起控制：φl·φe = " + fourDecimals(r.phiProduct) + " > φ0 = " +
                                               fourDecimals(r.phi0.phil) + "，取 φ0"
                                         : "不起控制：φl·φe = " + fourDecimals(r.phiProduct) + " ≤ φ0 = " +
                                               fourDecimals(r.phi0.phil)});
}

std::string capacityVerdict(const DesignFacts& f, const TrialRecord& r)
{
    const ColumnInput& in = f.design.input;
    if (!r.inFormulaRange)
        return "φl 或 φ0 ≤ 0：超出第6.1.4条公式的适用范围，没有承载力，不满足";
    const bool enough = r.Nu >= in.N;
    const std::string capacity =
        "Nu = " + oneDecimal(r.Nu) + " kN " + (enough ? "≥" : "<") + " N = " + oneDecimal(in.N) + " kN";
    const std::string failing = failingConditions(f.conditions);
    if (!enough)
        return capacity + "，不满足";
    if (!failing.empty())
        return capacity + "，但使用条件 " + failing + " 不满足（见 五），不满足";
    return capacity + "，" + satisfiedText(f);
}

Section conclusion(const DesignFacts& f)
{
    Section s{"一、结论", {}};
    const ColumnInput& in = f.design.input;
    if (const auto& r = f.checked) {
        const bool passes = trialPasses(in, *r);
        s.blocks.push_back(Paragraph{"验算壁厚 t = " + wallMm(r->t) + "：" + (passes ? satisfiedText(f) : "不满足"), true});
        ItemTable table;
        table.rows.push_back({"承载力验算（第6.1.1条）", capacityVerdict(f, *r)});
        addTrialRows(table, f, *r);
        addLimitRows(table, f);
        s.blocks.push_back(table);
        return s;
    }
    if (const auto& r = f.search.found) {
        s.blocks.push_back(Paragraph{"所需钢管壁厚 t = " + wallMm(r->t), true});
        ItemTable table;
        table.rows.push_back({"承载力验算（第6.1.1条）", capacityVerdict(f, *r)});
        addTrialRows(table, f, *r);
        table.rows.push_back({"最小壁厚", minimalityLine(f)});
        addLimitRows(table, f);
        s.blocks.push_back(table);
        return s;
    }
    ItemTable table;
    if (f.search.outcome == gb50936::SearchOutcome::OutOfRange) {
        s.blocks.push_back(Paragraph{"构件超出公式的适用范围：请加大钢管外直径或减小计算长度", true});
        addOutOfRangeRows(table, f);
        s.blocks.push_back(table);
        return s;
    }
    s.blocks.push_back(Paragraph{"截面不够：请加大截面尺寸或提高材料强度", true});
    const std::int32_t last = f.search.trialCount;
    const bool shortOfN = capacityGoverned(f);
    if (last < 1)
        table.rows.push_back({"试算范围", "无：D/2 ≤ 1 mm，没有核心混凝土半径大于零的壁厚"});
    else
        table.rows.push_back({"试算范围", "t = 1–" + mm(last) + (shortOfN ? "，各试算均 Nu < N" : "，各试算均不满足要求（见 六）")});
    if (f.search.outcome == gb50936::SearchOutcome::BeyondSteelTable)
        table.rows.push_back({"搜索结束", "t = " + wallMm(f.search.stop.t) + " 超出 GB 50017-2017 表4.4.1 的厚度范围（至 " +
                                              mm(steelGroups(in.steel).back().upTo) + "）"});
    if (const auto& best = f.search.strongestShort) {
        const std::string at = "（t = " + wallMm(best->t) + "）";
        if (!best->inFormulaRange)
            table.rows.push_back({"最大承载力", "各试算均超出第6.1.4条公式的适用范围（φl ≤ 0），没有承载力"});
        else if (shortOfN)
            table.rows.push_back({"最大承载力", "Nu = " + oneDecimal(best->Nu) + " kN" + at + "< N = " + oneDecimal(in.N) + " kN"});
        else
            table.rows.push_back({"最大承载力", "Nu = " + oneDecimal(best->Nu) + " kN" + at + "，但 " +
                                                  failureReasons(in, *best) + " 不满足"});
        table.rows.push_back({"利用率 N/Nu" + at, utilisationText(*best)});
    }
    addLimitRows(table, f);
    s.blocks.push_back(table);
    return s;
}

Section basis(const DesignFacts& f)
{
    ItemTable sources;
    sources.rows = {
        {"计算规则", "《钢管混凝土结构技术规范》GB 50936-2014 第6.1.1–6.1.6条（实心圆形钢管混凝土构件，单肢柱承载力）："
                     "N ≤ Nu，Nu = φl·φe·N0 且 φl·φe ≤ φ0，短柱强度承载力 N0 按套箍系数 θ 与 [θ] 分两式，"
                     "偏心率折减系数 φe，长细比折减系数 φl，等效计算长度 Le = μ·k·L。"},
        {"混凝土强度", "fc 按《混凝土结构设计规范》GB 50010-2010 表4.1.4-1；系数 α 按 GB 50936-2014 表6.1.2"
                       "（C50 及以下 2.0，C55–C80 1.8）。"},
        {"钢材强度", "f 按《钢结构设计标准》GB 50017-2017 表4.4.1，按壁厚分组。"},
        {"构造要求", "GB 50017-2017 第15.3.2条：圆形钢管混凝土柱的直径 D 不宜小于 180 mm（建议项），"
                     "壁厚 t 不应小于 3 mm（搜索条件）。"},
        {"程序未验算", "GB 50936-2014 第4.1.6条（径厚比）、第4.1.7条（容许长细比）的限值未能从可查的资料中核实，"
                       "第4.1.8条（施工阶段）需要施工荷载，程序均不验算，列于 五，由校核人验算。"},
    };
    Section s{"二、计算依据", {sources}};
    std::vector<std::string> notes = {
        "说明 1：壁厚按整毫米从 t = 1 mm 起逐一试算，每次按该壁厚所属的分组取钢材强度 f，取第一个满足 N ≤ Nu "
        "且满足五中各项要求的壁厚（建议项“宜”只列出，不影响结论）；"
        "核心混凝土半径 rc = D/2 − t 不大于零，或壁厚超出钢材强度表时，搜索结束，截面不够。",
        "说明 2：柱的实际长度 L 以 m 输入，换算为 mm：Le = μ × k × L × 1000。",
        "说明 3：M2 为柱端弯矩设计值的较大者，M1 为较小者（带符号：与 M2 同号为单曲率弯曲，异号为双曲率弯曲）。"
        "偏心距取 M2 的绝对值 e0 = 1000 × |M2| / N：圆截面上弯矩的正负只表示方向。轴心压力 N 须大于零。",
        "说明 4：k 按第6.1.6条：无端弯矩（M2 = 0）取 1；无侧移框架柱取 0.5 + 0.3β + 0.2β²，β = M1/M2；"
        "有侧移框架柱与悬臂柱按 e0/rc 取 1 − 0.625 e0/rc 或 0.5，输入 M1 ≠ 0 时视为自由端弯矩，k 不小于 (1 + β1)/2。",
        "说明 5：φ0 为同一构件按轴心受压柱（k = 1）考虑的 φl 值；φl·φe 大于 φ0 时以 φ0 代替（第6.1.2条）。",
        "说明 6：运算按扩展精度（64 位有效数字）进行，每个存储值舍入为双精度。长度、力、面积、强度列出 1 位小数，"
        "比值与系数列出 4 位小数；代入式中的数值必要时多列几位，使按列出的数值复算得到列出的结果。"
        "使用条件中参考栏为“程序自检”者是程序自身的检查（各折减系数在 (0, 1] 内，0 < Nu ≤ N0），不是规范条文。",
    };
    if (f.design.steelOldName)
        notes.push_back("说明 7：钢材输入为 Q345。GB 50017-2017 表4.4.1 中的 Q345 即 GB/T 1591-2018 的 Q355，按 Q355 取值。");
    for (const std::string& note : notes)
        s.blocks.push_back(Paragraph{note});
    return s;
}

// The steel's groups, by their bounds when the wall checked is not whole.
std::string groupsText(SteelGrade steel, bool wholeWalls)
{
    std::string text;
    for (const SteelThicknessGroup& g : steelGroups(steel))
        text += (text.empty() ? "" : "；") + groupText(g, wholeWalls) + "：" + oneDecimal(g.f) + " N/mm²";
    return text;
}

Section inputs(const DesignFacts& f)
{
    const ColumnInput& in = f.design.input;
    ItemTable table;
    table.rows = {
        {"钢管外直径 D", oneDecimal(in.D) + " mm"},
        {"柱的实际长度 L", fourDecimals(in.L) + " m"},
        {"计算长度系数 μ", fourDecimals(in.mu)},
        {"轴心压力设计值 N", oneDecimal(in.N) + " kN"},
        {"柱端弯矩设计值的较大者 M2", oneDecimal(in.M2) + " kN·m"},
        {"柱端弯矩设计值的较小者 M1", oneDecimal(in.M1) + " kN·m"},
        {"框架类型", in.sway ? "有侧移框架柱或悬臂柱" : "无侧移框架柱"},
        {"混凝土", std::string(concreteGradeName(in.concrete)) + "：fc = " + oneDecimal(concreteStrength(in.concrete)) +
                       " N/mm²（GB 50010-2010 表4.1.4-1），α = " + oneDecimal(confinementCoefficient(in.concrete)) +
                       "（GB 50936-2014 表6.1.2）"},
        {"钢材", steelText(f) + "（GB 50017-2017 表4.4.1）"},
        {"钢材强度分组", groupsText(in.steel, !f.checked || wallDecimals(f.checked->t) == 0)},
    };
    return {"三、设计条件", {table}};
}

Section calculation(const DesignFacts& f)
{
    const ColumnInput& in = f.design.input;
    Section s{"四、计算过程", {}};
    s.blocks.push_back(Paragraph{"与壁厚无关的构件数值："});
    s.blocks.push_back(StepList{memberSteps(in, f.member)});
    if (const auto& r = f.checked) {
        s.blocks.push_back(Paragraph{"验算壁厚 t = " + wallMm(r->t) + " 的计算："});
        s.blocks.push_back(StepList{trialSteps(in, f.member, *r)});
        return s;
    }
    if (f.search.outcome == gb50936::SearchOutcome::OutOfRange) {
        s.blocks.push_back(Paragraph{"φ0 = " + fourDecimals(f.member.phi0.phil) + " ≤ 0：构件超出第6.1.4条公式的适用范围"
                                     "（Le/D ≥ " + fourDecimals(slendernessRangeEnd()) + "），任何壁厚都没有承载力，不作试算。"});
        return s;
    }
    if (const auto& r = f.search.found) {
        s.blocks.push_back(Paragraph{"所求壁厚 t = " + wallMm(r->t) + " 的试算："});
        s.blocks.push_back(StepList{trialSteps(in, f.member, *r)});
        if (f.thinner) {
            s.blocks.push_back(Paragraph{"薄 1 mm 的试算 t = " + wallMm(f.thinner->t) + "："});
            s.blocks.push_back(StepList{trialSteps(in, f.member, *f.thinner)});
        }
        return s;
    }
    if (const auto& best = f.search.strongestShort) {
        s.blocks.push_back(Paragraph{"承载力最大的试算壁厚 t = " + wallMm(best->t) + "："});
        s.blocks.push_back(StepList{trialSteps(in, f.member, *best)});
    }
    const std::string end = "搜索结束于 t = " + wallMm(f.search.stop.t) + "：";
    if (f.search.outcome == gb50936::SearchOutcome::BeyondSteelTable)
        s.blocks.push_back(Paragraph{end + "超出钢材强度表的厚度范围。"});
    else
        s.blocks.push_back(Paragraph{end + "rc = " + oneDecimal(f.search.stop.rc) + " mm ≤ 0。"});
    return s;
}

Section conditionsOfUse(const DesignFacts& f)
{
    Section s{"五、使用条件验算", {}};
    if (f.conditions.empty()) {
        s.blocks.push_back(Paragraph{f.search.outcome == gb50936::SearchOutcome::OutOfRange
                                         ? "构件超出公式的适用范围，没有试算，不验算使用条件。"
                                         : "截面不够，没有所求壁厚，不验算使用条件。"});
    } else {
        s.blocks.push_back(conditionsTable(f.conditions));
        const std::string failing = failingConditions(f.conditions);
        const std::string recommendations = failingRecommendations(f.conditions);
        std::string verdict = failing.empty() ? satisfiedText(f) + "。" : "不满足：" + failing + "。";
        if (!recommendations.empty())
            verdict += "建议项（宜）" + recommendations + " 不满足，不影响结论。";
        s.blocks.push_back(Paragraph{verdict});
    }
    if (!f.unchecked.empty()) {
        s.blocks.push_back(Paragraph{"程序未验算的限值（not checked by the program），由校核人按所列条文验算："});
        s.blocks.push_back(uncheckedTable(f.unchecked));
    }
    return s;
}

Section minimality(const DesignFacts& f)
{
    Section s{"六、最小壁厚的验证", {}};
    if (f.checked) {
        s.blocks.push_back(Paragraph{"验算给定的壁厚，不作最小壁厚的验证。"});
        return s;
    }
    if (f.trials.empty()) {
        s.blocks.push_back(Paragraph{"没有试算。"});
        return s;
    }
    const std::vector<TrialRecord> rows = minimalityTrials(f.trials, kListedTrials);
    s.blocks.push_back(Paragraph{rows.size() == f.trials.size()
                                     ? "逐一列出搜索的每次试算："
                                     : "试算次数较多，列出各钢材分组的最后壁厚、承载力最大的壁厚及最后两次试算："});
    Table table{{"t (mm)", "f 分组", "θ", "N0 (kN)", "k", "φl", "φe", "Nu (kN)", "N/Nu", "不满足项"}, {}};
    for (const TrialRecord& r : rows) {
        const std::string reasons = failureReasons(f.design.input, r);
        table.rows.push_back({wallNumber(r.t), groupText(r.steelGroup), fourDecimals(r.theta),
                              oneDecimal(r.shortColumn.N0), fourDecimals(r.k.k), fourDecimals(r.phil.phil),
                              fourDecimals(r.phie.phie), capacityText(r), utilisationText(r),
                              reasons.empty() ? "—" : reasons});
    }
    s.blocks.push_back(table);
    if (f.search.found)
        s.blocks.push_back(Paragraph{minimalityLine(f) + "，故 t = " + wallMm(f.search.found->t) +
                                     " 为满足要求的最小整毫米壁厚。"});
    return s;
}

Section envelopeSection(const DesignFacts& f)
{
    Section s{"八、N–M 承载力包络线", {}};
    const auto& at = f.checked ? f.checked : f.search.found ? f.search.found : f.search.strongestShort;
    if (!at) {
        s.blocks.push_back(Paragraph{"没有试算，不绘包络线。"});
        return s;
    }
    if (!f.checked && !f.search.found)
        s.blocks.push_back(Paragraph{"截面不够：包络线取承载力最大的试算壁厚 t = " + wallMm(at->t) + "。"});
    s.blocks.push_back(gb50936Envelope(f.design.input, at->t));
    return s;
}

}  // namespace

std::string gb50936CheckCommand(const Gb50936Case& design)
{
    const ColumnInput& in = design.input;
    std::string command = "valdrin-cli --code gb50936-2014 --d " + shortestText(in.D) + " --l " + shortestText(in.L) +
                          " --mu " + shortestText(in.mu) + " --n " + shortestText(in.N) + " --m " + shortestText(in.M2) +
                          " --m1 " + shortestText(in.M1);
    if (in.sway)
        command += " --sway";
    return command + " --concrete " + std::string(concreteGradeName(in.concrete)) + " --steel " +
           std::string(steelGradeName(in.steel));
}

Gb50936Search searchGb50936(const Gb50936Case& column, std::optional<gb50936::TrialRecord> checked)
{
    TrialLog log;
    SearchResult search = searchThickness(column.input, &log);
    return {column, std::move(search), std::move(log.trials), std::move(checked)};
}

Report buildGb50936Report(const Gb50936Search& searched, const ReportHeader& header)
{
    const DesignFacts facts = gatherFacts(searched);
    const Gb50936Case& design = searched.column;
    Report report;
    report.title = kTitle;
    fillHeader(report, header);
    const auto& documented = facts.checked ? facts.checked : facts.search.found;
    report.found = documented.has_value();
    // The report's own thickness counts whole mm (a file name's "t44mm"): a checked wall
    // that is not whole gives its nearest; the report's text gives the wall itself.
    report.thickness = report.found ? static_cast<std::int32_t>(std::lround(documented->t)) : 0;
    report.curve = gb50936CapacityCurve(design.input, facts.search, facts.trials);
    report.checkCommand = gb50936CheckCommand(design);
    if (facts.checked)
        report.checkCommand += " --check-t " + wallNumber(facts.checked->t);
    report.sections = {conclusion(facts),      basis(facts),         inputs(facts),
                       calculation(facts),     conditionsOfUse(facts), minimality(facts),
                       curveSection(report.curve), envelopeSection(facts), signOffSection(report.checkCommand)};
    return report;
}

}  // namespace valdrin::report
