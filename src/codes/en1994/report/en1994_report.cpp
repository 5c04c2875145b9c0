#include "en1994_report.h"

#include "report/chart_style.h"
#include "report_sections.h"
#include "step_text.h"

namespace valdrin::codes::en1994 {

report::Report buildReport(const DesignRun& run, const InputTexts& texts, const report::ReportHeader& header)
{
    report::Report r;
    r.title = "Concrete-filled circular tube column: wall thickness to EN 1994-1-1";
    // The project and the mark come from outside: shown as one line of valid UTF-8.
    report::fillHeader(r, header);
    r.found = run.search.found.has_value();
    r.thickness = r.found ? static_cast<std::int32_t>(run.search.found->section.t) : 0;
    r.checkCommand = checkCommand(run, texts);
    r.furniture = englishFurniture();
    report::Section capacity = capacitySection(run);
    for (const report::Block& block : capacity.blocks)
        if (const auto* figure = std::get_if<report::PlotFigure>(&block))
            r.capacityPlot = *figure;
    r.sections = {conclusionSection(run),  basisSection(run),      inputsSection(run, texts),
                  calculationSection(run), conditionsSection(run), minimalitySection(run),
                  polygonSection(run),     std::move(capacity),    signOffSection(r.checkCommand)};
    return r;
}

std::string checkCommand(const DesignRun& run, const InputTexts& texts)
{
    const rules::Inputs& in = run.inputs;
    std::string command = "valdrin-cli --code en1994-1-1 --d " + shortestText(in.d) + " --l " + shortestText(in.L) +
        " --n " + shortestText(in.NEd);
    if (in.NGEd)
        command += " --ng " + shortestText(*in.NGEd);
    command += " --m " + shortestText(in.MEd);
    if (!takesDefault(texts, "m1"))
        command += " --m1 " + shortestText(in.M1);
    command += " --steel " + rules::steelName(in.steel) + " --concrete " + rules::concreteName(in.concrete);
    if (in.Ecm)
        command += " --ecm " + shortestText(*in.Ecm);
    return command + " --phi-t " + shortestText(*in.phiT);
}

report::Furniture englishFurniture()
{
    report::Furniture f;
    f.language = "en";
    f.project = "Project";
    f.member = "Member";
    f.program = "Program";
    f.generatedAt = "Generated";
    f.none = "—";
    f.colon = ": ";
    f.gap = "\u2003\u2003";  // two em spaces
    f.separator = "\u2003";
    f.pageBefore = "Page ";
    f.pageMiddle = " of ";
    f.pageAfter = "";
    f.fontFamilies = report::kLatinCssFontFamilies;
    return f;
}

}  // namespace valdrin::codes::en1994
