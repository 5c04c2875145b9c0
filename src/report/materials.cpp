#include "materials.h"

#include "design/strengths.h"

namespace valdrin::report {

namespace {
const char* const kCustom = "其它";
}  // namespace

std::string concreteName(std::int32_t grade)
{
    if (concreteTableStrength(grade))
        return "C" + std::to_string(grade);
    return kCustom;
}

std::string steelName(std::int32_t steelKind)
{
    switch (steelKind) {
    case 1: return "3号钢";
    case 2: return "16Mn钢";
    case 3: return "15MnV钢";
    default: return kCustom;
    }
}

std::string steelGroupText(std::int32_t steelKind, std::int32_t t)
{
    const SteelGroups* g = steelGroups(steelKind);
    if (!g)
        return {};
    if (t <= g->thinUpTo)
        return "t ≤ " + std::to_string(g->thinUpTo) + " mm";
    if (t <= g->middleUpTo)
        return "t = " + std::to_string(g->thinUpTo + 1) + "–" + std::to_string(g->middleUpTo) + " mm";
    return "t ≥ " + std::to_string(g->middleUpTo + 1) + " mm";
}

}  // namespace valdrin::report
