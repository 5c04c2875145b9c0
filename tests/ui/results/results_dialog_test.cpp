// The results dialog on its own: its form, the lines it shows for a state, the ways it
// closes, and the states whose lines cannot be computed.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "failure/failure.h"
#include "fonts/fonts.h"
#include "results_probe.h"
#include "support/design_record.h"
#include "ui/results/results_dialog.h"

Q_DECLARE_METATYPE(valdrin::DesignState)
Q_DECLARE_METATYPE(valdrin::ui::testing::CloseBy)

using namespace valdrin;
using namespace valdrin::ui;
using namespace valdrin::ui::testing;

class ResultsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        valdrin::fonts::installFontSubstitutes();
        owner_.resize(357, 262);
        owner_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner_));
    }

    void cleanup() { QVERIFY(owner_.findChildren<ResultsDialog*>().isEmpty()); }

    void form()
    {
        ResultsDialog dialog(&owner_);
        QCOMPARE(dialog.objectName(), QStringLiteral("OKBottomDlg"));
        QCOMPARE(dialog.parentWidget(), &owner_);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("计算结果"));
        // Screen readers hear the code the lines are of; the caption stays the form's own.
        QCOMPARE(dialog.accessibleDescription(), QStringLiteral("规范：CECS 28:90"));
        QCOMPARE(dialog.size(), QSize(313, 216));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.font().family(), QStringLiteral("宋体"));
        QCOMPARE(dialog.font().pixelSize(), 14);

        auto* panel = dialog.findChild<QFrame*>(QStringLiteral("Panel2"));
        QVERIFY(panel);
        QCOMPARE(panel->geometry(), QRect(10, 10, 294, 161));
        QCOMPARE(panel->frameShape(), QFrame::Panel);
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
        auto* bevel = panel->findChild<QFrame*>(QStringLiteral("Bevel1"));
        QVERIFY(bevel);
        QCOMPARE(bevel->geometry(), QRect(139, 2, 2, 156));
        QCOMPARE(bevel->frameShape(), QFrame::VLine);
        QCOMPARE(bevel->frameShadow(), QFrame::Sunken);

        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("Button1"));
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("确  定"));
        QCOMPARE(ok->geometry(), QRect(114, 180, 75, 25));
        QVERIFY(ok->isDefault());
        QCOMPARE(dialog.findChildren<QPushButton*>().size(), 1);
        QCOMPARE(panel->findChildren<QLabel*>().size(), 17);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("hint");
        const auto row = [](const char* name, int left, int top, const char* hint) {
            QTest::newRow(name) << QString::fromLatin1(name) << QPoint(left, top) << QString::fromUtf8(hint);
        };
        // The φ labels may stand further left, where a wide φ would run into its line.
        row("NuStr", 9, 7, "钢管砼单肢柱的承载力设计值");
        row("N0Str", 9, 29, "钢管砼轴心受压短柱的承载力设计值");
        row("label1", 9, 50, "钢管砼的套箍指标");
        row("thetaStr", 21, 51, "钢管砼的套箍指标");
        row("fcStr", 9, 72, "砼的抗压强度设计值");
        row("AcStr", 9, 93, "钢管内砼的横截面面积");
        row("faStr", 9, 115, "钢管的抗拉抗压强度设计值");
        row("AaStr", 9, 136, "钢管的横截面面积");
        row("e0Str", 150, 8, "柱较大弯矩端的轴向压力对构件截面重心的偏心距");
        row("rcStr", 150, 30, "钢管的内半径");
        row("Label8", 150, 49, "考虑长细比影响的承载力折减系数");
        row("philStr", 158, 54, "考虑长细比影响的承载力折减系数");
        row("Label9", 150, 71, "考虑偏心率影响的承载力折减系数");
        row("phieStr", 158, 76, "考虑偏心率影响的承载力折减系数");
        row("dtStr", 150, 94, "钢管外径与壁厚之比值");
        row("rhoStr", 150, 116, "");
        row("WaStr", 150, 137, "");
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QString, hint);
        ResultsDialog dialog(&owner_);
        auto* panel = dialog.findChild<QFrame*>(QStringLiteral("Panel2"));
        auto* found = panel->findChild<QLabel*>(name);
        QVERIFY(found);
        if (name == QLatin1String("Label8") || name == QLatin1String("Label9")) {
            QCOMPARE(found->y(), place.y());
            QVERIFY(found->x() <= place.x() && found->x() > 141);  // still right of the bevel
        } else {
            QCOMPARE(found->pos(), place);
        }
        QCOMPARE(found->toolTip(), hint);
        QCOMPARE(found->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // The Greek letters come from a face that has them, so they never show as boxes.
    void greekLetters()
    {
        ResultsDialog dialog(&owner_);
        const std::pair<const char*, QChar> letters[] = {
            {"label1", QChar(0x03B8)}, {"Label8", QChar(0x03C6)}, {"Label9", QChar(0x03C6)}};
        for (const auto& [name, letter] : letters) {
            QLabel* greek = label(dialog, name);
            QCOMPARE(greek->text(), QString(letter));
            QVERIFY2(QFontMetrics(greek->font()).inFontUcs4(letter.unicode()), name);
        }
    }

    // With the initial inputs the dialog shows the fourteen lines, modally, centred on
    // the screen, every line whole inside its column, and is gone once closed.
    void showsTheLinesOfTheState()
    {
        QStringList lines;
        bool modal = false;
        bool centred = false;
        QStringList clipped;
        QStringList spoken;
        ModalProbe probe([&](ResultsDialog& dialog) {
            lines = shownLines(dialog);
            spoken = spokenLines(dialog);
            modal = dialog.isModal() && dialog.parentWidget() == &owner_;
            const QRect screen = dialog.screen()->availableGeometry();
            centred = (dialog.frameGeometry().center() - screen.center()).manhattanLength() <= 4;
            auto* panel = dialog.findChild<QFrame*>(QStringLiteral("Panel2"));
            for (QLabel* each : panel->findChildren<QLabel*>()) {
                const QRect r = each->geometry();
                const bool left = r.left() < 139;
                const int columnEnd = left ? 139 : panel->width() - 2;
                if (r.right() >= columnEnd || r.bottom() >= panel->height() - 2 || each->sizeHint().width() > r.width())
                    clipped << each->objectName();
            }
            // The letter stands left of its line without covering it.
            for (const auto& [greek, line] : {std::pair{"label1", "thetaStr"}, std::pair{"Label8", "philStr"},
                                              std::pair{"Label9", "phieStr"}}) {
                if (label(dialog, greek)->geometry().right() >= label(dialog, line)->x() + 1)
                    clipped << QString::fromLatin1(greek);
            }
        });
        showResultsDialog(&owner_, testing_support::designRecord({}));
        QVERIFY(probe.result().seen);
        QCOMPARE(lines, initialLines());
        QCOMPARE(spoken, initialLines());
        QVERIFY(modal);
        QVERIFY(centred);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u' ')));
        QVERIFY(probe.result().closedByAction);
        QVERIFY(probe.result().dialog.isNull());
    }

    void closes_data()
    {
        QTest::addColumn<CloseBy>("how");
        QTest::newRow("button") << CloseBy::Button;
        QTest::newRow("enter") << CloseBy::Enter;
        QTest::newRow("close box") << CloseBy::CloseBox;
    }

    void closes()
    {
        QFETCH(CloseBy, how);
        ModalProbe probe({}, how);
        showResultsDialog(&owner_, testing_support::designRecord({}));
        QVERIFY(probe.result().seen);
        QVERIFY(probe.result().closedByAction);
        QVERIFY(probe.result().dialog.isNull());
    }

    // There is no cancel button, so Esc leaves the dialog open.
    void escapeDoesNotClose()
    {
        bool openAfterEscape = false;
        ModalProbe probe([&](ResultsDialog& dialog) {
            QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
            QTest::keyClick(target, Qt::Key_Escape);
            openAfterEscape = dialog.isVisible();
        });
        showResultsDialog(&owner_, testing_support::designRecord({}));
        QVERIFY(probe.result().seen);
        QVERIFY(openAfterEscape);
        QVERIFY(probe.result().closedByAction);
    }

    void failingLine_data()
    {
        QTest::addColumn<DesignState>("state");
        QTest::addColumn<QString>("message");
        DesignState zero;
        QTest::newRow("nothing calculated yet: 0 / 0")
            << zero << QString::fromStdString(failureText(FailureKind::InvalidOperation));
        DesignState noTrial = testing_support::designRecord({});
        noTrial.t = 0;
        QTest::newRow("stopped before the first trial: d / 0")
            << noTrial << QString::fromStdString(failureText(FailureKind::DivisionByZero));
        DesignState bothFail;
        bothFail.d = 500;
        QTest::newRow("ratio fails before the steel ratio")
            << bothFail << QString::fromStdString(failureText(FailureKind::DivisionByZero));
        DesignState noArea;
        noArea.d = 2;
        noArea.t = 1;
        noArea.Le = 4500;
        QTest::newRow("no trial with a positive inner radius: steel ratio 0 / 0")
            << noArea << QString::fromStdString(failureText(FailureKind::InvalidOperation));
    }

    // Nothing is shown, the failure reaches the caller, and the dialog is destroyed.
    void failingLine()
    {
        QFETCH(DesignState, state);
        QFETCH(QString, message);
        ShowCounter counter;
        ModalProbe probe({});
        QString thrown;
        try {
            showResultsDialog(&owner_, state);
        } catch (const Failure& failure) {
            thrown = QString::fromStdString(failure.what());
        }
        QCOMPARE(thrown, message);
        QCOMPARE(counter.shown, 0);
        QVERIFY(owner_.findChildren<ResultsDialog*>().isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(!probe.result().seen);
    }

private:
    QWidget owner_;
};


QTEST_MAIN(ResultsDialogTest)
#include "results_dialog_test.moc"
