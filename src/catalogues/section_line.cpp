#include "section_line.h"

#include "kernel/fixed_point.h"
#include "kernel/number_text.h"
#include "section_search.h"

namespace valdrin::catalogues {

std::string sectionLine(const codes::CodeDesign& d, bool chinese)
{
    const codes::SectionChoice& c = *d.section;
    const std::string lighter = std::to_string(c.lighter.size());
    if (!c.chosen)
        return chinese ? "钢管规格：" + c.catalogueTitle + "，" + c.request + "，" + std::to_string(c.candidates) + " 个截面均不满足"
                       : "section: none of " + c.catalogueTitle + " at " + c.request + " (" +
                             std::to_string(c.candidates) + " sections) passes";
    const std::string mass = formatFixed(c.chosen->massPerMetre, 2) + " kg/m";
    const std::string D = "D = " + shortestText(c.chosen->diameter) + " mm";
    if (chinese)
        return "钢管规格：" + sectionName(c) + "，" + D + "，" + mass + "（" + (c.lightest ? "比它轻的 " : "比它薄的 ") +
               lighter + " 个截面均不满足）";
    return "section: " + sectionName(c) + ", " + D + ", " + mass + " (" + lighter +
           (c.lightest ? " lighter" : " thinner") + " sections fail)";
}

}  // namespace valdrin::catalogues
