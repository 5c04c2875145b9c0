#include "result_lines.h"

#include "kernel/extended.h"
#include "kernel/fixed_point.h"

namespace valdrin {

namespace {

constexpr FigureInfo kFigures[kFigureCount] = {
    {"NuStr", "", "Nu=", "kN", 1, "钢管砼单肢柱的承载力设计值", "钢管砼单肢柱的承载力设计值", "kN", "Nu_kN"},
    {"N0Str", "", "No=", "kN", 1, "钢管砼轴心受压短柱的承载力设计值", "钢管砼轴心受压短柱的承载力设计值", "kN", "N0_kN"},
    {"thetaStr", "θ", "=", "", 4, "钢管砼的套箍指标", "钢管砼的套箍指标", "", "theta"},
    {"AcStr", "", "Ac=", "mm2", 1, "钢管内砼的横截面面积", "钢管内砼的横截面面积", "mm²", "Ac_mm2"},
    {"AaStr", "", "Aa=", "mm2", 1, "钢管的横截面面积", "钢管的横截面面积", "mm²", "Aa_mm2"},
    {"philStr", "φ", "l=", "", 4, "考虑长细比影响的承载力折减系数", "考虑长细比影响的承载力折减系数", "", "phil"},
    {"phieStr", "φ", "e=", "", 4, "考虑偏心率影响的承载力折减系数", "考虑偏心率影响的承载力折减系数", "", "phie"},
    {"e0Str", "", "eo=", "mm", 1, "轴向压力对构件截面重心的偏心距", "柱较大弯矩端的轴向压力对构件截面重心的偏心距", "mm",
     "e0_mm"},
    {"rcStr", "", "rc=", "mm", 1, "钢管的内半径", "钢管的内半径", "mm", "rc_mm"},
    {"faStr", "", "fa=", "N/mm2", 1, "钢管的抗拉抗压强度设计值", "钢管的抗拉抗压强度设计值", "N/mm²", "fa_Nmm2"},
    {"fcStr", "", "fc=", "N/mm2", 1, "砼的抗压强度设计值", "砼的抗压强度设计值", "N/mm²", "fc_Nmm2"},
    {"dtStr", "", "d/t=", "", 1, "钢管外径与壁厚之比值", "钢管外径与壁厚之比值", "", "d_t"},
    {"rhoStr", "", "含钢率:", "%", 4, "含钢率", "", "%", "rho_pct"},
    {"WaStr", "", "钢管重:", "t", 4, "钢管重", "", "t", "Wa_t"},
};

}  // namespace

const FigureInfo& figureInfo(Figure figure) { return kFigures[static_cast<std::size_t>(figure)]; }

long double diameterToThickness(const DesignState& s) { return (Ext(s.d) / Ext(s.t)).value(); }

long double steelRatioPercent(const DesignState& s)
{
    return ((Ext(100) * s.Aa) / (Ext(s.Aa) + s.Ac)).value();
}

long double steelWeightTonnes(const DesignState& s)
{
    return (((Ext(1e-9L) * s.Aa) * s.Le) * Ext(7.85L)).value();
}

ResultLines resultLines(const DesignState& s)
{
    ResultLines lines;
    auto set = [&lines](Figure f, long double value) {
        const FigureInfo& info = figureInfo(f);
        std::string number = formatFixed(value, info.decimals);
        lines[f] = ResultLine{f, info.label, info.greek, info.prefix + number + info.suffix, std::move(number)};
    };
    set(Figure::Nu, s.Nu);
    set(Figure::N0, s.N0);
    set(Figure::theta, s.theta);
    set(Figure::Ac, s.Ac);
    set(Figure::Aa, s.Aa);
    set(Figure::phil, s.phil);
    set(Figure::phie, s.phie);
    set(Figure::e0, s.e0);
    set(Figure::rc, s.rc);
    set(Figure::fa, s.fa);
    set(Figure::fc, s.fc);
    set(Figure::dt, diameterToThickness(s));
    set(Figure::rho, steelRatioPercent(s));
    set(Figure::Wa, steelWeightTonnes(s));
    return lines;
}

std::string withGreek(const ResultLine& line) { return std::string(line.greek) + line.text; }

}  // namespace valdrin
