#include "build_report.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "calculation_steps.h"
#include "capacity_curve.h"
#include "curve_caption.h"
#include "design/extended.h"
#include "design/result_lines.h"
#include "design/strengths.h"
#include "design/texts.h"
#include "figure_text.h"
#include "materials.h"
#include "search_outcome.h"
#include "version/version.h"

namespace valdrin::report {

namespace {

const char* const kTitle = "钢管混凝土单肢柱壁厚计算书";

std::string timeText(const GenerationTime& g)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", g.year, g.month, g.day, g.hour, g.minute);
    return text;
}

std::string mm(std::int32_t t) { return std::to_string(t) + " mm"; }

// N / Nu, printed with four decimals; a dash where Nu gives no ratio.
std::string utilisation(const DesignState& trial)
{
    if (!(trial.Nu != 0.0) || !std::isfinite(trial.Nu) || !std::isfinite(trial.N))
        return "—";
    return fourDecimals((Ext(trial.N) / Ext(trial.Nu)).value());
}

Section conclusion(const DesignState& record, const SearchOutcome& outcome, const CapacityCurve& curve)
{
    Section s{"一、结论", {}};
    const std::string N = oneDecimal(record.N);
    if (outcome.found) {
        const ResultLines lines = resultLines(record);
        s.blocks.push_back(Paragraph{"所需钢管壁厚 t = " + mm(record.t), true});
        ItemTable table;
        table.rows = {
            {"承载力验算", "Nu = " + dialogNumber(lines, "NuStr") + " kN ≥ N = " + N + " kN，满足"},
            {"利用率 N/Nu", utilisation(record)},
            {"径厚比 d/t", dialogNumber(lines, "dtStr")},
            {"含钢率", dialogNumber(lines, "rhoStr") + "%"},
            {"钢管重", dialogNumber(lines, "WaStr") + " t"},
        };
        if (record.t > 1) {
            const DesignState thinner = trialAt(record, record.t - 1);
            table.rows.push_back({"最小壁厚", "t = " + mm(thinner.t) + " 时 Nu = " + dialogNumber(resultLines(thinner), "NuStr") +
                                                  " kN < N，故 " + mm(record.t) + " 为满足要求的最小整毫米壁厚"});
        } else {
            table.rows.push_back({"最小壁厚", "最薄的试算壁厚 t = 1 mm 即已满足"});
        }
        s.blocks.push_back(table);
        return s;
    }
    s.blocks.push_back(Paragraph{std::string(text::kInsufficientCaption) + "：" + text::kInsufficientSection, true});
    ItemTable table;
    if (outcome.lastTrial < 1) {
        table.rows.push_back({"试算范围", "无：d/2 ≤ 1 mm，没有内半径大于零的壁厚"});
    } else {
        table.rows.push_back({"试算范围", "t = 1–" + mm(outcome.lastTrial) + "，各试算均 Nu < N"});
        if (curve.maximum) {
            const DesignState best = trialAt(record, curve.maximum->t);
            const ResultLines lines = resultLines(best);
            const std::string at = "（t = " + mm(best.t) + "）";
            table.rows.push_back({curve.maximumOfPlottedOnly ? "最大承载力（绘出各点中）" : "最大承载力",
                                  "Nu = " + dialogNumber(lines, "NuStr") + " kN" + at + "< N = " + N + " kN"});
            table.rows.push_back({"利用率 N/Nu" + at, utilisation(best)});
            table.rows.push_back({"径厚比 d/t" + at, dialogNumber(lines, "dtStr")});
            table.rows.push_back({"含钢率" + at, dialogNumber(lines, "rhoStr") + "%"});
        }
    }
    s.blocks.push_back(table);
    return s;
}

std::string steelGroupsText(std::int32_t steelKind)
{
    const SteelGroups* g = steelGroups(steelKind);
    auto group = [steelKind](std::int32_t t, double fa) { return steelGroupText(steelKind, t) + "：" + oneDecimal(fa); };
    return group(g->thinUpTo, g->thin) + "；" + group(g->middleUpTo, g->middle) + "；" + group(g->middleUpTo + 1, g->thick) +
           " N/mm²";
}

Section inputs(const DesignState& record, const SearchOutcome& outcome)
{
    const ResultLines lines = resultLines(record);
    const std::string concrete = concreteName(record.grade);
    const std::string steel = steelName(record.steelKind);
    const bool customConcrete = !concreteTableStrength(record.grade);
    const bool customSteel = !steelGroups(record.steelKind);

    ItemTable table;
    table.rows = {
        {"外径 d", oneDecimal(record.d) + " mm"},
        {"计算长度 Le", fourDecimals((Ext(record.Le) / Ext(1000)).value()) + " m（" + oneDecimal(record.Le) + " mm）"},
        {"轴向压力设计值 N", oneDecimal(record.N) + " kN"},
        {"弯矩设计值 M", oneDecimal(record.M) + " kN·m"},
        {"混凝土", concrete + (customConcrete ? "（输入值）" : "") + "，fc = " + dialogNumber(lines, "fcStr") + " N/mm²"},
    };
    if (customSteel) {
        table.rows.push_back({"钢材", steel + "（输入值），fa = " + dialogNumber(lines, "faStr") + " N/mm²，各壁厚相同"});
    } else {
        std::string row = steel;
        if (outcome.found)
            row += "，t = " + mm(record.t) + " 属 " + steelGroupText(record.steelKind, record.t) +
                   " 组：fa = " + dialogNumber(lines, "faStr") + " N/mm²";
        table.rows.push_back({"钢材", row});
        table.rows.push_back({"钢材强度分组", steelGroupsText(record.steelKind)});
    }
    return {"二、设计条件", {table}};
}

Section calculation(const DesignState& record, const SearchOutcome& outcome, const CapacityCurve& curve)
{
    Section s{"三、计算过程", {}};
    s.blocks.push_back(Paragraph{"按程序的计算顺序列出。代入的数值按打印位数列出，运算按扩展精度进行，"
                                 "每个存储值舍入为双精度（与程序相同），故用列出的数值复算可能在末位略有出入。"});
    s.blocks.push_back(StepList{designSteps(record)});
    if (outcome.found) {
        s.blocks.push_back(Paragraph{"所求壁厚 t = " + mm(record.t) + " 的试算："});
        s.blocks.push_back(StepList{trialSteps(record)});
        if (record.t > 1) {
            s.blocks.push_back(Paragraph{"薄 1 mm 的试算 t = " + mm(record.t - 1) + "（说明 " + mm(record.t) +
                                         " 为满足要求的最小壁厚）："});
            s.blocks.push_back(StepList{trialSteps(trialAt(record, record.t - 1))});
        }
        return s;
    }
    if (curve.maximum) {
        s.blocks.push_back(Paragraph{"承载力最大的试算壁厚 t = " + mm(curve.maximum->t) + "：" +
                                     (curve.maximumOfPlottedOnly ? "（绘出各点中最大）" : "")});
        s.blocks.push_back(StepList{trialSteps(trialAt(record, curve.maximum->t))});
    }
    if (!(record.rc > 0.0)) {
        s.blocks.push_back(Paragraph{"搜索结束于 t = " + mm(record.t) + "："});
        s.blocks.push_back(StepList{{radiusRunsOut(record)}});
    } else {
        s.blocks.push_back(Paragraph{"试算到整数所能表示的最大壁厚 t = " + mm(record.t) + " 为止，搜索结束。"});
    }
    return s;
}

Section curveSection(const CapacityCurve& curve)
{
    Section s{"四、承载力曲线", {CurveFigure{curveCaption(curve)}}};
    for (const std::string& note : curveNotes(curve))
        s.blocks.push_back(Paragraph{note});
    return s;
}

Section dialogSection(const DesignState& record, const SearchOutcome& outcome)
{
    static const char* const kMeanings[] = {
        "钢管砼单肢柱的承载力设计值", "钢管砼轴心受压短柱的承载力设计值", "钢管砼的套箍指标",
        "钢管内砼的横截面面积",       "钢管的横截面面积",                 "考虑长细比影响的承载力折减系数",
        "考虑偏心率影响的承载力折减系数", "轴向压力对构件截面重心的偏心距", "钢管的内半径",
        "钢管的抗拉抗压强度设计值",   "砼的抗压强度设计值",               "钢管外径与壁厚之比值",
        "含钢率",                     "钢管重"};
    const ResultLines lines = resultLines(record);
    ItemTable table;
    for (std::size_t i = 0; i < lines.size(); ++i)
        table.rows.push_back({kMeanings[i], withGreek(lines[i])});
    Section s{"五、计算结果（与“更多...”对话框相同）", {table}};
    if (!outcome.found && !(record.rc > 0.0)) {
        const std::string last = outcome.lastTrial < 1 ? "其余各值为以前计算留下的值（本次没有试算）"
                                                       : "其余各值属于最后试算的 t = " + mm(outcome.lastTrial);
        s.blocks.push_back(Paragraph{"截面不够时，rc 与 d/t 属于结束搜索的 t = " + mm(record.t) + "，" + last + "。"});
    }
    return s;
}

}  // namespace

ReportHeader headerNow(std::string memberMark)
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&t, &local);
    return {std::string("Valdrin ") + kVersion,
            {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min},
            std::move(memberMark)};
}

Report buildReport(const DesignState& record, const ReportHeader& header)
{
    resultLines(record);  // the results dialog's failure, when it would show one
    const SearchOutcome outcome = searchOutcome(record);

    Report report;
    report.title = kTitle;
    report.memberMark = header.memberMark;
    report.program = header.program;
    report.generatedAt = timeText(header.generatedAt);
    report.found = outcome.found;
    report.thickness = outcome.found ? record.t : 0;
    report.curve = traceCapacityCurve(record, outcome);
    report.sections = {conclusion(record, outcome, report.curve), inputs(record, outcome),
                       calculation(record, outcome, report.curve), curveSection(report.curve),
                       dialogSection(record, outcome)};
    return report;
}

}  // namespace valdrin::report
