// The report's text formats without Qt: SVG and HTML as written, and the XML helpers.

#include <gtest/gtest.h>

#include <string>

#include "codes/cecs28_90/report/build_report.h"
#include "report/chart_layout.h"
#include "report/html_report.h"
#include "report/svg_chart.h"
#include "report/xml_text.h"
#include "support/design_record.h"

namespace valdrin::report {
namespace {

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST(XmlText, EscapesMarkupCharacters)
{
    EXPECT_EQ(xmlEscaped("Nu < N & \"a\" > b"), "Nu &lt; N &amp; &quot;a&quot; &gt; b");
    EXPECT_EQ(xmlEscaped("钢管 θ=5.9889"), "钢管 θ=5.9889");
}

TEST(XmlText, CoordinatesHaveAtMostTwoDecimalsAndNoNegativeZero)
{
    const std::pair<double, const char*> cases[] = {{0.0, "0"},        {-0.0, "0"},     {-0.001, "0"}, {12.5, "12.5"},
                                                     {3.14159, "3.14"}, {-2.499, "-2.5"}, {480.0, "480"}};
    for (auto [v, text] : cases)
        EXPECT_EQ(coordinate(v), text) << v;
}

class ReportText : public testing::Test {
protected:
    Report report = buildReport(testing_support::designRecord({}), {"Valdrin 1.0", {2025, 3, 14, 10, 32}, "KZ1 <A&B>"});
};

TEST_F(ReportText, SvgHasOneTrialCirclePerPlottedPoint)
{
    const std::string svg = chartSvgDocument(layoutChart(report.curve));
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_EQ(occurrences(svg, "<circle class=\"trial\""), report.curve.points.size());
    EXPECT_EQ(occurrences(svg, "<circle class=\"found\" data-t=\"44\""), 1u);
    EXPECT_EQ(occurrences(svg, "<polyline"), 1u);
    EXPECT_NE(svg.find("width=\"480pt\" height=\"290pt\" viewBox=\"0 0 480 290\""), std::string::npos);
}

TEST_F(ReportText, HtmlIsOneSelfContainedPageWithTheCurveInline)
{
    const std::string html = reportHtml(report);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"zh-CN\">"));
    EXPECT_NE(html.find("<meta charset=\"UTF-8\"/>"), std::string::npos);
    EXPECT_NE(html.find("@page { size: A4;"), std::string::npos);
    EXPECT_NE(html.find("@media print"), std::string::npos);
    EXPECT_EQ(occurrences(html, "<svg "), 1u);
    EXPECT_EQ(occurrences(html, "<circle class=\"trial\""), report.curve.points.size());
    for (const char* external : {"src=", "href=", "url(", "@import", "<script", "<link", "<img"})
        EXPECT_EQ(html.find(external), std::string::npos) << external;
    EXPECT_NE(html.find("KZ1 &lt;A&amp;B&gt;"), std::string::npos);
    EXPECT_EQ(html.find("KZ1 <A&B>"), std::string::npos);
}

}  // namespace
}  // namespace valdrin::report

namespace valdrin::report {
namespace {

// Printed from a browser, every page carries the title, project and member at the top
// and "第 x 页 共 y 页" at the bottom (CSS page margin boxes). The project and mark go
// into a CSS string: quotes, backslashes and markup characters are escaped, so no mark
// can end the string or the style element.
TEST(HtmlPrinting, PagesCarryARunningHeaderAndTheirNumbers)
{
    ReportHeader header{"Valdrin 1.0", {2025, 3, 14, 10, 32}, "KZ\"1\\</style>", "某工程"};
    const std::string html = reportHtml(buildReport(testing_support::designRecord({}), header));
    EXPECT_NE(html.find("@page { size: A4;"), std::string::npos);
    EXPECT_NE(html.find(R"(@top-center { content: "钢管混凝土单肢柱壁厚计算书　某工程　KZ\22 1\5c \3c /style\3e ";)"),
              std::string::npos)
        << html.substr(0, 3000);
    EXPECT_NE(html.find(R"(@bottom-center { content: "第 " counter(page) " 页 共 " counter(pages) " 页";)"),
              std::string::npos);
    EXPECT_EQ(occurrences(html, "</style>"), 1u);
    EXPECT_NE(html.find("<p>工程名称：某工程　　构件：KZ&quot;1\\&lt;/style&gt;</p>"), std::string::npos);
}

}  // namespace
}  // namespace valdrin::report

#include <iconv.h>

namespace valdrin::report {
namespace {

// A member mark from a CSV cell or --title may hold anything: the HTML page, which
// declares UTF-8, holds only valid UTF-8 and no control character but line ends, and
// the SVG likewise; the mark reads with its controls made visible.
TEST(HostileMark, HtmlAndSvgStayValidUtf8)
{
    const std::string mark("K\x01Z\xff\0\n", 6);
    const Report report = buildReport(testing_support::designRecord({}), {"Valdrin 1.0", {2025, 3, 14, 10, 32}, mark, "\x1b[2J"});
    EXPECT_EQ(report.memberMark, "K␁Z\xEF\xBF\xBD␀␊");
    EXPECT_EQ(report.project, "␛[2J");
    for (const std::string& document : {reportHtml(report), chartSvgDocument(layoutChart(report.curve))}) {
        iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
        std::string in = document, out(4 * document.size() + 4, '\0');
        char* inPtr = in.data();
        char* outPtr = out.data();
        std::size_t inLeft = in.size(), outLeft = out.size();
        EXPECT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1));
        iconv_close(cd);
        for (char c : document)
            EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << int(c);
    }
}

}  // namespace
}  // namespace valdrin::report
