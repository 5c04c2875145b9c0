#include "strengths.h"

namespace valdrin {

std::int32_t concreteGrade(int selectedIndex) { return 5 * selectedIndex + 30; }
std::int32_t steelKindOf(int selectedIndex) { return selectedIndex + 1; }
int concreteEntryIndex(std::int32_t grade) { return (grade - 30) / 5; }
int steelEntryIndex(std::int32_t steelKind) { return steelKind - 1; }

std::optional<double> concreteTableStrength(std::int32_t grade)
{
    switch (grade) {
    case 30: return 15.0;
    case 35: return 17.5;
    case 40: return 19.5;
    case 45: return 21.5;
    case 50: return 23.5;
    case 55: return 25.0;
    case 60: return 26.5;
    default: return std::nullopt;
    }
}

std::optional<double> concreteStrength(std::int32_t grade, const CustomStrengthRead& readCustom)
{
    if (auto v = concreteTableStrength(grade))
        return v;
    return readCustom();
}

// Steel kinds outside 1 to 3 (the custom choice 4, and 0 when text was typed into the
// steel box) take the custom strength, just as unlisted concrete grades do.
std::optional<double> steelStrength(std::int32_t steelKind, std::int32_t t,
                                    const CustomStrengthRead& readCustom)
{
    if (auto v = steelTableStrength(steelKind, t))
        return v;
    return readCustom();
}

}  // namespace valdrin
