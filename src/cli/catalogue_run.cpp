#include "catalogue_run.h"

#include "catalogues/catalogue_list.h"
#include "catalogues/section_search.h"
#include "csv_report.h"
#include "kernel/fixed_point.h"
#include "kernel/number_text.h"
#include "text/outside_text.h"

namespace valdrin::cli {

void writeCatalogueList(OutputBuffer& out)
{
    for (const catalogues::Catalogue& c : catalogues::catalogues())
        out << c.name << '\t' << c.title << ": " << c.description << ", " << c.sections.size() << " sections\n";
}

void writeCatalogueRows(OutputBuffer& out, const catalogues::Catalogue& catalogue)
{
    out << "designation,D_mm,t_mm,mass_kg_m\n";
    for (const catalogues::Section& s : catalogue.sections) {
        writeCsvField(out, s.facts.designation);
        out << ',' << shortestText(s.facts.diameter) << ',' << shortestText(s.facts.wall) << ','
            << formatFixed(s.facts.massPerMetre, 2) << '\n';
    }
}

codes::CodeDesign designWithCatalogue(const codes::RuleSet& rules, const codes::InputTexts& texts,
                                      const catalogues::Catalogue& catalogue,
                                      std::optional<std::pair<double, double>> range, std::string_view wallText)
{
    catalogues::SectionRequest request;
    request.catalogue = &catalogue;
    request.diameters = range;
    if (const auto d = texts.find("d"); d != texts.end() && !d->second.empty()) {
        request.diameter = catalogues::diameterOf(d->second);
        if (!request.diameter)
            return codes::invalidDesign("d", "d " + text::quotedValue(d->second) + " is not a positive number");
    }
    if (!wallText.empty()) {
        if (!request.diameter)
            return codes::invalidDesign("t", "a wall to check needs the diameter d of its section");
        request.wall = rules.checkedWall(wallText, texts);
        if (!request.wall)
            return codes::invalidDesign("t", "t " + text::quotedValue(wallText) + " is not " + std::string(rules.checkedWallForm()));
    }
    return catalogues::designWithCatalogue(rules, texts, request);
}

}  // namespace valdrin::cli
