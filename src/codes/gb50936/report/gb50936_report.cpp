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
    std::optional<TrialRecord> thinner;  // found above 1 mm: the trial t − 1
    Conditions conditions;               // of the trial found
};

DesignFacts gatherFacts(const Gb50936Search& searched)
{
    const Gb50936Case& design = searched.column;
    DesignFacts f{design, memberValues(design.input), searched.search, searched.trials, {}, {}};
    if (f.search.found) {
        f.conditions = conditionsOf(design.input, *f.search.found);
        if (f.trials.size() > 1)
            f.thinner = f.trials[f.trials.size() - 2];
    }
    return f;
}


std::string utilisationText(const TrialRecord& r) { return r.Nu > 0 ? fourDecimals(r.utilisation) : "—"; }

// "t = 1–34 mm 均 Nu < N（其中最大 Nu = 4986.8 kN，t = 30 mm）"
std::string minimalityLine(const DesignFacts& f)
{
    const std::int32_t t = f.search.found->t;
    if (t <= 1)
        return "最薄的试算壁厚 t = 1 mm 即已满足";
    const TrialRecord& best = *f.search.strongestShort;
    return "t = 1–" + mm(t - 1) + " 均 Nu < N（其中最大 Nu = " + oneDecimal(best.Nu) + " kN，t = " + mm(best.t) + "）";
}

std::string steelText(const DesignFacts& f)
{
    const std::string name(steelGradeName(f.design.input.steel));
    return f.design.steelOldName ? name + "（输入为 Q345，说明 7）" : name;
}

Section conclusion(const DesignFacts& f)
{
    Section s{"一、结论", {}};
    const ColumnInput& in = f.design.input;
    if (const auto& r = f.search.found) {
        s.blocks.push_back(Paragraph{"所需钢管壁厚 t = " + mm(r->t), true});
        const std::string capacity = "Nu = " + oneDecimal(r->Nu) + " kN ≥ N = " + oneDecimal(in.N) + " kN";
        const std::string failing = failingConditions(f.conditions);
        ItemTable table;
        table.rows = {
            {"承载力验算（第6.1.1条）",
             failing.empty() ? capacity + "，满足" : capacity + "，但使用条件 " + failing + " 不满足（见 五），不满足"},
            {"利用率 N/Nu", utilisationText(*r)},
            {"径厚比 D/t", oneDecimal((Ext(in.D) / Ext(r->t)).value())},
            {"钢材", steelText(f) + "，" + groupText(r->steelGroup) + " 组：f = " + oneDecimal(r->f) + " N/mm²"},
            {"φ0 上限（第6.1.2条）", r->capBinds ? "起控制：φl·φe = " + fourDecimals(r->phiProduct) + " > φ0 = " +
                                                          fourDecimals(r->phi0.phil) + "，取 φ0"
                                                    : "不起控制：φl·φe = " + fourDecimals(r->phiProduct) + " ≤ φ0 = " +
                                                          fourDecimals(r->phi0.phil)},
            {"最小壁厚", minimalityLine(f)},
        };
        s.blocks.push_back(table);
        return s;
    }
    s.blocks.push_back(Paragraph{"截面不够：请加大截面尺寸或提高材料强度", true});
    ItemTable table;
    const std::int32_t last = f.search.trialCount;
    if (last < 1)
        table.rows.push_back({"试算范围", "无：D/2 ≤ 1 mm，没有核心混凝土半径大于零的壁厚"});
    else
        table.rows.push_back({"试算范围", "t = 1–" + mm(last) + "，各试算均 Nu < N"});
    if (f.search.outcome == gb50936::SearchOutcome::BeyondSteelTable)
        table.rows.push_back({"搜索结束", "t = " + mm(f.search.stop.t) + " 超出 GB 50017-2017 表4.4.1 的厚度范围（至 " +
                                              mm(steelGroups(in.steel).back().upTo) + "）"});
    if (const auto& best = f.search.strongestShort) {
        const std::string at = "（t = " + mm(best->t) + "）";
        table.rows.push_back({"最大承载力", "Nu = " + oneDecimal(best->Nu) + " kN" + at + "< N = " + oneDecimal(in.N) + " kN"});
        table.rows.push_back({"利用率 N/Nu" + at, utilisationText(*best)});
    }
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
        {"构造要求", "GB 50017-2017 第15.3.2条：圆形钢管混凝土柱 D ≥ 180 mm，t ≥ 3 mm。"},
    };
    Section s{"二、计算依据", {sources}};
    std::vector<std::string> notes = {
        "说明 1：壁厚按整毫米从 t = 1 mm 起逐一试算，每次按该壁厚所属的分组取钢材强度 f，取第一个满足 N ≤ Nu 的壁厚；"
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

std::string groupsText(SteelGrade steel)
{
    std::string text;
    for (const SteelThicknessGroup& g : steelGroups(steel))
        text += (text.empty() ? "" : "；") + groupText(g) + "：" + oneDecimal(g.f) + " N/mm²";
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
        {"钢材强度分组", groupsText(in.steel)},
    };
    return {"三、设计条件", {table}};
}

