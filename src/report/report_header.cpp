#include "report_header.h"

#include <cstdio>
#include <ctime>

#include "chart_style.h"
#include "text/outside_text.h"
#include "version/version.h"

namespace valdrin::report {

std::string timeText(const GenerationTime& g)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", g.year, g.month, g.day, g.hour, g.minute);
    return text;
}

ReportHeader headerNow(std::string memberMark, std::string project)
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&t, &local);
    return {std::string("Valdrin ") + kVersion,
            {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min},
            std::move(memberMark),
            std::move(project)};
}

void fillHeader(Report& report, const ReportHeader& header)
{
    report.project = text::visibleText(header.project);
    report.memberMark = text::visibleText(header.memberMark);
    report.program = header.program;
    report.generatedAt = timeText(header.generatedAt);
}

Section signOffSection(const std::string& command)
{
    return {"签署",
            {Paragraph{"设计：＿＿＿＿＿＿　　校对：＿＿＿＿＿＿　　审核：＿＿＿＿＿＿"},
             Paragraph{"复核命令：" + command}}};
}

Furniture englishFurniture()
{
    Furniture f;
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
    f.fontFamilies = kLatinCssFontFamilies;
    return f;
}

}  // namespace valdrin::report
