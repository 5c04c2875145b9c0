// The dialogs behind the report keys, driven by real key events: the export asks the
// project and the member (remembered for the next time) and files the report under
// them; the file dialog speaks Chinese; Shift+F10 opens every context menu the Menu
// key opens; Ctrl+Shift+P opens the print preview, whose tool bar Tab reaches.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "fonts/fonts.h"
#include "support/design_record.h"
#include "ui/common/context_menu_key.h"
#include "ui/common/qt_translations.h"
#include "ui/main/main_window_fixture.h"
#include "ui/report_menu/filing_dialog.h"
#include "ui/report_menu/report_actions.h"
#include "ui/report_menu/report_test_session.h"
#include "ui/results/results_dialog.h"

using namespace valdrin;
using namespace valdrin::ui;
using namespace valdrin::ui::testing;

namespace {

// Runs act on the next modal dialog of type Dialog once it runs its own loop, then
// closes it if act left it open. The check repeats on each turn of the event loop
// until the dialog is there and active (key events may run the loop before the
// dialog opens),
// and stops with the object.
template <class Dialog>
class OnModal {
public:
    explicit OnModal(std::function<void(Dialog&)> act) : act_(std::move(act))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { visit(); });
        timer_.start(0);
    }
    bool seen() const { return seen_; }

private:
    void visit()
    {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!dialog->isActiveWindow()) {
            QApplication::setActiveWindow(dialog);  // keys go where a user's go
            return;
        }
        timer_.stop();
        seen_ = true;
        act_(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    }

    std::function<void(Dialog&)> act_;
    QTimer timer_;
    bool seen_ = false;
};

// Types text as a Chinese input method delivers it: one committed string.
void commitText(QWidget* field, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}

