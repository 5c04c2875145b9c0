#include "catalogue_report.h"

#include <map>

#include "kernel/fixed_point.h"
#include "kernel/number_text.h"
#include "section_search.h"

namespace valdrin::catalogues {

namespace {

using report::Paragraph;
using report::Table;

// Adds the section to the conclusion it explains: the section chosen and the evidence
// that nothing lighter works sit with the verdict, and the numbers of the code's own
// sections (which its text refers to) stay as they are.
void addToConclusion(report::Report& r, report::Section section)
{
    if (r.sections.empty()) {
        r.sections.push_back(std::move(section));
        return;
    }
    std::vector<report::Block>& blocks = r.sections.front().blocks;
    blocks.emplace_back(report::Paragraph{section.heading, true});
    for (report::Block& b : section.blocks)
        blocks.push_back(std::move(b));
}

std::string mm(double v) { return shortestText(v); }

std::vector<std::string> rowOf(const codes::SectionFacts& s, const std::string& fails)
{
    return {s.designation, mm(s.diameter), mm(s.wall), formatFixed(s.massPerMetre, 2), fails};
}

// More lighter sections than this are shown in a compact form: per diameter, the
// heaviest of them, which stands for the lighter ones at that diameter that fail too.
constexpr std::size_t kListedSections = 60;

}  // namespace

report::Section sectionChoiceSection(const codes::SectionChoice& choice, const codes::CodeDesign& design, bool zh)
{
    report::Section s{zh ? "钢管规格" : "Catalogue section", {}};
    const codes::SectionFacts& c = *choice.chosen;
    const std::string utilisation = design.utilisation ? formatFixed(*design.utilisation, 4) : std::string("—");
    s.blocks.emplace_back(Paragraph{
        (zh ? "所选截面：" : "Section chosen: ") + sectionName(choice) + (zh ? "，D = " : ", D = ") + mm(c.diameter) +
            " mm, t = " + mm(c.wall) + " mm, " + formatFixed(c.massPerMetre, 2) + " kg/m" +
            (zh ? "，利用率 " : ", utilisation ") + utilisation + (zh ? "。" : "."),
        true});
    const std::string count = std::to_string(choice.candidates);
    const std::string lighter = std::to_string(choice.lighter.size());
    std::string how;
    if (choice.lightest)
        how = zh ? choice.catalogueTitle + " 中 " + choice.request + " 的 " + count +
                       " 个截面按每米质量由轻到重逐一验算（质量相同时外径较小者在前），第一个满足全部验算的截面即为所选截面；" +
                       (choice.lighter.empty() ? std::string("它是其中最轻的截面。")
                                               : "在它之前的 " + lighter + " 个较轻截面均不满足，列于下表。")
                 : "The " + count + " sections of " + choice.catalogueTitle + " at " + choice.request +
                       " were checked one by one from the lightest per metre up (the smaller diameter first where two "
                       "weigh the same); the first that passes every check is the section chosen" +
                       (choice.lighter.empty() ? std::string(", and it is the lightest of them.")
                                               : ". The " + lighter + " lighter sections checked before it all fail, as the table shows.");
    else
        how = zh ? choice.catalogueTitle + " 中 " + choice.request + " 的 " + count +
                       " 个截面按壁厚由薄到厚逐一验算，第一个满足全部验算的截面即为所选截面；" +
                       (choice.lighter.empty() ? std::string("它是该外径最薄的截面。")
                                               : "比它薄的 " + lighter + " 个截面均不满足，列于下表。")
                 : "The " + count + " sections of " + choice.catalogueTitle + " at " + choice.request +
                       " were checked one by one from the thinnest wall up; the first that passes every check is the "
                       "section chosen" +
                       (choice.lighter.empty() ? std::string(", and it is the thinnest at that diameter.")
                                               : ". The " + lighter + " thinner sections all fail, as the table shows.");
    s.blocks.emplace_back(Paragraph{how, false});
    Table table;
    table.header = zh ? std::vector<std::string>{"截面", "D (mm)", "t (mm)", "质量 (kg/m)", "不满足的验算"}
                      : std::vector<std::string>{"Section", "D (mm)", "t (mm)", "Mass (kg/m)", "Check failed"};
    if (choice.lighter.size() <= kListedSections) {
        for (const codes::SectionTried& tried : choice.lighter)
            table.rows.push_back(rowOf(tried.section, tried.fails));
    } else {
        // Per diameter the heaviest failing section and how many lighter ones fail with it.
        std::map<double, std::pair<const codes::SectionTried*, std::size_t>> heaviest;
        for (const codes::SectionTried& tried : choice.lighter) {
            auto& [at, n] = heaviest[tried.section.diameter];
            ++n;
            if (!at || tried.section.massPerMetre > at->section.massPerMetre)
                at = &tried;
        }
        s.blocks.emplace_back(Paragraph{zh ? "较轻截面多于 " + std::to_string(kListedSections) +
                                                 " 个，下表每个外径只列最重的一个，括号内为该外径下不满足的截面数（均已逐一验算）。"
                                           : "With more than " + std::to_string(kListedSections) +
                                                 " lighter sections, the table lists for each diameter the heaviest of "
                                                 "them; the count in brackets is how many sections at that diameter "
                                                 "were checked and fail.",
                                        false});
        for (const auto& [d, entry] : heaviest) {
            std::vector<std::string> row = rowOf(entry.first->section, entry.first->fails);
            row[0] += " (" + std::to_string(entry.second) + ")";
            table.rows.push_back(std::move(row));
        }
    }
    if (!table.rows.empty())
        s.blocks.emplace_back(std::move(table));
    s.blocks.emplace_back(Paragraph{(zh ? "截面数据来源：" : "Section data: ") + choice.source, false});
    return s;
}

report::Report reportOf(const codes::RuleSet& rules, const codes::CodeDesign& design, const report::ReportHeader& header)
{
    report::Report r = rules.report(design, header);
    if (design.section && design.section->chosen)
        addToConclusion(r, sectionChoiceSection(*design.section, design, rules.language().starts_with("zh")));
    return r;
}

}  // namespace valdrin::catalogues
