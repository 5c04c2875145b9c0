// The main window's menu bar from the keyboard: its menus and their entries, every
// registered code in 规范 with its keys, the code chosen with Alt+C and the arrow keys
// and then named by the code line and the thickness announcement, F10 and Esc in a menu,
// 退出 and 关于.

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QtTest>

#include "codes/rule_set.h"
#include "ui/common/screen_reader.h"
#include "ui/extras/window_extras.h"
#include "ui/main/main_window_fixture.h"
#include "ui/report_menu/report_test_session.h"

using namespace valdrin::ui;
using namespace valdrin::ui::testing;

namespace {

// Extras that only count the About dialogs asked for.
class CountingExtras final : public WindowExtras {
public:
    valdrin::report_qt::PdfWarning writeReport(const valdrin::report::Report&, const QString&) const override
    {
        return {};
    }
    void previewReport(const valdrin::report::Report&, QWidget*) const override {}
    void printReport(const valdrin::report::Report&, QWidget*) const override {}
    void showAboutDialog(QWidget*) const override { ++abouts; }
    mutable int abouts = 0;
};

// The texts of a menu's entries as "text|keys", separators as "-".
QStringList entriesOf(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* a : menu->actions())
        entries << (a->isSeparator() ? QStringLiteral("-")
                                     : a->text() + QLatin1Char('|') + a->shortcut().toString(QKeySequence::PortableText));
    return entries;
}

QMenu* openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

}  // namespace

class MenuBarTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startReportSession(); }
    void init() { startReportTest(); }
    void cleanup() { endReportTest(); }

    // 文件, 规范, 钢管, 语言 / Language, 帮助 with Alt letters; 文件 holds the report entries with their keys and
    // 退出; 规范 one checkable entry per registered code with Ctrl+1 ... Ctrl+n, the
    // code in use checked.
    void menusAndEntries()
    {
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        auto* bar = shown.find<QMenuBar>(QStringLiteral("MenuBar"));
        QStringList titles;
        for (const QAction* a : bar->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"文件(&F)", "规范(&C)", "语言 / Language(&L)", "帮助(&H)"}));
        QCOMPARE(entriesOf(shown.find<QMenu>(QStringLiteral("LanguageMenu"))), (QStringList{"中文(&Z)|", "English(&E)|"}));
        QCOMPARE(entriesOf(shown.find<QMenu>(QStringLiteral("FileMenu"))),
                 (QStringList{"导出计算书...|Ctrl+S", "打印预览...|Ctrl+Shift+P", "打印...|Ctrl+P", "-", "退出(&X)|"}));
        QCOMPARE(entriesOf(shown.find<QMenu>(QStringLiteral("HelpMenu"))), QStringList{"关于(&A)...|"});

        const QList<QAction*> codes = shown.find<QMenu>(QStringLiteral("CodeMenu"))->actions();
        const auto registered = valdrin::codes::ruleSets();
        // One entry per code, then a separator and the submenu of tube catalogues.
        QCOMPARE(codes.size(), qsizetype(registered.size()) + 2);
        QVERIFY(codes[codes.size() - 2]->isSeparator());
        QCOMPARE(codes.back()->menu()->objectName(), QStringLiteral("TubeMenu"));
        for (qsizetype i = 0; i < qsizetype(registered.size()); ++i) {
            const std::string_view title = registered[std::size_t(i)]->title();
            QCOMPARE(codes[i]->text(), QString::fromUtf8(title.data(), qsizetype(title.size())) +
                                           QStringLiteral("\tCtrl+%1").arg(i + 1));
            QVERIFY(codes[i]->isCheckable());
            QCOMPARE(codes[i]->isChecked(), i == 0);
        }
    }

    // Alt+C, Down, Enter: GB 50936-2014 is in use, checked, named by the code line, and
    // its thickness is announced with the code's name.
    void codeChosenFromTheMenuBar()
    {
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        QTest::keyClick(shown.focused(), Qt::Key_C, Qt::AltModifier);
        QMenu* menu = openPopup();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("CodeMenu"));
        // Opened by its letter, the menu has its first entry active.
        QVERIFY(menu->activeAction()->text().startsWith(QStringLiteral("CECS 28:90")));
        QTest::keyClick(menu, Qt::Key_Down);
        QVERIFY(menu->activeAction()->text().startsWith(QStringLiteral("GB 50936-2014")));
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(!openPopup());
        QApplication::setActiveWindow(&shown.mainWindow());
        QVERIFY(QTest::qWaitForWindowActive(&shown.mainWindow()));

        QCOMPARE(shown.find<QLabel>(QStringLiteral("CodeLabel"))->text(), QStringLiteral("规范：GB 50936-2014"));
        QVERIFY(menu->actions().at(1)->isChecked());
        QVERIFY(!menu->actions().at(0)->isChecked());
        QCOMPARE(QSettings().value(QStringLiteral("code")).toString(), QStringLiteral("gb50936-2014"));

        QList<QString> announced;
        setAccessibilityListener([&](QAccessibleEvent& e) {
            if (auto* face = e.accessibleInterface())
                announced << face->text(QAccessible::Name);
        });
        shown.pressEnter();
        setAccessibilityListener({});
        QCOMPARE(shown.display(), QStringLiteral("28mm"));
        QCOMPARE(announced, QList<QString>{QStringLiteral("钢管厚度 28mm（GB 50936-2014）")});

        // Ctrl+1 goes back, and the line follows.
        QTest::keyClick(shown.focused(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(shown.find<QLabel>(QStringLiteral("CodeLabel"))->text(), QStringLiteral("规范：CECS 28:90"));
        QVERIFY(menu->actions().at(0)->isChecked());
    }

    // F10 opens 文件; Esc closes the menu and leaves the window open; Alt+F then X quits.
    void f10EscAndExit()
    {
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        QTest::keyClick(shown.focused(), Qt::Key_F10);
        QMenu* menu = openPopup();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("FileMenu"));
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!openPopup());
        QVERIFY(shown.mainWindow().isVisible());

        QApplication::setActiveWindow(&shown.mainWindow());
        QVERIFY(QTest::qWaitForWindowActive(&shown.mainWindow()));
        QTest::keyClick(shown.focused(), Qt::Key_F, Qt::AltModifier);
        menu = openPopup();
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_X);
        QVERIFY(!shown.mainWindow().isVisible());
    }

    // 帮助 → 关于 opens the About dialog.
    void aboutFromHelp()
    {
        CountingExtras extras;
        linkWindowExtras(extras);
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        QTest::keyClick(shown.focused(), Qt::Key_H, Qt::AltModifier);
        QMenu* menu = openPopup();
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(extras.abouts, 1);
    }
};

QTEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
