#pragma once
// The calculation report (计算书) as content: the header, the sections with their
// blocks of text, and the capacity curve. Every figure in it is already printed text;
// the renderers (PDF, printing, HTML, SVG) only lay it out.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "capacity_curve.h"
#include "plot_figure.h"

namespace valdrin::report {

// One step of the calculation: the formula in symbols, the same with the numbers put
// in, and the result with its unit.
struct CalculationStep {
    std::string quantity;     // the symbol computed, which names the step: "Nu", "e0/rc"
    std::string meaning;      // "承载力设计值"
    std::string formula;      // "Nu = φl × φe × N0"
    std::string substituted;  // "= 0.7429 × 0.3576 × 18869.8"
    std::string result;       // "= 5013.2 kN"
    std::string remark;       // why a branch was taken, or empty
};

// One row of a two-column table.
struct Item {
    std::string label;  // "外径 d"
    std::string value;  // "500.0 mm"
};

struct Paragraph {
    std::string text;
    bool emphasis = false;  // the verdict: printed larger and bold
};
struct ItemTable {
    std::vector<Item> rows;
};
struct StepList {
    std::vector<CalculationStep> steps;
};
// A table with a header row; every row has as many cells as the header.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};
// The capacity curve (Report::curve) with its caption.
struct CurveFigure {
    std::string caption;
};

using Block = std::variant<Paragraph, ItemTable, StepList, CurveFigure, Table, PlotFigure>;

struct Section {
    std::string heading;  // "一、结论"
    std::vector<Block> blocks;
};

// The words around a report's content (header, footer, page numbers), in its language.
struct Furniture {
    std::string language = "zh-CN";  // the HTML lang attribute
    std::string project = "工程名称";
    std::string member = "构件";
    std::string program = "计算程序";
    std::string generatedAt = "生成时间";
    std::string none = "—";           // shown for a project or member not given
    std::string colon = "：";         // between a label and its value
    std::string gap = "　　";          // between two fields of a line
    std::string separator = "　";     // between the title, project and member of the running header,
                                      // and between the program and the time in the footer
    std::string pageBefore = "第 ";   // page numbers: pageBefore N pageMiddle M pageAfter
    std::string pageMiddle = " 页 共 ";
    std::string pageAfter = " 页";
    std::string fontFamilies;  // a CSS font list; empty: the program's Latin and CJK faces
};

struct Report {
    std::string title;        // "钢管混凝土单肢柱壁厚计算书"
    std::string project;      // 工程名称, or empty
    std::string memberMark;   // 构件: "KZ1", or empty
    std::string program;      // program name and version, as the caller passes it
    std::string generatedAt;  // "2025-03-14 10:32"

    bool found = false;          // a thickness was found; otherwise the section is insufficient
    std::int32_t thickness = 0;  // the thickness found, mm (0 when insufficient)

    std::vector<Section> sections;
    CapacityCurve curve;
    // A code that draws its capacity against the wall thickness as a plot rather than as
    // the curve: the figure, as its section shows it.
    std::optional<PlotFigure> capacityPlot;
    std::string checkCommand;  // the valdrin-cli call that reproduces the design
    Furniture furniture;
};

}  // namespace valdrin::report
