// "更多..." through the real main window: click "计  算", then "更多...", and read the
// dialog that comes up (or the report that comes instead).

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "results_probe.h"
#include "ui/common/fonts.h"
#include "ui/common/message_box.h"
#include "ui/main/main_window.h"

using namespace valdrin::ui;
using namespace valdrin::ui::testing;

namespace {

// Every box the program shows, as "caption|text".
class Boxes {
public:
    Boxes()
    {
        setMessagePresenter([this](const MessageRequest& r) { seen << r.caption + QLatin1Char('|') + r.text; });
    }
    ~Boxes() { setMessagePresenter({}); }
    QStringList seen;
};

QString report(const char* text) { return QStringLiteral("Valdrin|") + QString::fromUtf8(text); }
const QString kNotARealNumber = QStringLiteral("数据错误|该编辑域应为实数值!");
const QString kInsufficient = QStringLiteral("截面不够|请加大截面尺寸或提高材料强度!");

struct Opening {
    bool shown = false;
    QStringList lines;
    bool ownedByForm = false;
};

class Window {
public:
    Window() : form_(std::make_unique<TForm1>())
    {
        form_->show();
        QApplication::setActiveWindow(form_.get());
        if (!QTest::qWaitForWindowActive(form_.get()))
            qWarning("main window not active");
    }

    TForm1& form() { return *form_; }

    void type(const char* field, const QString& text)
    {
        auto* edit = form_->findChild<QLineEdit*>(QString::fromLatin1(field));
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }

    void click(const char* button)
    {
        QTest::mouseClick(form_->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }

    void calculate() { click("Button1"); }

    QString thickness() { return form_->findChild<QLabel*>(QStringLiteral("tStr"))->text(); }

    // Clicks "更多..."; a dialog that comes up is read and closed with its button.
    Opening more()
    {
        Opening opening;
        ModalProbe probe([&](TOKBottomDlg& dialog) {
            opening.lines = shownLines(dialog);
            opening.ownedByForm = dialog.parentWidget() == form_.get();
        });
        click("Button4");
        QCoreApplication::processEvents();  // a dialog that never came up must not be found later
        opening.shown = probe.result().seen;
        return opening;
    }

    int dialogsLeft() { return int(form_->findChildren<TOKBottomDlg*>().size()); }

private:
    std::unique_ptr<TForm1> form_;
};

}  // namespace

class ResultsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void linesOfTheInitialInputs()
    {
        Boxes boxes;
        Window window;
        window.calculate();
        QCOMPARE(window.thickness(), QStringLiteral("44mm"));
        const Opening opening = window.more();
        QVERIFY(opening.shown);
        QVERIFY(opening.ownedByForm);
        QCOMPARE(opening.lines, initialLines());
        QCOMPARE(boxes.seen, QStringList());
        QCOMPARE(window.dialogsLeft(), 0);
    }

    void noLinesToShow_data()
    {
        QTest::addColumn<QString>("effectiveLength");  // empty: no calculation at all
        QTest::addColumn<QStringList>("calculationBoxes");
        QTest::addColumn<QString>("moreBox");
        QTest::newRow("before any calculation: 0 / 0")
            << QString() << QStringList() << report("Invalid floating point operation.");
        QTest::newRow("stopped before the first trial: 500 / 0")
            << QStringLiteral("1.9") << QStringList{report("Invalid floating point operation.")}
            << report("Floating point division by zero.");
    }

    // The report instead of a dialog; the record is untouched and the next calculation
    // and opening work as usual.
    void noLinesToShow()
    {
        QFETCH(QString, effectiveLength);
        QFETCH(QStringList, calculationBoxes);
        QFETCH(QString, moreBox);
        Boxes boxes;
        Window window;
        if (!effectiveLength.isEmpty()) {
            window.type("LeEdit", effectiveLength);
            window.calculate();
            QCOMPARE(boxes.seen, calculationBoxes);
            boxes.seen.clear();
        }
        const valdrin::DesignState before = window.form().design().state();
        ShowCounter counter;
        const Opening opening = window.more();
        QVERIFY(!opening.shown);
        QCOMPARE(counter.shown, 0);
        QCOMPARE(boxes.seen, QStringList{moreBox});
        QCOMPARE(window.dialogsLeft(), 0);
        QVERIFY(window.form().design().state() == before);

        boxes.seen.clear();
        window.type("LeEdit", QStringLiteral("4.5"));
        window.calculate();
        QCOMPARE(window.thickness(), QStringLiteral("44mm"));
        QCOMPARE(window.more().lines, initialLines());
        QCOMPARE(boxes.seen, QStringList());
    }

    // The search ends at 50 mm with an inner radius of 0: the dialog still opens.
    void afterAnInsufficientSection()
    {
        Boxes boxes;
        Window window;
        window.type("DEdit", QStringLiteral("100"));
        window.type("LeEdit", QStringLiteral("4"));
        window.type("NEdit", QStringLiteral("500"));
        window.type("MEdit", QStringLiteral("10"));
        window.calculate();
        QCOMPARE(boxes.seen, QStringList{kInsufficient});
        boxes.seen.clear();
        const Opening opening = window.more();
        QVERIFY(opening.shown);
        QVERIFY(opening.lines.contains(QStringLiteral("rc=0.0mm")));
        QVERIFY(opening.lines.contains(QStringLiteral("d/t=2.0")));
        QCOMPARE(boxes.seen, QStringList());
        QCOMPARE(window.dialogsLeft(), 0);
    }

    // Openings read the record of the last calculation, never the fields, and change
    // nothing: two in a row are identical, and editing the fields changes none.
    void showsTheLastCalculationUnchanged()
    {
        Boxes boxes;
        Window window;
        window.calculate();
        const Opening first = window.more();
        const Opening second = window.more();
        QCOMPARE(first.lines, initialLines());
        QCOMPARE(second.lines, first.lines);

        window.type("DEdit", QStringLiteral("300"));
        window.type("LeEdit", QStringLiteral("7"));
        window.type("NEdit", QStringLiteral("100"));
        window.type("MEdit", QStringLiteral("2"));
        QCOMPARE(window.more().lines, first.lines);
        QCOMPARE(boxes.seen, QStringList());
        QCOMPARE(window.dialogsLeft(), 0);
    }

    void afterAStopOnTheNumericFields_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("Le");
        QTest::addColumn<QString>("N");
        QTest::addColumn<QString>("M");
        QTest::newRow("N not a number") << "500" << "4.5" << "5x00" << "1000";
        // d and Le are read anew (Le still in metres) before M stops the calculation.
        QTest::newRow("new d and Le, then M not a number") << "300" << "7" << "5000" << "abc";
    }

    // A calculation that stops at the numeric fields leaves new d, Le (metres), N, M
    // beside the thickness and results of the calculation before. The dialog keeps
    // showing that earlier calculation whole, rather than a ratio and a weight mixed
    // from the two.
    void afterAStopOnTheNumericFields()
    {
        QFETCH(QString, d);
        QFETCH(QString, Le);
        QFETCH(QString, N);
        QFETCH(QString, M);
        Boxes boxes;
        Window window;
        window.calculate();
        window.type("DEdit", d);
        window.type("LeEdit", Le);
        window.type("NEdit", N);
        window.type("MEdit", M);
        window.calculate();
        QCOMPARE(boxes.seen, QStringList{kNotARealNumber});
        QCOMPARE(window.thickness(), QStringLiteral("44mm"));
        boxes.seen.clear();
        const Opening opening = window.more();
        QVERIFY(opening.shown);
        QCOMPARE(opening.lines, initialLines());
        QCOMPARE(boxes.seen, QStringList());
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
