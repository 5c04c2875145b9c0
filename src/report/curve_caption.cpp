#include "curve_caption.h"

namespace valdrin::report {

std::string curveCaption(const CapacityCurve& curve)
{
    std::string caption = "图 1　承载力 Nu 随壁厚 t 的变化";
    if (curve.points.empty())
        return caption;
    const std::int32_t lastTrial = curve.found ? curve.found->t : curve.lastT;
    const long long trials = static_cast<long long>(lastTrial) - curve.firstT + 1;
    const long long beyond = static_cast<long long>(curve.lastT) - lastTrial;
    caption += "：搜索的试算 t = " + std::to_string(curve.firstT) + "–" + std::to_string(lastTrial) + " mm（" +
               std::to_string(trials) + " 次）";
    if (beyond > 0)
        caption += "，其后 t = " + std::to_string(lastTrial + 1) + "–" + std::to_string(curve.lastT) + " mm（" +
                   std::to_string(beyond) + " 个）为延伸点，只为看出曲线的走向";
    if (curve.thinned) {
        caption += "；均匀抽取 " + std::to_string(kPlottedSamples) + " 个壁厚，并保留 " + curve.strengthSymbol +
                   " 分组突变两侧" + (curve.found ? "、所求壁厚及薄 1 mm 的壁厚" : "、最大承载力的壁厚") + "，共绘出 " +
                   std::to_string(curve.points.size()) + " 点";
    } else {
        caption += "；每个壁厚一点，共 " + std::to_string(curve.points.size()) + " 点";
    }
    caption += "。水平线为轴向压力 N";
    if (!curve.groupChanges.empty())
        caption += "，竖虚线为钢材强度 " + curve.strengthSymbol + " 的分组界限，各段标出其 " + curve.strengthSymbol +
                   "（N/mm²）";
    return caption + "。";
}

Section curveSection(const CapacityCurve& curve)
{
    Section s{"七、承载力曲线", {CurveFigure{curveCaption(curve)}}};
    for (const std::string& note : curveNotes(curve))
        s.blocks.push_back(Paragraph{note});
    return s;
}

std::vector<std::string> curveNotes(const CapacityCurve& curve)
{
    std::vector<std::string> notes;
    if (!curve.stopNote.empty())
        notes.push_back(curve.stopNote);
    if (curve.unplotted > 0)
        notes.push_back("有 " + std::to_string(curve.unplotted) + " 次试算的 Nu 不是有限值，未绘出。");
    if (curve.maximumOfPlottedOnly)
        notes.push_back("试算超过 " + std::to_string(curve.scannedTrials) + " 次，最大承载力取绘出各点中的最大值。");
    if (curve.points.empty())
        notes.push_back("没有可绘出的试算。");
    return notes;
}

}  // namespace valdrin::report
