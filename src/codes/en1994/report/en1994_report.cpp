#include "en1994_report.h"

#include <cmath>

#include "report_sections.h"
#include "step_text.h"

namespace valdrin::codes::en1994 {

report::Report buildReport(const DesignRun& run, const InputTexts& texts, const report::ReportHeader& header)
{
    report::Report r;
    r.title = "Concrete-filled circular tube column: wall thickness to EN 1994-1-1";
    // The project and the mark come from outside: shown as one line of valid UTF-8.
    report::fillHeader(r, header);
    const rules::Trial* passing = run.search.found                 ? &*run.search.found
        : run.checked && run.checked->passes ? &*run.checked
                                             : nullptr;
    r.found = passing != nullptr;
    // The report's thickness is whole mm: a checked wall that is not (6.3 mm) is named by
    // its nearest; the text of the report prints the wall itself.
    r.thickness = r.found ? static_cast<std::int32_t>(std::lround(passing->section.t)) : 0;
    r.checkCommand = checkCommand(run, texts);
    r.furniture = report::englishFurniture();
    report::Section capacity = capacitySection(run);
    for (const report::Block& block : capacity.blocks)
        if (const auto* figure = std::get_if<report::PlotFigure>(&block))
            r.capacityPlot = *figure;
    r.sections = {conclusionSection(run), basisSection(run), inputsSection(run, texts), calculationSection(run),
                  conditionsSection(run), uncheckedSection()};
    // A wall checked alone has no search, so no minimality.
    if (!run.checked)
        r.sections.push_back(minimalitySection(run));
    r.sections.push_back(polygonSection(run));
    r.sections.push_back(std::move(capacity));
    r.sections.push_back(signOffSection(r.checkCommand));
    for (std::size_t i = 0; i < r.sections.size(); ++i)
        r.sections[i].heading = std::to_string(i + 1) + " " + r.sections[i].heading;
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
    command += " --phi-t " + shortestText(*in.phiT);
    if (run.checked)
        command += " --check-t " + shortestText(run.checked->section.t);
    return command;
}


}  // namespace valdrin::codes::en1994
