#include "materials.h"

#include "codes/cecs28_90/rules/selection_lists.h"
#include "codes/cecs28_90/rules/strengths.h"

namespace valdrin::report {

// A tabled grade or steel is the entry it was picked as; every other grade and steel
// kind takes the custom strength.
std::string concreteName(std::int32_t grade)
{
    const SelectionList& list = concreteList();
    if (concreteTableStrength(grade))
        return std::string(list.entries[static_cast<std::size_t>(concreteEntryIndex(grade))].name);
    return std::string(list.customName());
}

std::string steelName(std::int32_t steelKind)
{
    const SelectionList& list = steelList();
    if (steelGroups(steelKind))
        return std::string(list.entries[static_cast<std::size_t>(steelEntryIndex(steelKind))].name);
    return std::string(list.customName());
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
