// What a screen reader gets from the windows: the thickness announced after each
// calculation without the focus moving, and every text of a window read once (no
// caption or Greek letter read beside the control that already says it).

#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include "fonts/fonts.h"
#include "ui/common/screen_reader.h"
#include "ui/main/main_window_fixture.h"
#include "ui/results/results_dialog.h"

using namespace valdrin;
using namespace valdrin::ui;
using namespace valdrin::ui::testing;

namespace {

// The names a review of the window reads: every node of its accessibility tree that is
// not hidden from screen readers and has a name.
void collectNames(QAccessibleInterface* node, QStringList& names)
{
    if (!node || node->state().invisible)
        return;
    if (const QString name = node->text(QAccessible::Name); !name.isEmpty())
        names << name;
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), names);
}

QStringList reviewedNames(QWidget& window)
{
    QStringList names;
    collectNames(QAccessible::queryAccessibleInterface(&window), names);
    return names;
}

// Every accessibility event the windows post for an announcement: its kind, its role
// and the name it carries.
struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { valdrin::fonts::installFontSubstitutes(); }
    void cleanup() { setAccessibilityListener({}); }

    // Enter in a field: the thickness is announced as a notification carrying it, the
    // focus stays in the field; a second calculation announces again.
    void thicknessIsAnnouncedWithoutMovingTheFocus()
    {
        QList<Heard> heard;
        setAccessibilityListener([&](QAccessibleEvent& event) {
            QAccessibleInterface* face = event.accessibleInterface();
            heard.append({event.type(), face ? face->role() : QAccessible::NoRole,
                          face ? face->text(QAccessible::Name) : QString()});
        });
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        QWidget* field = shown.edit(QStringLiteral("NEdit"));
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(shown.display(), QStringLiteral("44mm"));
        QCOMPARE(shown.focused(), field);
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0].type, kAnnouncementEvent);
        QCOMPARE(heard[0].role, QAccessible::Notification);
        QCOMPARE(heard[0].name, QStringLiteral("钢管厚度 44mm（CECS 28:90）"));

        shown.typeInto(QStringLiteral("NEdit"), QStringLiteral("3000"));
        QTest::keyClick(shown.focused(), Qt::Key_Return);
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard[1].name, QStringLiteral("钢管厚度 ") + shown.display() + QStringLiteral("（CECS 28:90）"));
        QCOMPARE(boxes.boxes(), QStringList());
    }

    // The display's caption is read once, with the thickness; the Greek letters of the
    // results dialog only as part of their lines.
    void eachTextIsReadOnce()
    {
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        shown.calculate();
        const QStringList main = reviewedNames(shown.mainWindow());
        QCOMPARE(main.filter(QStringLiteral("钢管厚度")), QStringList{QStringLiteral("钢管厚度 44mm（CECS 28:90）")});

        ResultsDialog results(&shown.mainWindow());
        results.fill(resultLines(shown.mainWindow().design().resultsState()));
        results.show();
        QVERIFY(QTest::qWaitForWindowExposed(&results));
        const QStringList lines = reviewedNames(results);
        for (const char* greek : {"θ", "φ"})
            QVERIFY2(!lines.contains(QString::fromUtf8(greek)), qPrintable(lines.join(QLatin1Char('|'))));
        for (const char* line : {"θ=5.9889", "φl=0.7429", "φe=0.3576", "Nu=5013.2kN"})
            QCOMPARE(lines.count(QString::fromUtf8(line)), 1);
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
