// The interface's language as the program sets it at start, run under three locales
// (ctest: LANG=en_US.UTF-8, LANG=zh_CN.UTF-8, no LANG; VALDRIN_LANGUAGE says which
// language that is): the main window, its menus, a message box and the results dialog
// read in English or in the specified Chinese texts; the choice in 语言 / Language is
// remembered for the next start and then outweighs the locale.

#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include "ui/common/interface_language.h"
#include "ui/main/main_window_fixture.h"
#include "ui/report_menu/report_test_session.h"

using namespace valdrin::ui;
using namespace valdrin::ui::testing;

namespace {

bool english() { return qEnvironmentVariable("VALDRIN_LANGUAGE") == QLatin1String("en"); }

// The text expected in this run.
QString expected(const char* chinese, const char* inEnglish)
{
    return english() ? QString::fromUtf8(inEnglish) : QString::fromUtf8(chinese);
}

}  // namespace

class InterfaceLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        startReportSession();
        QSettings().clear();
        QCOMPARE(interfaceLanguage(), english() ? Language::English : Language::Chinese);
        // Qt's own Chinese may be missing; the program's English is always there.
        const bool installed = installInterfaceLanguage(*qApp, interfaceLanguage());
        QVERIFY(installed || !english());
    }
    void init() { startReportTest(); }

    void mainWindowMenusAndMessageBox()
    {
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        QCOMPARE(shown.mainWindow().windowTitle(), expected("Valdrin计算器", "Valdrin Calculator"));
        QCOMPARE(shown.find<QLabel>(QStringLiteral("Label9"))->text(), expected("钢管外径d", "Diam. d"));
        QCOMPARE(shown.find<QLabel>(QStringLiteral("Label23"))->text(), expected("钢管厚度:", "Thickness:"));
        QCOMPARE(shown.button(QStringLiteral("Button1"))->text(), expected("计  算", "Calculate"));
        QCOMPARE(shown.button(QStringLiteral("Button4"))->text(), expected("更多...", "More..."));
        QCOMPARE(shown.find<QLabel>(QStringLiteral("CodeLabel"))->text(),
                 expected("规范：CECS 28:90", "Code: CECS 28:90"));
        QStringList menus;
        for (const QAction* a : shown.find<QMenuBar>(QStringLiteral("MenuBar"))->actions())
            menus << a->text();
        const QStringList menusExpected = english()
            ? QStringList{"&File", "&Code", "语言 / Language(&L)", "&Help"}
            : QStringList{"文件(&F)", "规范(&C)", "语言 / Language(&L)", "帮助(&H)"};
        QCOMPARE(menus, menusExpected);
        QCOMPARE(shown.edit(QStringLiteral("DEdit"))->accessibleName(),
                 expected("钢管外径 d, mm", "Outer diameter d, mm"));
        if (const QString folder = qEnvironmentVariable("VALDRIN_SCREENSHOTS"); !folder.isEmpty())
            shown.mainWindow().grab().save(folder + QStringLiteral("/window-") +
                                           qEnvironmentVariable("VALDRIN_LANGUAGE") + QStringLiteral(".png"));

        shown.typeInto(QStringLiteral("DEdit"), QStringLiteral("5x"));
        shown.pressEnter();
        QCOMPARE(boxes.boxes(), QStringList{expected("数据错误|该编辑域应为实数值!|W",
                                                     "Data error|This field must hold a real number!|W")});
    }

    void resultsDialog()
    {
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        shown.calculate();
        QStringList seen;
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                seen << dialog->windowTitle() << dialog->findChild<QPushButton*>()->text()
                     << dialog->findChild<QLabel*>(QStringLiteral("rhoStr"))->text()
                     << dialog->findChild<QLabel*>(QStringLiteral("NuStr"))->toolTip();
                dialog->close();
            }
        });
        shown.click(QStringLiteral("Button4"));
        const QStringList seenExpected = english()
            ? QStringList{"Results", "OK", "Steel ratio:32.1024%", "Design resistance of the concrete-filled tube column"}
            : QStringList{"计算结果", "确  定", "含钢率:32.1024%", "钢管砼单肢柱的承载力设计值"};
        QCOMPARE(seen, seenExpected);
    }

    // In English no text of the main window, its menus or the results dialog is left in
    // Chinese: captions, buttons, tooltips and the names screen readers speak; only the
    // 1990 list entries (material names) and the language menu's own title and entry are.
    void nothingLeftInChinese()
    {
        if (!english())
            QSKIP("an English run's check");
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        shown.calculate();
        QStringList texts;
        auto collect = [&](QWidget& window) {
            texts << window.windowTitle();
            for (QWidget* w : window.findChildren<QWidget*>()) {
                if (qobject_cast<QComboBox*>(w) || qobject_cast<QComboBox*>(w->parentWidget()))
                    continue;  // the boxes show the 1990 entries
                if (auto* label = qobject_cast<QLabel*>(w))
                    texts << label->text();
                if (auto* button = qobject_cast<QAbstractButton*>(w))
                    texts << button->text();
                texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
            }
            for (QMenu* menu : window.findChildren<QMenu*>())
                for (QAction* a : menu->actions())
                    texts << menu->title() << a->text();
        };
        collect(shown.mainWindow());
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                collect(*dialog);
                dialog->close();
            }
        });
        shown.click(QStringLiteral("Button4"));
        static const QRegularExpression han(QStringLiteral("\\p{Han}"));
        for (const QString& text : texts)
            if (text.contains(han) && !text.startsWith(QStringLiteral("语言 / Language")) &&
                !text.startsWith(QStringLiteral("中文")))
                QFAIL(qPrintable(QStringLiteral("left in Chinese: ") + text));
    }

    // English chosen from the menu by keys: remembered, and the next start's language.
    void choiceRemembered()
    {
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        QTest::keyClick(shown.focused(), Qt::Key_L, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("LanguageMenu"));
        QTest::keyClick(menu, Qt::Key_E);
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
        QCOMPARE(interfaceLanguage(), Language::English);
        rememberLanguage(Language::Chinese);
        QCOMPARE(interfaceLanguage(), Language::Chinese);
    }
};

QTEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
