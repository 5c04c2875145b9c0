// The results of a design under any registered code, through real key events: "更多..."
// shows the figures with the code in the title, and, like the 1990 results dialog,
// copies them (Ctrl+C) and exports the code's report (Ctrl+S); Esc closes it and leaves
// the main window open. The print preview shows as many pages as the report's PDF has.

#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "codes/rule_set.h"
#include "report_qt/report_pdf.h"
#include "ui/main/code_columns.h"
#include "ui/main/main_window_fixture.h"
#include "ui/common/next_modal.h"
#include "ui/report_menu/report_actions.h"
#include "ui/report_menu/report_printing.h"
#include "ui/report_menu/report_test_session.h"
#include "ui/results/code_figures_dialog.h"

using namespace valdrin;
using namespace valdrin::ui;
using namespace valdrin::ui::testing;

namespace {


// The page objects of a PDF (not its page tree, /Type /Pages).
int pdfPages(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

}  // namespace

class CodeResultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startReportSession(); }
    void init() { startReportTest(); }
    void cleanup() { endReportTest(); }

    void figuresCopyExportAndEsc()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("gb.html"));
        ReportActions::setFilingAsker([](QWidget*, const Filing&) { return Filing{{}, QStringLiteral("KZ7")}; });
        ReportActions::setPathChooser([&](QWidget*, const QString&) { return path; });
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        QTest::keyClick(shown.focused(), Qt::Key_2, Qt::ControlModifier);
        shown.pressEnter();
        QCOMPARE(shown.display(), QStringLiteral("28mm"));

        QString title;
        QString copied;
        bool closedByEsc = false;
        const bool seen = inNextModal(
            [&](QWidget& dialog) {
                title = dialog.windowTitle();
                auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("FiguresText"));
                text->setFocus();
                QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
                copied = QGuiApplication::clipboard()->text();
                QTest::keyClick(text, Qt::Key_S, Qt::ControlModifier);
                QTest::keyClick(text, Qt::Key_Escape);
                closedByEsc = !dialog.isVisible();
            },
            [&] {
                shown.button(QStringLiteral("Button4"))->setFocus(Qt::TabFocusReason);
                shown.pressEnter();
            });
        QVERIFY(seen);
        QCOMPARE(title, QStringLiteral("计算结果（GB 50936-2014）"));
        QVERIFY2(copied.startsWith(QStringLiteral("t = 28 mm\n")), qPrintable(copied));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains(QStringLiteral("GB 50936-2014")));
        QVERIFY(html.contains(QStringLiteral("构件：KZ7")));
        QVERIFY(closedByEsc);
        QVERIFY(shown.mainWindow().isVisible());
        QCOMPARE(boxes.boxes(), QStringList());
    }

    // The preview lays the report out on the PDF's page: the same number of pages, for
    // a report of each code.
    void previewHasThePdfPages_data()
    {
        QTest::addColumn<int>("index");
        int index = 0;
        for (const codes::RuleSet* code : codes::ruleSets())
            QTest::newRow(std::string(code->id()).c_str()) << index++;
    }
    void previewHasThePdfPages()
    {
        QFETCH(int, index);
        const codes::RuleSet& code = *codes::ruleSets()[std::size_t(index)];
        const auto column = columnPerCode().find(code.id());
        if (column == columnPerCode().end())
            QFAIL("no column for this code");
        const codes::InputTexts& texts = column->second;
        const codes::CodeDesign design = code.design(texts);
        const report::Report report = code.report(design, report::headerNow("KZ1", "P"));
        const int pdf = pdfPages(report_qt::reportPdf(report).bytes);
        QVERIFY(pdf > 0);

        int previewed = 0;
        QWidget owner;
        QVERIFY(inNextModal(
            [&](QWidget& dialog) {
                if (auto* pages = dialog.findChild<QPrintPreviewWidget*>())
                    previewed = pages->pageCount();
            },
            [&] { previewReport(report, &owner); }));
        QCOMPARE(previewed, pdf);
    }
};

QTEST_MAIN(CodeResultsTest)
#include "code_results_test.moc"
