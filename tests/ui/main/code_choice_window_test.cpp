// The design code chosen in the main window: the right-click menu "规范" reached with
// Shift+F10 and the arrow keys, the GB 50936-2014 inputs it shows, its thicknesses for
// the hand-checked column (valdrin-cli --code gb50936-2014 gives the same), the way
// back to the original 1990 window, the choice remembered by the next window, and the
// report that follows the code.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/main/main_window_fixture.h"
#include "ui/report_menu/report_actions.h"
#include "ui/report_menu/report_test_session.h"

using namespace valdrin::ui;
using namespace valdrin::ui::testing;

namespace {

const QString kGb = QStringLiteral("GB 50936-2014");
const QString kCecs = QStringLiteral("CECS 28:90");

// Walks a popup menu with Down to the entry whose text starts with title; false when
// no entry does.
bool walkTo(QMenu* menu, const QString& title)
{
    for (qsizetype i = 0; i <= menu->actions().size(); ++i) {
        if (menu->activeAction() && menu->activeAction()->text().startsWith(title))
            return true;
        QTest::keyClick(menu, Qt::Key_Down);
    }
    return false;
}

// Opens the window's menu with Shift+F10 on "计  算", walks to "规范", opens it with
// Right and takes the code's entry with Enter. Returns what went wrong, or nothing.
QString chooseByKeys(MainWindowFixture& shown, const QString& code)
{
    QString failure = QStringLiteral("no menu opened");
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (!walkTo(menu, QStringLiteral("规范"))) {
            failure = QStringLiteral("no entry 规范");
            menu->close();
            return;
        }
        QTest::keyClick(menu, Qt::Key_Right);
        auto* codes = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!codes || codes == menu) {
            failure = QStringLiteral("规范 did not open");
            menu->close();
            return;
        }
        if (!walkTo(codes, code)) {
            failure = QStringLiteral("no entry ") + code;
            menu->close();
            return;
        }
        QTest::keyClick(codes, Qt::Key_Return);
        failure.clear();
    });
    QPushButton* calculate = shown.button(QStringLiteral("Button1"));
    calculate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(calculate, Qt::Key_F10, Qt::ShiftModifier);
    // The window takes the keys again once the menu has gone.
    QApplication::setActiveWindow(&shown.mainWindow());
    if (failure.isEmpty() && !QTest::qWaitForWindowActive(&shown.mainWindow()))
        failure = QStringLiteral("the window did not become active again");
    return failure;
}

bool codePanelShown(MainWindowFixture& shown)
{
    auto* panel = shown.mainWindow().findChild<QWidget*>(QStringLiteral("CodePanel"));
    return panel && panel->isVisible();
}

}  // namespace

class CodeChoiceWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startReportSession(); }
    void init() { startReportTest(); }
    void cleanup() { endReportTest(); }

    // D 500, L 4.5, μ 1, N 5000, M2 1000: 35 mm in single curvature (M1 = M2), 28 mm
    // with M1 = 0; a refused μ is reported with its field focused; CECS 28:90 again
    // gives the 1990 answer, 44 mm, in the window of the original size.
    void gbThicknessesByKeys()
    {
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        MainWindow& window = shown.mainWindow();
        const QSize original = window.size();
        QCOMPARE(original.width(), 357);

        QCOMPARE(chooseByKeys(shown, kGb), QString());
        QVERIFY(codePanelShown(shown));
        QVERIFY(window.height() > original.height());
        QCOMPARE(window.width(), original.width());
        // Every label of the panel is shown whole.
        auto* panel = shown.find<QWidget>(QStringLiteral("CodePanel"));
        QVERIFY(panel->minimumSizeHint().width() <= panel->width());
        QCOMPARE(shown.find<QLabel>(QStringLiteral("CodeLabel"))->text(), QStringLiteral("规范：GB 50936-2014"));
        QVERIFY(!shown.edit(QStringLiteral("LeEdit"))->isEnabled());
        // The focus the menu hands back.
        QCOMPARE(window.focusWidget(), shown.edit(QStringLiteral("LEdit")));

        shown.typeInto(QStringLiteral("LEdit"), QStringLiteral("4.5"));
        shown.typeInto(QStringLiteral("MuEdit"), QStringLiteral("1"));
        shown.typeInto(QStringLiteral("M1Edit"), QStringLiteral("1000"));
        shown.pressEnter();
        QCOMPARE(shown.display(), QStringLiteral("35mm"));

        shown.typeInto(QStringLiteral("M1Edit"), QStringLiteral("0"));
        shown.pressEnter();
        QCOMPARE(shown.display(), QStringLiteral("28mm"));
        if (const QString folder = qEnvironmentVariable("VALDRIN_SCREENSHOTS"); !folder.isEmpty())
            window.grab().save(folder + QStringLiteral("/gb50936-window.png"));

        shown.typeInto(QStringLiteral("MuEdit"), QStringLiteral("1x"));
        shown.pressEnter();
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY2(boxes.boxes().first().startsWith(QStringLiteral("数据错误|μ：")), qPrintable(boxes.boxes().first()));
        QCOMPARE(shown.focused(), shown.edit(QStringLiteral("MuEdit")));
        QCOMPARE(shown.display(), QStringLiteral("28mm"));

        QCOMPARE(chooseByKeys(shown, kCecs), QString());
        QVERIFY(!codePanelShown(shown));
        QCOMPARE(window.size(), original);
        QVERIFY(shown.edit(QStringLiteral("LeEdit"))->isEnabled());
        QCOMPARE(shown.display(), QStringLiteral("  mm"));
        shown.pressEnter();
        QCOMPARE(shown.display(), QStringLiteral("44mm"));
        QCOMPARE(QSettings().value(QStringLiteral("code")).toString(), QStringLiteral("cecs28-90"));
    }

    // The next window starts with the code the last one chose (Ctrl+2, Ctrl+1).
    void choiceRemembered()
    {
        QSize firstSize;
        {
            MainWindowFixture first;
            QVERIFY(first.isReady());
            firstSize = first.mainWindow().size();
            QTest::keyClick(first.focused(), Qt::Key_2, Qt::ControlModifier);
            QVERIFY(codePanelShown(first));
        }
        QCOMPARE(QSettings().value(QStringLiteral("code")).toString(), QStringLiteral("gb50936-2014"));
        {
            MainWindowFixture second;
            QVERIFY(second.isReady());
            QVERIFY(codePanelShown(second));
            QCOMPARE(second.focused(), second.edit(QStringLiteral("LEdit")));
            second.pressEnter();
            QCOMPARE(second.display(), QStringLiteral("28mm"));
            QTest::keyClick(second.focused(), Qt::Key_1, Qt::ControlModifier);
        }
        MainWindowFixture third;
        QVERIFY(third.isReady());
        QVERIFY(!codePanelShown(third));
        QCOMPARE(third.mainWindow().size(), firstSize);
    }

    // A code's panel is made from its input list: EN 1994-1-1 (Ctrl+3) shows its own
    // inputs, its steels in a box, and designs the column as valdrin-cli does
    // (--code en1994-1-1 --d 406.4 --l 4 --n 3000 --m 150 --phi-t 2.5: 7 mm); an empty
    // required input is refused with its field focused.
    void panelOfEveryCodeFromItsInputs()
    {
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        QTest::keyClick(shown.focused(), Qt::Key_3, Qt::ControlModifier);
        QVERIFY(codePanelShown(shown));
        QCOMPARE(shown.find<QLabel>(QStringLiteral("CodeLabel"))->text(), QStringLiteral("规范：EN 1994-1-1"));
        auto* panel = shown.find<QWidget>(QStringLiteral("CodePanel"));
        QVERIFY(panel->minimumSizeHint().width() <= panel->width());
        auto* steel = shown.find<QComboBox>(QStringLiteral("SteelBox"));
        QCOMPARE(steel->currentText(), QStringLiteral("S355"));
        QCOMPARE(steel->itemText(0), QStringLiteral("S235"));
        QVERIFY(!shown.mainWindow().findChild<QWidget*>(QStringLiteral("MuEdit")));
        QCOMPARE(shown.focused(), shown.edit(QStringLiteral("LEdit")));

        shown.typeInto(QStringLiteral("DEdit"), QStringLiteral("406.4"));
        shown.typeInto(QStringLiteral("NEdit"), QStringLiteral("3000"));
        shown.typeInto(QStringLiteral("MEdit"), QStringLiteral("150"));
        shown.typeInto(QStringLiteral("LEdit"), QStringLiteral("4"));
        shown.pressEnter();
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY2(boxes.boxes().first().startsWith(QStringLiteral("数据错误|phi-t:")), qPrintable(boxes.boxes().first()));
        QCOMPARE(shown.focused(), shown.edit(QStringLiteral("PhiTEdit")));

        shown.typeInto(QStringLiteral("PhiTEdit"), QStringLiteral("2.5"));
        shown.pressEnter();
        QCOMPARE(shown.display(), QStringLiteral("7mm"));
        if (const QString folder = qEnvironmentVariable("VALDRIN_SCREENSHOTS"); !folder.isEmpty())
            shown.mainWindow().grab().save(folder + QStringLiteral("/en1994-window.png"));
    }

    // Ctrl+S under GB 50936-2014 exports that code's report of the last calculation.
    void reportFollowsTheCode()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("gb.html"));
        ReportActions::setFilingAsker([](QWidget*, const Filing&) { return Filing{}; });
        ReportActions::setPathChooser([&](QWidget*, const QString&) { return path; });

        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        QTest::keyClick(shown.focused(), Qt::Key_2, Qt::ControlModifier);
        shown.typeInto(QStringLiteral("M1Edit"), QStringLiteral("1000"));
        shown.pressEnter();
        QCOMPARE(shown.display(), QStringLiteral("35mm"));
        QTest::keyClick(shown.focused(), Qt::Key_S, Qt::ControlModifier);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains(QStringLiteral("GB 50936-2014")));
        QVERIFY(html.contains(QStringLiteral("35 mm")));
    }
};

QTEST_MAIN(CodeChoiceWindowTest)
#include "code_choice_window_test.moc"
