// Writes the calculation report of one set of inputs, to look at it:
//   report_preview OUT.pdf|OUT.html|OUT.svg [--title MARK] [valdrin-cli input options]
// e.g. report_preview /tmp/kz1.pdf --title KZ1 --d 600 --le 5 --n 8000 --m 600
// The inputs are valdrin-cli's (--d --le --n --m --concrete --fc --steel --fa), with the
// window's initial content as defaults. Runs offscreen; no display needed.

#include <QDateTime>
#include <QGuiApplication>
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/code_run.h"
#include "cli/options.h"
#include "codes/cecs28_90/cecs28_90_rule_set.h"
#include "codes/cecs28_90/report/build_report.h"
#include "report_qt/report_files.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    using namespace valdrin;
    if (argc < 2) {
        std::fprintf(stderr, "usage: report_preview OUT.pdf|OUT.html|OUT.svg [--title MARK] [input options]\n");
        return 64;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const auto format = report_qt::reportFormatOf(out);
    if (!format) {
        std::fprintf(stderr, "report_preview: the output must end in .pdf, .html or .svg\n");
        return 64;
    }
    std::string title;
    std::vector<std::string_view> rest;
    for (int i = 2; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--title" && i + 1 < argc)
            title = argv[++i];
        else
            rest.emplace_back(argv[i]);
    }
    const cli::ParsedOptions parsed = cli::parseOptions(rest);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "report_preview: %s\n", parsed.error.c_str());
        return 64;
    }
    const codes::CodeDesign design =
        codes::cecs2890Rules().design(cli::defaultRulesTexts(parsed.options.inputs), std::nullopt);
    const RunReport& run = codes::Cecs2890RuleSet::runOf(design);

    const QDateTime now = QDateTime::currentDateTime();
    const report::ReportHeader header{"Valdrin " + std::string(VALDRIN_VERSION),
                                      {now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                                       now.time().minute()},
                                      title};
    try {
        if (report_qt::writeReport(report::buildReport(run.state, header), *format, out) != report_qt::PdfWarning::None)
            std::fprintf(stderr, "report_preview: the PDF's text map could not be repaired; copying text from it may "
                                 "give wrong characters\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "report_preview: %s\n", e.what());
        return 1;
    }
    std::printf("%s\n", out.toLocal8Bit().constData());
    return 0;
}
