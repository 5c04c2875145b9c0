// The report's files as a checker gets them: the PDF read back with poppler's tools,
// the HTML and the SVG parsed as XML, and files that are written whole or not at all.
// Runs offscreen with a QGuiApplication, like the command line will.

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "codes/cecs28_90/report/build_report.h"
#include "codes/cecs28_90/rules/result_lines.h"
#include "failure/failure.h"
#include "report_qt/report_files.h"
#include "report_qt/report_painter.h"
#include "support/design_record.h"

using namespace valdrin;
using namespace valdrin::report;
using namespace valdrin::report_qt;

namespace {

const ReportHeader kHeader{"Valdrin 1.0", {2025, 3, 14, 10, 32}, "KZ1"};

QString withoutBlanks(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

// Output of a poppler tool run on a file; fails the test when it cannot run.
QString popplerOutput(const QString& tool, const QStringList& args)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s is missing: install poppler-utils (scripts/setup.sh)", qPrintable(tool));
        return {};
    }
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every text the reader must find in each format: the conclusion, the inputs, and the
// results dialog's lines exactly as the dialog shows them.
QStringList figuresOf(const Report& report, const DesignState& record)
{
    QStringList figures{QString::fromStdString(report.title), QStringLiteral("KZ1")};
    for (const Section& s : report.sections) {
        if (!s.heading.starts_with("一") && !s.heading.starts_with("二"))
            continue;
        for (const Block& b : s.blocks) {
            if (const auto* p = std::get_if<Paragraph>(&b))
                figures << QString::fromStdString(p->text);
            if (const auto* t = std::get_if<ItemTable>(&b))
                for (const Item& i : t->rows)
                    figures << QString::fromStdString(i.label) << QString::fromStdString(i.value);
        }
    }
    for (const ResultLine& line : resultLines(record))
        figures << QString::fromStdString(withGreek(line));
    return figures;
}

// The character text of an XML document, or the parser's error.
struct ParsedXml {
    QString text;
    QString error;
    int trialCircles = 0;
    int svgElements = 0;
    QStringList externalReferences;
};

ParsedXml parseXml(const QByteArray& bytes)
{
    ParsedXml parsed;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            parsed.text += xml.text();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("svg"))
                ++parsed.svgElements;
            if (xml.name() == QLatin1String("circle") && xml.attributes().value(QLatin1String("class")) == QLatin1String("trial"))
                ++parsed.trialCircles;
            for (const char* attribute : {"src", "href"})
                if (xml.attributes().hasAttribute(QLatin1String(attribute)))
                    parsed.externalReferences << xml.name().toString();
        }
    }
    if (xml.hasError())
        parsed.error = xml.errorString() + QStringLiteral(" at line ") + QString::number(xml.lineNumber());
    return parsed;
}

}  // namespace

class ReportFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    DesignState record_ = testing_support::designRecord({});
    Report report_ = buildReport(record_, kHeader);

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private slots:
    void pdfReadsBackWithConclusionInputsAndTheDialogsFigures()
    {
        const QString pdf = path("report.pdf");
        QCOMPARE(writeReport(report_, ReportFormat::Pdf, pdf), PdfWarning::None);
        const QString text = withoutBlanks(popplerOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        for (const QString& figure : figuresOf(report_, record_))
            QVERIFY2(text.contains(withoutBlanks(figure)), qPrintable(figure));
        QVERIFY(text.contains(QStringLiteral("承载力")));
        // No ideograph comes back as the radical that shares its glyph.
        static const QRegularExpression radicals(QStringLiteral("[\\x{2E80}-\\x{2FDF}]"));
        QVERIFY2(!text.contains(radicals), qPrintable(text.mid(text.indexOf(radicals) - 10, 20)));
    }

    void pdfEmbedsEveryFontAsASubsetOnA4()
    {
        const QString pdf = path("fonts.pdf");
        QCOMPARE(writeReport(report_, ReportFormat::Pdf, pdf), PdfWarning::None);
        const QStringList rows = popplerOutput(QStringLiteral("pdffonts"), {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(rows.size() >= 2);  // the Latin face and the Song face
        bool song = false;
        for (const QString& row : rows) {
            // name type encoding emb sub uni object-id
            const QStringList cols = row.split(' ', Qt::SkipEmptyParts);
            QVERIFY2(cols.size() >= 7, qPrintable(row));
            QCOMPARE(cols[cols.size() - 5], QStringLiteral("yes"));  // embedded
            QCOMPARE(cols[cols.size() - 4], QStringLiteral("yes"));  // subset
            QCOMPARE(cols[cols.size() - 3], QStringLiteral("yes"));  // text mapping
            song = song || cols[0].contains(QStringLiteral("NotoSerifCJK"));
        }
        QVERIFY(song);
        const QString info = popplerOutput(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    }

    void htmlParsesAndHoldsTheSameFigures()
    {
        const QString html = path("report.html");
        QCOMPARE(writeReport(report_, ReportFormat::Html, html), PdfWarning::None);
        QFile file(html);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const ParsedXml parsed = parseXml(file.readAll());
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
        for (const QString& figure : figuresOf(report_, record_))
            QVERIFY2(parsed.text.contains(figure), qPrintable(figure));
        QCOMPARE(parsed.svgElements, 1);
        QCOMPARE(parsed.trialCircles, static_cast<int>(report_.curve.points.size()));
        QVERIFY2(parsed.externalReferences.isEmpty(), qPrintable(parsed.externalReferences.join(' ')));
    }

    void svgParsesWithOnePointPerPlottedTrial_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("Le");
        QTest::addColumn<QString>("N");
        QTest::addColumn<QString>("M");
        QTest::newRow("initial inputs") << "500" << "4.5" << "5000" << "1000";
        QTest::newRow("insufficient") << "100" << "4" << "500" << "10";
        QTest::newRow("thinned long search") << "1e6" << "1e4" << "1e20" << "0";
    }

    void svgParsesWithOnePointPerPlottedTrial()
    {
        QFETCH(QString, d);
        QFETCH(QString, Le);
        QFETCH(QString, N);
        QFETCH(QString, M);
        const Report report = buildReport(
            testing_support::designRecord({.d = d.toStdString(), .Le = Le.toStdString(), .N = N.toStdString(), .M = M.toStdString()}),
            kHeader);
        const QString svg = path("curve.svg");
        QCOMPARE(writeReport(report, ReportFormat::CurveSvg, svg), PdfWarning::None);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const ParsedXml parsed = parseXml(bytes);
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
        QCOMPARE(parsed.svgElements, 1);
        QCOMPARE(parsed.trialCircles, static_cast<int>(report.curve.points.size()));
        QVERIFY(parsed.trialCircles > 0);
        QVERIFY(QSvgRenderer(bytes).isValid());
    }

    void paintsOnAnyPagedDevice()
    {
        // A5 instead of A4: more pages, the same text.
        const QString pdf = path("a5.pdf");
        int pages = 0;
        {
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(QPageSize::A5));
            QPainter painter(&writer);
            pages = paintReport(report_, painter, writer);
        }
        const QString info = popplerOutput(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
        QVERIFY(pages > 3);
        QVERIFY(withoutBlanks(popplerOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}))
                    .contains(QStringLiteral("Nu=5013.2kN")));
    }

    void fileFormatsFollowTheSuffix()
    {
        QCOMPARE(reportFormatOf(QStringLiteral("/x/KZ1.PDF")), std::optional(ReportFormat::Pdf));
        QCOMPARE(reportFormatOf(QStringLiteral("kz1.htm")), std::optional(ReportFormat::Html));
        QCOMPARE(reportFormatOf(QStringLiteral("kz1.html")), std::optional(ReportFormat::Html));
        QCOMPARE(reportFormatOf(QStringLiteral("curve.svg")), std::optional(ReportFormat::CurveSvg));
        QCOMPARE(reportFormatOf(QStringLiteral("report.txt")), std::nullopt);
    }

    void writingIntoAMissingFolderFailsCleanly()
    {
        const QString target = path("missing/report.pdf");
        try {
            (void)writeReport(report_, ReportFormat::Pdf, target);
            QFAIL("no failure");
        } catch (const Failure& f) {
            QCOMPARE(f.kind(), FailureKind::FileNotWritten);
            const QString message = QString::fromUtf8(f.what());
            QVERIFY2(message.startsWith(QStringLiteral("Cannot write ") + target + QStringLiteral(": ")), qPrintable(message));
            QVERIFY2(message.size() > QString(QStringLiteral("Cannot write ") + target + QStringLiteral(": ")).size(),
                     qPrintable(message));
        }
        QVERIFY(!QFile::exists(target));
        QVERIFY(!QDir(path("missing")).exists());
    }

    void aFailedWriteLeavesTheFolderAsItWas()
    {
        // A folder stands where the file should go: nothing may replace it, and no
        // temporary file may stay behind.
        QTemporaryDir folder;
        const QString target = QDir(folder.path()).filePath(QStringLiteral("report.html"));
        QVERIFY(QDir().mkdir(target));
        QVERIFY_THROWS_EXCEPTION(Failure, (void)writeReport(report_, ReportFormat::Html, target));
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("report.html")});
    }

    void rewritingReplacesTheFileWhole()
    {
        QTemporaryDir folder;
        const QString target = QDir(folder.path()).filePath(QStringLiteral("curve.svg"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(1 << 20, 'x'));
        old.close();
        QCOMPARE(writeReport(report_, ReportFormat::CurveSvg, target), PdfWarning::None);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray::fromStdString(*report::textDocument(report_, ReportFormat::CurveSvg)));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("curve.svg")});
    }
};

QTEST_MAIN(ReportFilesTest)
#include "report_files_test.moc"
