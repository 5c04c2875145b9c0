/*
 * Builds a member's calculation report by putting one extra section in front of the report its
 * code makes for the governing combination. memberReport asks the writer for that base report
 * first, because its language selects the words used here. The section then holds the member's
 * inputs, a table of every combination, the envelope chart when the code draws one, and a line
 * introducing the calculation that follows.
 */
#include "member_report.h"

#include <algorithm>
#include <cmath>

#include "kernel/fixed_point.h"

namespace valdrin::cli {

namespace {

// The words of the member's own section of the report, in the language of its code's report.
struct MemberWords {
    const char* heading;
    const char* inputs;
    const char* combination;
    const char* utilisation;
    const char* check;
    const char* outside;
    // Must contain %s, which withName replaces with the combination's name.
    const char* following;
    const char* chartCaption;
    const char* open;  // around an input's key
    const char* close;
};

// The strings fill the fields by position, so their order must follow MemberWords; two swapped
// ones would still compile.
constexpr MemberWords kChinese{"构件：全部荷载组合",
                               "构件的输入（各荷载组合相同）",
                               "荷载组合",
                               "利用率",
                               "控制验算",
                               "无轴压力，不在本规程适用范围",
                               "以下为控制荷载组合 %s 的完整计算。",
                               "各点为全部荷载组合的设计点 (M, N)；包络线为构件壁厚下控制荷载组合的包络线。",
                               "（",
                               "）"};
constexpr MemberWords kEnglish{"Member: every load combination",
                               "Inputs of the member (the same in every combination)",
                               "Combination",
                               "Utilisation",
                               "Governing check",
                               "no axial compression, outside the rules",
                               "The full calculation of the governing combination %s follows.",
                               "The points are the design points (M, N) of every combination; the envelope is the "
                               "governing combination's at the member's wall.",
                               " (",
                               ")"};

// A language tag starting with "zh", such as "zh-CN", selects Chinese; every other tag, an empty
// one included, gets English.
const MemberWords& wordsFor(const report::Report& base)
{
    return base.furniture.language.starts_with("zh") ? kChinese : kEnglish;
}

std::string withName(const char* pattern, const std::string& name)
{
    std::string text(pattern);
    // Only the first %s is replaced, and the name goes in as it stands, so a % inside it is plain
    // text. A pattern without %s makes replace throw std::out_of_range.
    text.replace(text.find("%s"), 2, name);
    return text;
}

report::ItemTable memberInputs(const codes::RuleSet& rules, const CombinationLoad& load, const MemberWords& w)
{
    report::ItemTable table;
    for (const codes::InputSpec& input : rules.inputs()) {
        // Load inputs change from one combination to the next and belong in the combination table;
        // the rest are the member's own, so reading them from one load is enough.
        if (codes::isLoadInput(input))
            continue;
        const std::string text = codes::givenOrDefault(rules.inputs(), load.texts, input.key);
        if (text.empty())
            continue;
        // In English, symbol D with key d, text 500 and unit mm gives "D (d)" and "500 mm".
        table.rows.push_back({std::string(input.symbol) + w.open + std::string(input.key) + w.close,
                              text + (input.unit.empty() ? "" : " " + std::string(input.unit))});
    }
    return table;
}

// Forces with one decimal, as the codes' reports print them; M1 only for a code that
// takes it.
report::Table combinationTable(const MemberResult& m, const MemberWords& w)
{
    // One load with M1 adds the column for the whole table. The header and each row test this same
    // flag, so their cell counts agree; a load without M1 gets a dash.
    const bool endMoments =
        std::ranges::any_of(m.loads, [](const CombinationLoad& l) { return l.forces.m1.has_value(); });
    report::Table table;
    table.header = {w.combination, "N (kN)", "M (kN·m)"};
    if (endMoments)
        table.header.emplace_back("M1 (kN·m)");
    table.header.insert(table.header.end(), {w.utilisation, w.check});
    for (std::size_t i = 0; i < m.loads.size(); ++i) {
        const CombinationLoad& load = m.loads[i];
        const codes::CodeDesign& d = m.design.designs[i];
        std::vector<std::string> row = {load.name + (m.design.governing == i ? " *" : ""),
                                        formatFixed(load.forces.n, 1), formatFixed(load.forces.m, 1)};
        if (endMoments)
            row.push_back(load.forces.m1 ? formatFixed(*load.forces.m1, 1) : std::string("—"));
        row.push_back(load.compressed() && d.utilisation ? formatFixed(*d.utilisation, 4) : std::string("—"));
        row.push_back(load.compressed() ? d.governing : std::string(w.outside));
        table.rows.push_back(std::move(row));
    }
    return table;
}

// The governing combination's envelope with every combination's point.
std::optional<report::PlotFigure> combinationsChart(const codes::RuleSet& rules, const MemberResult& m,
                                                    const MemberWords& w)
{
    std::optional<report::PlotFigure> figure;
    try {
        // Dereferenced without a test because memberReport has already returned when no design
        // governs.
        figure = rules.envelopeFigure(*m.design.governingDesign());
    } catch (const Failure&) {
        return std::nullopt;  // the code draws none for this design; the table says it all
    }
    if (!figure)
        return std::nullopt;
    // Every point is ringed; beyond a few, only the governing one is named, so that the
    // names stay legible (the table names them all).
    constexpr std::size_t kMostNamed = 10;
    // Counts only the compressed loads, since just those are plotted: with 10 of them each point
    // is named, with 11 only the governing one.
    const auto compressed = static_cast<std::size_t>(std::ranges::count_if(m.loads, &CombinationLoad::compressed));
    // Drops whatever points the code marked itself, so that the chart highlights the member's
    // combinations and nothing else.
    figure->highlighted.clear();
    for (std::size_t i = 0; i < m.loads.size(); ++i) {
        const CombinationLoad& load = m.loads[i];
        if (load.compressed())
            figure->highlighted.push_back({load.forces.m, load.forces.n,
                                           compressed <= kMostNamed || m.design.governing == i ? load.name : ""});
    }
    figure->caption = w.chartCaption;
    return figure;
}

}  // namespace

std::optional<report::Report> memberReport(const codes::RuleSet& rules, const MemberResult& m,
                                           const ReportWriter& writer, const std::string& project,
                                           std::string& error)
{
    const codes::CodeDesign* governing = m.design.governingDesign();
    if (!governing) {
        error = "no combination compresses the column";
        return std::nullopt;
    }
    std::optional<report::Report> built = writer.reportOf(rules, *governing, m.mark, project, error);
    if (!built)
        return std::nullopt;
    const MemberWords& w = wordsFor(*built);
    // Relies on a governing design implying a governing index, so the optional is dereferenced
    // without its own test.
    const std::string name = m.loads[*m.design.governing].name;
    report::Section section;
    section.heading = w.heading;
    section.blocks.emplace_back(report::Paragraph{w.inputs});
    section.blocks.emplace_back(memberInputs(rules, m.loads[*m.design.governing], w));
    section.blocks.emplace_back(combinationTable(m, w));
    if (std::optional<report::PlotFigure> chart = combinationsChart(rules, m, w))
        section.blocks.emplace_back(std::move(*chart));
    section.blocks.emplace_back(report::Paragraph{withName(w.following, name)});
    // Goes in front of the code's own sections, so that the closing paragraph's announcement of
    // the full calculation holds true.
    built->sections.insert(built->sections.begin(), std::move(section));
    return built;
}

}  // namespace valdrin::cli
