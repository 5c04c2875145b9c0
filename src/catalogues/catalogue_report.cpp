#include "catalogue_report.h"

#include <array>
#include <map>

#include "kernel/fixed_point.h"
#include "kernel/number_text.h"
#include "section_search.h"

namespace valdrin::catalogues {

namespace {

using report::Paragraph;
using report::Table;

constexpr std::array<std::string_view, 20> kChineseNumerals = {
    "一", "二", "三", "四", "五", "六", "七", "八", "九", "十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十"};

// The heading of a section after the report's last: "九、" after "八、…", "9 " after "8 …".
std::string nextHeading(const report::Report& r, const std::string& title)
{
    if (r.sections.empty())
        return title;
    const std::string& last = r.sections.back().heading;
    if (const std::size_t mark = last.find("、"); mark != std::string::npos)
        for (std::size_t i = 0; i + 1 < kChineseNumerals.size(); ++i)
            if (last.substr(0, mark) == kChineseNumerals[i])
                return std::string(kChineseNumerals[i + 1]) + "、" + title;
    std::size_t digits = 0;
    while (digits < last.size() && last[digits] >= '0' && last[digits] <= '9')
        ++digits;
    if (digits > 0 && digits < 4)
        return std::to_string(std::stoi(last.substr(0, digits)) + 1) + " " + title;
    return title;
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

report::Section sectionChoiceSection(const codes::SectionChoice& choice, const codes::CodeDesign& design, bool zh,
                                     const report::Report& before)
{
    report::Section s{nextHeading(before, zh ? "钢管规格" : "Catalogue section"), {}};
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
                       " 个截面按每米质量由轻到重逐一验算（质量相同时外径较小者在前），第一个满足全部验算的截面即为所选截面；在它之前的 " +
                       lighter + " 个较轻截面均不满足，列于下表。"
                 : "The " + count + " sections of " + choice.catalogueTitle + " at " + choice.request +
                       " were checked one by one from the lightest per metre up (the smaller diameter first where two "
                       "weigh the same); the first that passes every check is the section chosen. The " +
                       lighter + " lighter sections checked before it all fail, as the table shows.";
    else
        how = zh ? choice.catalogueTitle + " 中 " + choice.request + " 的 " + count +
                       " 个截面按壁厚由薄到厚逐一验算，第一个满足全部验算的截面即为所选截面；比它薄的 " + lighter +
                       " 个截面均不满足，列于下表。"
                 : "The " + count + " sections of " + choice.catalogueTitle + " at " + choice.request +
                       " were checked one by one from the thinnest wall up; the first that passes every check is the "
                       "section chosen. The " + lighter + " thinner sections all fail, as the table shows.";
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
        r.sections.push_back(sectionChoiceSection(*design.section, design, rules.language().starts_with("zh"), r));
    return r;
}

}  // namespace valdrin::catalogues