// Every text a dialog shows on its labels and buttons.
QStringList shownTexts(QWidget& dialog)
{
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    texts.removeAll(QString());
    return texts;
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class ReportDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startReportSession(); }
    void init() { startReportTest(); }
    void cleanup() { endReportTest(); }

    // Ctrl+S asks 工程名称 and 构件, the project filled with the last answer and the
    // member empty (a member is one column's); a Chinese name typed through the input
    // method, Tab, a mark, Enter: the HTML's header carries both, and the next export
    // offers the project again, not the member (Esc there cancels it, writing nothing).
    void exportFilesTheReportUnderProjectAndMember()
    {
        rememberFiling({QStringLiteral("旧工程"), QStringLiteral("KZ0")});
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        shown.calculate();
        QTemporaryDir folder;
        int saved = 0;
        ReportActions::setPathChooser([&](QWidget*, const QString&) {
            return folder.filePath(QStringLiteral("r%1.html").arg(++saved));
        });

        QStringList offered;
        OnModal<FilingDialog> answer([&](FilingDialog& dialog) {
            auto* project = dialog.findChild<QLineEdit*>(QStringLiteral("projectEdit"));
            auto* member = dialog.findChild<QLineEdit*>(QStringLiteral("memberEdit"));
            offered << project->text() << member->text();
            QCOMPARE(QApplication::focusWidget(), project);
            QTest::keyClick(project, Qt::Key_A, Qt::ControlModifier);
            commitText(project, QStringLiteral("滨江大厦"));
            QTest::keyClick(project, Qt::Key_Tab);
            QTest::keyClick(member, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(member, QStringLiteral("KZ3"));
            QTest::keyClick(member, Qt::Key_Return);
        });
        QTest::keyClick(shown.mainWindow().windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(answer.seen());
        QCOMPARE(offered, (QStringList{QStringLiteral("旧工程"), QString()}));
        const QString html = readAll(folder.filePath(QStringLiteral("r1.html")));
        QVERIFY2(html.contains(QStringLiteral("工程名称：滨江大厦")), qPrintable(html.left(2000)));
        QVERIFY(html.contains(QStringLiteral("构件：KZ3")));
        QCOMPARE(boxes.boxes(), QStringList());

        offered.clear();
        QApplication::setActiveWindow(&shown.mainWindow());
        QVERIFY(QTest::qWaitForWindowActive(&shown.mainWindow()));
        OnModal<FilingDialog> cancel([&](FilingDialog& dialog) {
            for (QLineEdit* field : {dialog.findChild<QLineEdit*>(QStringLiteral("projectEdit")),
                                     dialog.findChild<QLineEdit*>(QStringLiteral("memberEdit"))})
                offered << field->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
        });
        QTest::keyClick(shown.mainWindow().windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(cancel.seen());
        QCOMPARE(offered, (QStringList{QStringLiteral("滨江大厦"), QString()}));
        QCOMPARE(saved, 1);
        QVERIFY(shown.mainWindow().isVisible());  // Esc closed the question, not the window
    }

    // With Qt's Chinese translations loaded as the program loads them, the export's
    // file dialog reads in Chinese; a name typed there and Enter save the report.
    void exportFileDialogSpeaksChinese()
    {
        if (!installQtChineseTexts(*qApp))
            QSKIP(qPrintable(QStringLiteral("qtbase_zh_CN.qm is not in %1 (Debian: qt6-translations-l10n)")
                                 .arg(QLibraryInfo::path(QLibraryInfo::TranslationsPath))));
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        shown.calculate();
        ReportActions::setFilingAsker([](QWidget*, const Filing& remembered) { return remembered; });
        QTemporaryDir folder;
        QStringList texts;
        OnModal<QFileDialog> save([&](QFileDialog& dialog) {
            texts = shownTexts(dialog);
            dialog.setDirectory(folder.path());
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, QStringLiteral("chinese.html"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::keyClick(shown.mainWindow().windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(save.seen());
        const QString all = texts.join(QLatin1Char('|'));
        for (const char* chinese : {"保存", "取消", "文件名"})
            QVERIFY2(all.contains(QString::fromUtf8(chinese)), qPrintable(all));
        QVERIFY(!all.contains(QStringLiteral("Cancel")));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("chinese.html"))));
        QCOMPARE(boxes.boxes(), QStringList());
    }

    // Shift+F10 on a field opens the field's own menu; on a button, the window's
    // report menu (in the results dialog with "复制" first).
    void shiftF10OpensTheContextMenu_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("inResults");
        QTest::addColumn<QString>("firstEntry");
        QTest::newRow("field") << "LeEdit" << false << "field";
        QTest::newRow("main window") << "Button1" << false << "导出计算书...";
        QTest::newRow("results dialog") << "Button1" << true << "复制";
    }
    void shiftF10OpensTheContextMenu()
    {
        QFETCH(QString, focus);
        QFETCH(bool, inResults);
        QFETCH(QString, firstEntry);
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        shown.calculate();
        std::unique_ptr<ResultsDialog> results;
        QWidget* window = &shown.mainWindow();
        if (inResults) {
            results = std::make_unique<ResultsDialog>(window);
            results->offerReport(shown.mainWindow().design().resultsState());
            results->show();
            QApplication::setActiveWindow(results.get());
            QVERIFY(QTest::qWaitForWindowActive(results.get()));
            window = results.get();
        }
        QWidget* target = window->findChild<QWidget*>(focus);
        target->setFocus(Qt::TabFocusReason);
        // A window's menu runs its own loop, a field's is only shown: it is read from
        // inside that loop, or after the key.
        QStringList entries;
        auto readMenu = [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    entries << action->text();
                menu->close();
            }
        };
        QTimer::singleShot(0, readMenu);
        QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
        if (entries.isEmpty())
            readMenu();
        QVERIFY2(!entries.isEmpty(), "no menu opened");
        if (firstEntry == QStringLiteral("field"))
            QVERIFY2(!entries.contains(QStringLiteral("导出计算书...")), qPrintable(entries.join(QLatin1Char('|'))));
        else
            QCOMPARE(entries.first(), firstEntry);
        QCOMPARE(window->focusWidget(), target);
    }

    // Ctrl+Shift+P opens the preview; Tab walks through its tool bar to the print
    // button; Esc closes the preview and leaves the main window open.
    void printPreviewKeyAndToolBarByTab()
    {
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        shown.calculate();
        QStringList reached;
        bool closedByEsc = false;
        OnModal<QPrintPreviewDialog> preview([&](QPrintPreviewDialog& dialog) {
            for (int i = 0; i < 40; ++i) {
                QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
                QTest::keyClick(from, Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                if (auto* button = qobject_cast<QToolButton*>(now); button && button->defaultAction())
                    reached << button->defaultAction()->text();
                else
                    reached << (now ? QString::fromLatin1(now->metaObject()->className()) : QStringLiteral("-"));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            closedByEsc = !dialog.isVisible();
        });
        QTest::keyClick(shown.mainWindow().windowHandle(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(preview.seen());
        QVERIFY2(reached.contains(QStringLiteral("Print")) || reached.contains(QStringLiteral("打印")),
                 qPrintable(reached.join(QLatin1Char('|'))));
        QVERIFY(closedByEsc);
        QVERIFY(shown.mainWindow().isVisible());
        QCOMPARE(boxes.boxes(), QStringList());
    }
};

QTEST_MAIN(ReportDialogsTest)
#include "report_dialogs_test.moc"
