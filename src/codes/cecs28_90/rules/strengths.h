#pragma once
// Design strengths of the concrete (by grade) and of the tube steel (by steel and wall
// thickness). The custom paths ("其它") take the value typed into the window, which the
// caller passes in as a callable.

#include <cstdint>
#include <functional>
#include <optional>

namespace valdrin {

// Reads the custom strength field. Returns nothing when the text was not a real number
// (the read has then been reported and the calculation's valid flag cleared), or when
// the read is inert because an earlier read of this calculation already failed.
using CustomStrengthRead = std::function<std::optional<double>()>;

// grade = 5 * (selected index of the concrete box) + 30; -1 (typed text) gives 25.
std::int32_t concreteGrade(int selectedIndex);
// steelKind = selected index of the steel box + 1; -1 (typed text) gives 0.
std::int32_t steelKindOf(int selectedIndex);
// The box entries that give a grade and a steel kind back (the inverses of the above).
int concreteEntryIndex(std::int32_t grade);
int steelEntryIndex(std::int32_t steelKind);

// Table value for grades 30, 35, ... 60; nothing for every other grade.
std::optional<double> concreteTableStrength(std::int32_t grade);
// The three thickness groups of a tabled steel: t <= thinUpTo, thinUpTo < t <= middleUpTo
// and t > middleUpTo (the bounds belong to the thinner group), with their strengths.
struct SteelGroups {
    std::int32_t thinUpTo, middleUpTo;
    double thin, middle, thick;
};

// The groups of steels 1 to 3, by steelKind - 1.
inline constexpr SteelGroups kSteelGroups[] = {
    {20, 40, 215.0, 200.0, 190.0},  // 3号钢
    {16, 25, 315.0, 300.0, 290.0},  // 16Mn钢
    {16, 25, 350.0, 335.0, 320.0},  // 15MnV钢
};

// The groups of steels 1 to 3; nothing for every other steel kind, which takes the
// custom strength.
inline const SteelGroups* steelGroups(std::int32_t steelKind)
{
    if (steelKind < 1 || steelKind > 3)
        return nullptr;
    return &kSteelGroups[steelKind - 1];
}

// Table value for steels 1 to 3 and thickness t; nothing for every other steel kind.
// Inline: the search looks it up at every trial.
inline std::optional<double> steelTableStrength(std::int32_t steelKind, std::int32_t t)
{
    if (steelKind < 1 || steelKind > 3)
        return std::nullopt;
    const SteelGroups& s = kSteelGroups[steelKind - 1];
    if (t <= s.thinUpTo)
        return s.thin;
    if (t <= s.middleUpTo)
        return s.middle;
    return s.thick;
}

std::optional<double> concreteStrength(std::int32_t grade, const CustomStrengthRead& readCustom);
std::optional<double> steelStrength(std::int32_t steelKind, std::int32_t t,
                                    const CustomStrengthRead& readCustom);

}  // namespace valdrin
