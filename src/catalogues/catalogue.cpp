#include "catalogue.h"

#include <charconv>
#include <numbers>

#include "failure/failure.h"
#include "kernel/extended.h"
#include "kernel/fixed_point.h"

namespace valdrin::catalogues {

namespace {

// 1 lb/ft = 0.45359237 kg / 0.3048 m.
constexpr long double kKilogramsPerPound = 0.45359237L;
constexpr long double kMetresPerFoot = 0.3048L;

[[noreturn]] void refuse(const std::string& file, int line, const std::string& why)
{
    throw Failure(FailureKind::InternalError, "catalogue " + file + " line " + std::to_string(line) + ": " + why);
}

std::vector<std::string_view> cellsOf(std::string_view line)
{
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        cells.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return cells;
        start = comma + 1;
    }
}

std::optional<double> numberOf(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0))
        return std::nullopt;
    return value;
}

// A length the file writes in its unit, in mm: for inches the decimal product with 25.4
// worked out in digits (0.365 in: 9.271 mm), then rounded once to a double, so that
// 0.365 in prints as 9.271 mm and not as the double product's 9.270999999999999.
std::optional<double> millimetresOf(std::string_view text, LengthUnit unit)
{
    if (unit == LengthUnit::Millimetre)
        return numberOf(text);
    std::string digits;
    std::size_t decimals = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits += c;
            decimals += point ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty() || digits.size() > 15)
        return std::nullopt;
    std::string product = std::to_string(std::stoull(digits) * 254);  // × 25.4 = × 254 / 10
    decimals += 1;
    if (product.size() <= decimals)
        product.insert(0, decimals - product.size() + 1, '0');
    product.insert(product.size() - decimals, ".");
    return numberOf(product);
}

// The columns of the two layouts: lengths in mm with the mass in kg/m, or (the AISC
// Shapes Database's own units) lengths in inches with the weight in lb/ft.
struct Layout {
    LengthUnit unit;
    std::vector<std::string_view> columns;
    std::string_view mass;
    std::string_view designWall;
};

const Layout kLayouts[] = {
    {LengthUnit::Millimetre, {"designation", "D_mm", "t_mm", "mass_kg_m"}, "mass_kg_m", ""},
    {LengthUnit::Millimetre, {"designation", "D_mm", "t_mm", "mass_kg_m", "t_design_mm"}, "mass_kg_m", "t_design_mm"},
    {LengthUnit::Inch, {"designation", "D_in", "t_in", "t_design_in", "mass_lb_ft"}, "mass_lb_ft", "t_design_in"},
};

}  // namespace

long double tubeMassPerMetre(double diameter, double wall)
{
    // π(D − t)t mm² × 7850 kg/m³ = π(D − t)t × 7.85·10⁻³ kg/m.
    return (((Ext(diameter) - Ext(wall)) * Ext(std::numbers::pi_v<long double>)) * Ext(wall) * Ext(0.00785L)).value();
}

Catalogue parseCatalogue(const CatalogueInfo& info, std::string_view text)
{
    Catalogue c;
    c.name = info.name;
    c.title = info.title;
    c.description = info.description;
    c.chineseDescription = info.chineseDescription;
    if (const std::size_t eq = info.inputs.find('='); eq != std::string_view::npos)
        c.inputs.emplace(std::string(info.inputs.substr(0, eq)), std::string(info.inputs.substr(eq + 1)));
    const std::string file = c.name + ".csv";
    const Layout* layout = nullptr;
    int lineNumber = 0;
    bool inSource = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.starts_with("#")) {
            std::string_view comment = line.substr(1);
            if (comment.starts_with(" "))
                comment.remove_prefix(1);
            // The source is the "Source:" line and the comment lines that continue it
            // (indented), up to the next heading.
            if (comment.starts_with("Source:")) {
                inSource = true;
                comment.remove_prefix(7);
            } else if (!comment.starts_with(" ")) {
                inSource = false;
            }
            if (inSource) {
                while (comment.starts_with(" "))
                    comment.remove_prefix(1);
                c.source += (c.source.empty() ? "" : " ") + std::string(comment);
            }
            continue;
        }
        const std::vector<std::string_view> cells = cellsOf(line);
        if (!layout) {
            for (const Layout& l : kLayouts)
                if (cells == l.columns)
                    layout = &l;
            if (!layout)
                refuse(file, lineNumber, "unknown columns");
            c.unit = layout->unit;
            continue;
        }
        if (cells.size() != layout->columns.size())
            refuse(file, lineNumber, "wrong number of cells");
        Section s;
        auto cell = [&](std::string_view column) -> std::string_view {
            for (std::size_t i = 0; i < cells.size(); ++i)
                if (layout->columns[i] == column)
                    return cells[i];
            return {};
        };
        const std::string_view length = layout->unit == LengthUnit::Millimetre ? "_mm" : "_in";
        const std::optional<double> d = millimetresOf(cell(std::string("D") + std::string(length)), layout->unit);
        const std::optional<double> t = millimetresOf(cell(std::string("t") + std::string(length)), layout->unit);
        if (cell("designation").empty() || !d || !t || !(*t * 2 < *d))
            refuse(file, lineNumber, "not a section");
        s.facts.designation = std::string(cell("designation"));
        s.diameterText = std::string(cell(std::string("D") + std::string(length)));
        s.facts.diameter = *d;
        s.facts.wall = *t;
        if (!layout->designWall.empty() && !cell(layout->designWall).empty()) {
            s.designWall = millimetresOf(cell(layout->designWall), layout->unit);
            if (!s.designWall)
                refuse(file, lineNumber, "design wall not a number");
        }
        if (const std::string_view mass = cell(layout->mass); !mass.empty()) {
            const std::optional<double> m = numberOf(mass);
            if (!m)
                refuse(file, lineNumber, "mass not a number");
            if (layout->unit == LengthUnit::Millimetre) {
                s.facts.massPerMetre = *m;
                s.massText = std::string(mass);
            } else {
                s.facts.massPerMetre = (Ext(*m) * Ext(kKilogramsPerPound) / Ext(kMetresPerFoot)).value();
                s.massText = formatFixed(s.facts.massPerMetre, 2);
            }
        } else {
            s.facts.massPerMetre = tubeMassPerMetre(s.facts.diameter, s.facts.wall);
            s.massText = formatFixed(s.facts.massPerMetre, 2);
        }
        if (!c.sections.empty()) {
            const codes::SectionFacts& before = c.sections.back().facts;
            if (before.diameter > s.facts.diameter ||
                (before.diameter == s.facts.diameter && before.wall >= s.facts.wall))
                refuse(file, lineNumber, "rows out of order");
        }
        c.sections.push_back(std::move(s));
    }
    if (!layout || c.sections.empty())
        refuse(file, lineNumber, "no sections");
    if (c.source.empty())
        refuse(file, 1, "no Source line");
    return c;
}

}  // namespace valdrin::catalogues
