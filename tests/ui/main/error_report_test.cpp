// The general error report: one stop box captioned "Valdrin", the full stop added only
// after a last character that sorts after ".", and any mouse grab released first.

#include <QtTest>

#include "design/failure.h"
#include "form_fixture.h"
#include "ui/common/error_report.h"

using namespace valdrin::ui;
using namespace valdrin::ui::testing;

class ErrorReportTest : public QObject {
    Q_OBJECT
private slots:
    void fullStop_data();
    void fullStop();
    void mouseGrabIsReleased();
    void handlerIsAbandonedAtTheFailure();
};

void ErrorReportTest::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("exclamation mark") << "请加大截面尺寸!" << "请加大截面尺寸!";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("digit") << "code 42" << "code 42.";
    QTest::newRow("blank") << "trailing " << "trailing ";
    QTest::newRow("comma") << "a," << "a,";
    QTest::newRow("slash") << "a/" << "a/.";
    QTest::newRow("CJK") << "错误" << "错误.";
    QTest::newRow("empty") << "" << "";
}

void ErrorReportTest::fullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    CapturedBoxes boxes;
    guarded([&] { throw valdrin::Failure(message.toStdString()); });
    QCOMPARE(boxes.boxes(), QStringList{QStringLiteral("Valdrin|") + shown + QStringLiteral("|S")});
}

void ErrorReportTest::mouseGrabIsReleased()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grabMouse();
    QCOMPARE(QWidget::mouseGrabber(), &window);
    QWidget* grabberDuringReport = &window;
    setMessagePresenter([&](const MessageRequest&) { grabberDuringReport = QWidget::mouseGrabber(); });
    guarded([] { throw valdrin::Failure(valdrin::failure_text::kDivisionByZero); });
    setMessagePresenter({});
    QCOMPARE(grabberDuringReport, nullptr);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

void ErrorReportTest::handlerIsAbandonedAtTheFailure()
{
    CapturedBoxes boxes;
    int reached = 0;
    guarded([&] {
        reached = 1;
        throw valdrin::Failure(valdrin::failure_text::kCannotFocus);
        reached = 2;  // never runs
    });
    QCOMPARE(reached, 1);
    QCOMPARE(boxes.boxes(), QStringList{stopBox("Cannot focus a disabled or invisible window.")});
}

QTEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"
