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
    // The first section tried has nothing before it to fail: it is the catalogue's
    // thinnest (or lightest) of the request.
    std::string before;
    if (c.lighter.empty())
        before = chinese ? (c.lightest ? "目录中最轻" : "该外径最薄") : (c.lightest ? "the lightest asked for" : "the thinnest at that D");
    else
        before = chinese ? (c.lightest ? "比它轻的 " : "比它薄的 ") + lighter + " 个截面均不满足"
                         : lighter + (c.lightest ? " lighter" : " thinner") + " sections fail";
    if (chinese)
        return "钢管规格：" + sectionName(c) + "，" + D + "，" + mass + "（" + before + "）";
    return "section: " + sectionName(c) + ", " + D + ", " + mass + " (" + before + ")";
}

}  // namespace valdrin::catalogues
