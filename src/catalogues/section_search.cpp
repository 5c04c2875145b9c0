#include "section_search.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

#include "kernel/extended.h"
#include "kernel/fixed_point.h"
#include "kernel/number_text.h"

namespace valdrin::catalogues {

namespace {

using codes::CodeDesign;
using codes::CodeOutcome;

bool chinese(const codes::RuleSet& rules) { return rules.language().starts_with("zh"); }

// A catalogue length and one the user gave in the code's unit name the same diameter
// when they agree to the catalogue's printed digits (406.4 mm against 16 in × 25.4).
bool sameLength(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)); }

// D as the code reads it: the catalogue's own text when both use one unit.
std::string diameterInCodeUnit(const Catalogue& catalogue, const Section& s, double perUnit)
{
    const bool inches = perUnit != 1.0;
    if (inches == (catalogue.unit == LengthUnit::Inch))
        return s.diameterText;
    double value = 0;
    store(value, Ext(s.facts.diameter) / Ext(perUnit));
    return shortestText(value);
}

// The first requirement that does not hold. A recommendation that fails leaves the
// outcome alone, as it does in the code's own search.
const Condition* failedCondition(const CodeDesign& d)
{
    for (const Condition& c : d.conditions)
        if (!c.holds && c.obligation == Obligation::Requirement)
            return &c;
    return nullptr;
}

bool passes(const CodeDesign& d) { return d.outcome == CodeOutcome::Enough && !failedCondition(d); }

std::string failure(const codes::RuleSet& rules, const CodeDesign& d)
{
    if (const Condition* c = failedCondition(d))
        return c->quantity + " " + formatFixed(c->value, c->decimals) + " " + c->limit + (chinese(rules) ? " 不满足" : " not met");
    if (d.outcome == CodeOutcome::NotEnough)
        return d.governing + (chinese(rules) ? "：利用率 " : ": utilisation ") +
               (d.utilisation ? formatFixed(*d.utilisation, 4) : std::string("—"));
    return d.message;
}

std::string lengthText(double value, double perUnit) { return shortestText(value) + (perUnit != 1.0 ? " in" : " mm"); }

}  // namespace

std::string sectionName(const codes::SectionChoice& choice)
{
    return choice.chosen ? choice.chosen->designation + " (" + choice.catalogueTitle + ")" : std::string();
}

bool foundSection(const CodeDesign& design) { return design.section && design.section->chosen && passes(design); }

std::optional<double> diameterOf(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(value > 0) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::pair<double, double>> diameterRange(std::string_view text)
{
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos)
        return std::nullopt;
    auto number = [](std::string_view t) -> std::optional<double> {
        double v = 0;
        const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (error != std::errc() || end != t.data() + t.size() || !(v > 0) || !std::isfinite(v))
            return std::nullopt;
        return v;
    };
    const auto low = number(text.substr(0, dots));
    const auto high = number(text.substr(dots + 2));
    if (!low || !high || *low > *high)
        return std::nullopt;
    return std::pair{*low, *high};
}

CodeDesign designWithCatalogue(const codes::RuleSet& rules, const codes::InputTexts& texts,
                               const SectionRequest& request)
{
    const Catalogue& catalogue = *request.catalogue;
    const double perUnit = rules.millimetresPerDiameterUnit(texts);
    const bool zh = chinese(rules);
    auto choice = std::make_shared<codes::SectionChoice>();
    choice->catalogue = catalogue.name;
    choice->catalogueTitle = catalogue.title;
    choice->source = catalogue.source;
    choice->lightest = !request.diameter;

    // The sections asked for, in the order they are tried: at one diameter by wall, else
    // by mass per metre with the smaller diameter first among equals.
    std::vector<const Section*> candidates;
    for (const Section& s : catalogue.sections) {
        const double d = s.facts.diameter;
        if (request.diameter && !sameLength(d, *request.diameter * perUnit))
            continue;
        if (request.diameters && !(d >= request.diameters->first * perUnit * (1 - 1e-9) &&
                                   d <= request.diameters->second * perUnit * (1 + 1e-9)))
            continue;
        if (request.wall && !sameLength(s.facts.wall, *request.wall))
            continue;
        candidates.push_back(&s);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [&](const Section* a, const Section* b) {
        if (request.diameter)
            return a->facts.wall < b->facts.wall;
        if (a->facts.massPerMetre != b->facts.massPerMetre)
            return a->facts.massPerMetre < b->facts.massPerMetre;
        return a->facts.diameter < b->facts.diameter;
    });
    choice->candidates = candidates.size();
    if (request.diameter)
        choice->request = "D = " + lengthText(*request.diameter, perUnit);
    else if (request.diameters)
        choice->request = "D = " + lengthText(request.diameters->first, perUnit) + " … " +
                          lengthText(request.diameters->second, perUnit);
    else
        choice->request = zh ? "全部外径" : "every diameter";

    if (candidates.empty()) {
        return codes::invalidDesign(request.wall ? "t" : "d",
                                    (zh ? catalogue.title + " 中没有 " : catalogue.title + " has no section of ") +
                                        choice->request +
                                        (request.wall ? " × " + shortestText(*request.wall) + " mm" : "") +
                                        (zh ? " 的截面" : ""));
    }
    for (const Section* s : candidates) {
        codes::InputTexts sectionTexts = texts;
        for (const auto& [key, value] : catalogue.inputs)
            sectionTexts[key] = value;
        sectionTexts["d"] = diameterInCodeUnit(catalogue, *s, perUnit);
        CodeDesign d = rules.design(sectionTexts, s->facts.wall);
        if (d.outcome == CodeOutcome::Invalid || d.outcome == CodeOutcome::Error)
            return d;  // the inputs, not the section: the same for every section
        if (passes(d)) {
            // The wall as the catalogue gives it, in mm; the code checked that wall.
            d.thickness = s->facts.wall;
            choice->chosen = s->facts;
            d.section = choice;
            return d;
        }
        choice->lighter.push_back({s->facts, failure(rules, d)});
    }
    CodeDesign none;
    none.outcome = CodeOutcome::Insufficient;
    none.message = zh ? catalogue.title + " 中 " + choice->request + " 的 " + std::to_string(candidates.size()) + " 个截面均不满足"
                      : "none of the " + std::to_string(candidates.size()) + " sections of " + catalogue.title + " at " +
                            choice->request + " passes";
    none.section = choice;
    return none;
}

}  // namespace valdrin::catalogues