Section calculation(const DesignFacts& f)
{
    const ColumnInput& in = f.design.input;
    Section s{"四、计算过程", {}};
    s.blocks.push_back(Paragraph{"与壁厚无关的构件数值："});
    s.blocks.push_back(StepList{memberSteps(in, f.member)});
    if (const auto& r = f.search.found) {
        s.blocks.push_back(Paragraph{"所求壁厚 t = " + mm(r->t) + " 的试算："});
        s.blocks.push_back(StepList{trialSteps(in, f.member, *r)});
        if (f.thinner) {
            s.blocks.push_back(Paragraph{"薄 1 mm 的试算 t = " + mm(f.thinner->t) + "："});
            s.blocks.push_back(StepList{trialSteps(in, f.member, *f.thinner)});
        }
        return s;
    }
    if (const auto& best = f.search.strongestShort) {
        s.blocks.push_back(Paragraph{"承载力最大的试算壁厚 t = " + mm(best->t) + "："});
        s.blocks.push_back(StepList{trialSteps(in, f.member, *best)});
    }
    const std::string end = "搜索结束于 t = " + mm(f.search.stop.t) + "：";
    if (f.search.outcome == gb50936::SearchOutcome::BeyondSteelTable)
        s.blocks.push_back(Paragraph{end + "超出钢材强度表的厚度范围。"});
    else
        s.blocks.push_back(Paragraph{end + "rc = " + oneDecimal(f.search.stop.rc) + " mm ≤ 0。"});
    return s;
}

Section conditionsOfUse(const DesignFacts& f)
{
    Section s{"五、使用条件验算", {}};
    if (!f.search.found) {
        s.blocks.push_back(Paragraph{"截面不够，没有所求壁厚，不验算使用条件。"});
        return s;
    }
    s.blocks.push_back(conditionsTable(f.conditions));
    const std::string failing = failingConditions(f.conditions);
    s.blocks.push_back(Paragraph{failing.empty() ? "各项均满足。" : "不满足：" + failing + "。"});
    return s;
}

Section minimality(const DesignFacts& f)
{
    Section s{"六、最小壁厚的验证", {}};
    if (f.trials.empty()) {
        s.blocks.push_back(Paragraph{"没有试算。"});
        return s;
    }
    const std::vector<TrialRecord> rows = minimalityTrials(f.trials, kListedTrials);
    s.blocks.push_back(Paragraph{rows.size() == f.trials.size()
                                     ? "逐一列出搜索的每次试算："
                                     : "试算次数较多，列出各钢材分组的最后壁厚、承载力最大的壁厚及最后两次试算："});
    Table table{{"t (mm)", "f 分组", "θ", "N0 (kN)", "k", "φl", "φe", "Nu (kN)", "N/Nu"}, {}};
    for (const TrialRecord& r : rows)
        table.rows.push_back({std::to_string(r.t), groupText(r.steelGroup), fourDecimals(r.theta),
                              oneDecimal(r.shortColumn.N0), fourDecimals(r.k.k), fourDecimals(r.phil.phil),
                              fourDecimals(r.phie.phie), oneDecimal(r.Nu), utilisationText(r)});
    s.blocks.push_back(table);
    if (f.search.found)
        s.blocks.push_back(Paragraph{minimalityLine(f) + "，故 t = " + mm(f.search.found->t) +
                                     " 为满足要求的最小整毫米壁厚。"});
    return s;
}

Section envelopeSection(const DesignFacts& f)
{
    Section s{"八、N–M 承载力包络线", {}};
    const auto& at = f.search.found ? f.search.found : f.search.strongestShort;
    if (!at) {
        s.blocks.push_back(Paragraph{"没有试算，不绘包络线。"});
        return s;
    }
    if (!f.search.found)
        s.blocks.push_back(Paragraph{"截面不够：包络线取承载力最大的试算壁厚 t = " + mm(at->t) + "。"});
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

Gb50936Search searchGb50936(const Gb50936Case& column)
{
    TrialLog log;
    SearchResult search = searchThickness(column.input, &log);
    return {column, std::move(search), std::move(log.trials)};
}

Report buildGb50936Report(const Gb50936Search& searched, const ReportHeader& header)
{
    const DesignFacts facts = gatherFacts(searched);
    const Gb50936Case& design = searched.column;
    Report report;
    report.title = kTitle;
    fillHeader(report, header);
    report.found = facts.search.found.has_value();
    report.thickness = report.found ? facts.search.found->t : 0;
    report.curve = gb50936CapacityCurve(design.input, facts.search, facts.trials);
    report.checkCommand = gb50936CheckCommand(design);
    report.sections = {conclusion(facts),      basis(facts),         inputs(facts),
                       calculation(facts),     conditionsOfUse(facts), minimality(facts),
                       curveSection(report.curve), envelopeSection(facts), signOffSection(report.checkCommand)};
    return report;
}

}  // namespace valdrin::report
