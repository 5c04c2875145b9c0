#include "result_lines.h"

#include "extended.h"
#include "fixed_point.h"

namespace valdrin {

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
    auto line = [](const char* label, const char* greek, const char* prefix, long double value,
                   int decimals, const char* suffix) {
        const std::string number = formatFixed(value, decimals);
        const std::size_t start = std::char_traits<char>::length(prefix);
        return ResultLine{label, greek, prefix + number + suffix, start, number.size()};
    };
    ResultLines lines;
    lines[0] = line("NuStr", "", "Nu=", s.Nu, 1, "kN");
    lines[1] = line("N0Str", "", "No=", s.N0, 1, "kN");
    lines[2] = line("thetaStr", "θ", "=", s.theta, 4, "");
    lines[3] = line("AcStr", "", "Ac=", s.Ac, 1, "mm2");
    lines[4] = line("AaStr", "", "Aa=", s.Aa, 1, "mm2");
    lines[5] = line("philStr", "φ", "l=", s.phil, 4, "");
    lines[6] = line("phieStr", "φ", "e=", s.phie, 4, "");
    lines[7] = line("e0Str", "", "eo=", s.e0, 1, "mm");
    lines[8] = line("rcStr", "", "rc=", s.rc, 1, "mm");
    lines[9] = line("faStr", "", "fa=", s.fa, 1, "N/mm2");
    lines[10] = line("fcStr", "", "fc=", s.fc, 1, "N/mm2");
    lines[11] = line("dtStr", "", "d/t=", diameterToThickness(s), 1, "");
    lines[12] = line("rhoStr", "", "含钢率:", steelRatioPercent(s), 4, "%");
    lines[13] = line("WaStr", "", "钢管重:", steelWeightTonnes(s), 4, "t");
    return lines;
}

std::string withGreek(const ResultLine& line) { return std::string(line.greek) + line.text; }

}  // namespace valdrin
