// The design code chosen in the main window: the right-click menu "规范" reached with
// Shift+F10 and the arrow keys, the GB 50936-2014 inputs it shows, its thicknesses for
// the hand-checked column (valdrin-cli --code gb50936-2014 gives the same), the way
// back to the original 1990 window, the choice remembered by the next window, and the
// report that follows the code; the tubes of a catalogue chosen in the menu "钢管" with
// Alt+T and the arrow keys, under another code and the default one.

#include <QCheckBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <map>

#include "catalogues/catalogue_list.h"
#include "catalogues/section_line.h"
#include "catalogues/section_search.h"
#include "codes/rule_set.h"

#include "ui/common/next_modal.h"
#include "ui/main/code_columns.h"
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

// An input's control: the code panel's (named after its key: "phi-t" PhiTEdit, "steel"
// SteelBox, "sway" SwayCheck), else the original form's field or box.
QWidget* controlOf(MainWindowFixture& shown, const std::string& key)
{
    QString stem;
    for (const QString& word : QString::fromStdString(key).split(QLatin1Char('-')))
        stem += word.left(1).toUpper() + word.mid(1);
    if (auto* panel = shown.mainWindow().findChild<QWidget*>(QStringLiteral("CodePanel")); panel && panel->isVisible())
        for (const char* kind : {"Edit", "Box", "Check"})
            if (auto* control = panel->findChild<QWidget*>(stem + QLatin1String(kind)))
                return control;
    static const std::map<std::string, const char*> form = {{"d", "DEdit"},   {"le", "LeEdit"},     {"n", "NEdit"},
                                                            {"m", "MEdit"},   {"concrete", "CCom"}, {"steel", "SteelCom"},
                                                            {"fc", "fcEdit"}, {"fa", "faEdit"}};
    const auto it = form.find(key);
    return it == form.end() ? nullptr : shown.mainWindow().findChild<QWidget*>(QLatin1String(it->second));
}

// Types each text into its input's control (a switch: Space when it must change).
QString typeInputs(MainWindowFixture& shown, const valdrin::codes::InputTexts& texts)
{
    for (const auto& [key, text] : texts) {
        QWidget* control = controlOf(shown, key);
        if (!control || !control->isVisible())
            return QStringLiteral("no control for ") + QString::fromStdString(key);
        if (auto* check = qobject_cast<QCheckBox*>(control)) {
            check->setFocus(Qt::TabFocusReason);
            if (check->isChecked() != (text == "1"))
                QTest::keyClick(check, Qt::Key_Space);
        } else {
            // By the control itself: a panel's own D field shares its name with the
            // window's hidden one.
            auto* combo = qobject_cast<QComboBox*>(control);
            QTest::mouseClick(combo ? combo->lineEdit() : control, Qt::LeftButton);
            QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(control, Qt::Key_Backspace);
            QTest::keyClicks(control, QString::fromStdString(text));
        }
    }
    return {};
}

// What the display shows for a design the rules found.
QString displayed(const valdrin::codes::CodeDesign& design)
{
    return design.wallName.empty() ? QString::number(design.thickness) + QStringLiteral("mm")
                                   : QString::fromStdString(design.wallName);
}

// Opens 规范 with Alt+C and its submenu "钢管规格" with T, walks to the entry named entry with Down and takes it with
// Enter. Returns what went wrong, or nothing.
QString chooseTubes(MainWindowFixture& shown, const QString& entry)
{
    // The keys go where a user's go: the window's focused control.
    QApplication::setActiveWindow(&shown.mainWindow());
    if (!QTest::qWaitForWindowActive(&shown.mainWindow()))
        return QStringLiteral("the window is not active");
    QWidget* focused = shown.mainWindow().focusWidget();
    QTest::keyClick(focused ? focused : &shown.mainWindow(), Qt::Key_C, Qt::AltModifier);
    auto* codeMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!codeMenu)
        return QStringLiteral("规范 did not open");
    QTest::keyClick(codeMenu, Qt::Key_T);  // the submenu's mnemonic
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || menu->objectName() != QStringLiteral("TubeMenu"))
        return QStringLiteral("钢管规格 did not open");
    bool found = false;
    for (qsizetype i = 0; i <= menu->actions().size() && !found; ++i) {
        found = menu->activeAction() && menu->activeAction()->objectName() == entry;
        if (!found)
            QTest::keyClick(menu, Qt::Key_Down);
    }
    if (!found) {
        menu->close();
        codeMenu->close();
        return QStringLiteral("no entry ") + entry;
    }
    QTest::keyClick(menu, Qt::Key_Return);
    QApplication::setActiveWindow(&shown.mainWindow());
    if (!QTest::qWaitForWindowActive(&shown.mainWindow()))
        return QStringLiteral("the window did not become active again");
    return {};
}


// The lines of the results dialog "更多..." opens, and the report it exports with
// Ctrl+S to path.
QStringList moreLines(MainWindowFixture& shown, const QString& path)
{
    ReportActions::setFilingAsker([](QWidget*, const Filing&) { return Filing{{}, QStringLiteral("KZ1")}; });
    ReportActions::setPathChooser([&](QWidget*, const QString&) { return path; });
    QStringList lines;
    inNextModal(
        [&](QWidget& dialog) {
            auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("FiguresText"));
            lines = text->toPlainText().split(QLatin1Char('\n'));
            text->setFocus();
            QTest::keyClick(text, Qt::Key_S, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_Escape);
        },
        [&] {
            shown.button(QStringLiteral("Button4"))->setFocus(Qt::TabFocusReason);
            shown.pressEnter();
        });
    return lines;
}

QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const valdrin::catalogues::Catalogue& en10210() { return *valdrin::catalogues::catalogueNamed("en10210-2"); }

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
        QCOMPARE(window.width(), original.width());
        // Every label of the panel is shown whole.
        auto* panel = shown.find<QWidget>(QStringLiteral("CodePanel"));
        QVERIFY(panel->minimumSizeHint().width() <= panel->width());
        QCOMPARE(shown.find<QLabel>(QStringLiteral("CodeLabel"))->text(), QStringLiteral("规范：GB 50936-2014"));
        // The 1990 inputs the code does not read are hidden, not greyed.
        for (const char* unused : {"LeEdit", "Label15", "Label17", "Panel9", "Panel8", "CCom", "fcEdit"})
            QVERIFY2(!shown.find(QLatin1String(unused))->isVisible(), unused);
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
        for (const char* name : {"LeEdit", "Label15", "Panel9", "Panel8", "CCom"})
            QVERIFY2(shown.find(QLatin1String(name))->isVisible(), name);
        QCOMPARE(shown.find(QStringLiteral("Button1"))->y(), shown.find(QStringLiteral("Panel2"))->y() + 41);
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

    // Every registered code, chosen with its keys (Ctrl+1 ... Ctrl+n), designs a column
    // typed into the window to the thickness its rules give for the same texts (what
    // valdrin-cli --code prints). A code without a column here fails.
    void everyCodeAsItsRules_data()
    {
        QTest::addColumn<int>("index");
        int index = 0;
        for (const valdrin::codes::RuleSet* code : valdrin::codes::ruleSets())
            QTest::newRow(std::string(code->id()).c_str()) << index++;
    }
    void everyCodeAsItsRules()
    {
        QFETCH(int, index);
        const valdrin::codes::RuleSet& code = *valdrin::codes::ruleSets()[std::size_t(index)];
        const auto column = columnPerCode().find(code.id());
        if (column == columnPerCode().end())
            QFAIL("no column for this code");
        const valdrin::codes::CodeDesign expected = code.design(column->second);
        QCOMPARE(int(expected.outcome), int(valdrin::codes::CodeOutcome::Found));

        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        QTest::keyClick(shown.focused(), Qt::Key(Qt::Key_1 + index), Qt::ControlModifier);
        QCOMPARE(shown.find<QLabel>(QStringLiteral("CodeLabel"))->text(),
                 QStringLiteral("规范：") + QString::fromUtf8(code.title().data(), qsizetype(code.title().size())));
        QCOMPARE(typeInputs(shown, column->second), QString());
        shown.pressEnter();
        QCOMPARE(boxes.boxes(), QStringList());
        QCOMPARE(shown.display(), displayed(expected));
    }

    // Under another code the window reads top to bottom: its own fields, the code's panel,
    // the thickness, the buttons; Tab goes the same way, and every caption keeps a gap
    // from its control.
    void readingOrder()
    {
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        QTest::keyClick(shown.focused(), Qt::Key_2, Qt::ControlModifier);
        auto* panel = shown.find<QWidget>(QStringLiteral("CodePanel"));
        QVERIFY(shown.find(QStringLiteral("Panel1"))->geometry().bottom() < panel->y());
        QVERIFY(panel->geometry().bottom() < shown.find(QStringLiteral("Panel2"))->y());
        QVERIFY(shown.find(QStringLiteral("Panel2"))->geometry().bottom() < shown.find(QStringLiteral("Button1"))->y());
        QCOMPARE(shown.mainWindow().height(), shown.find(QStringLiteral("Button1"))->geometry().bottom() + 12);

        const QStringList order = {"DEdit",       "NEdit",     "MEdit",    "LEdit",   "MuEdit",  "M1Edit",
                                   "SwayCheck",   "ConcreteBox", "SteelBox", "Button4", "Button1", "Button2",
                                   "Button3"};
        shown.edit(QStringLiteral("DEdit"))->setFocus(Qt::OtherFocusReason);
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(shown.focused(), Qt::Key_Tab);
            QCOMPARE(shown.focused()->objectName(), order[i]);
        }
        for (QLabel* caption : panel->findChildren<QLabel*>())
            if (QWidget* control = caption->buddy())
                QVERIFY2(caption->x() + QFontMetrics(caption->font()).horizontalAdvance(caption->text()) + 4 <= control->x(),
                         qPrintable(caption->text()));
    }

    // A code's boxes take a typed entry or one of the code's aliases (GB 50936: Q345 is
    // read as Q355, as valdrin-cli reads it) and refuse any other text with a warning
    // that names the box and its list, the box focused with its text selected; the
    // screen reader hears each box by its meaning, not by its entry.
    void typedChoices()
    {
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        QTest::keyClick(shown.focused(), Qt::Key_2, Qt::ControlModifier);
        QComboBox* steel = shown.box(QStringLiteral("SteelBox"));
        QVERIFY(steel->isEditable());
        QCOMPARE(steel->lineEdit()->accessibleName(), steel->accessibleName());
        QVERIFY(steel->accessibleName().startsWith(QStringLiteral("钢材：钢材牌号")));

        const auto* gb = valdrin::codes::ruleSetNamed("gb50936-2014");
        valdrin::codes::InputTexts texts = {{"steel", "Q355"}};
        const QString q355 = displayed(gb->design(texts));
        shown.typeInto(QStringLiteral("SteelBox"), QStringLiteral("Q345"));
        shown.pressEnter();
        QCOMPARE(shown.display(), q355);
        QCOMPARE(boxes.boxes(), QStringList());

        shown.typeInto(QStringLiteral("ConcreteBox"), QStringLiteral("C100"));
        shown.pressEnter();
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY2(boxes.boxes().first().startsWith(QStringLiteral("数据错误|混凝土强度等级 “C100” 不在列表中（C30")),
                 qPrintable(boxes.boxes().first()));
        QCOMPARE(shown.focused(), shown.box(QStringLiteral("ConcreteBox")));
        QCOMPARE(shown.box(QStringLiteral("ConcreteBox"))->lineEdit()->selectedText(), QStringLiteral("C100"));
        QCOMPARE(shown.display(), q355);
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
    // "钢管" offers any wall (checked) and every catalogue, then the lightest of any
    // diameter, enabled only with a catalogue. Under EN 1994-1-1 (chosen in 规范), EN
    // 10210-2 designs the column at the window's D to the wall the catalogue search gives
    // for the same texts; "更多..." names the section first and the exported report has
    // the catalogue's section; the lightest of any diameter is the search's too.
    void tubesUnderAnotherCode()
    {
        namespace cat = valdrin::catalogues;
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        auto* tubes = shown.find<QMenu>(QStringLiteral("TubeMenu"));
        QCOMPARE(tubes->actions().first()->text(), QStringLiteral("任意壁厚(&A)"));
        QVERIFY(tubes->actions().first()->isChecked());
        for (const cat::Catalogue& c : cat::catalogues()) {
            auto* entry = shown.mainWindow().findChild<QAction*>(QStringLiteral("catalogueAction_") +
                                                                 QString::fromStdString(c.name));
            QVERIFY(entry && entry->isCheckable());
            QCOMPARE(entry->text(), QString::fromStdString(c.title + " — " + c.chineseDescription));
        }
        auto* lightest = shown.mainWindow().findChild<QAction*>(QStringLiteral("lightestAction"));
        QVERIFY(lightest && !lightest->isEnabled());

        const valdrin::codes::RuleSet& code = *valdrin::codes::ruleSetNamed("en1994-1-1");
        QCOMPARE(chooseByKeys(shown, QStringLiteral("EN 1994-1-1")), QString());
        const valdrin::codes::InputTexts column = columnPerCode().at("en1994-1-1");
        QCOMPARE(typeInputs(shown, column), QString());
        QCOMPARE(chooseTubes(shown, QStringLiteral("catalogueAction_en10210-2")), QString());
        QCOMPARE(shown.find<QLabel>(QStringLiteral("CodeLabel"))->text(),
                 QStringLiteral("规范：EN 1994-1-1　钢管：EN 10210-2"));
        QVERIFY(lightest->isEnabled());
        shown.pressEnter();
        QCOMPARE(boxes.boxes(), QStringList());
        cat::SectionRequest request;
        request.catalogue = &en10210();
        request.diameter = std::stod(column.at("d"));
        const valdrin::codes::CodeDesign expected = cat::designWithCatalogue(code, column, request);
        QVERIFY(cat::foundSection(expected));
        QCOMPARE(shown.display(), QString::fromStdString(valdrin::codes::wallMillimetres(expected)) + QStringLiteral("mm"));
        const QString section = QString::fromStdString(cat::sectionName(*expected.section));
        QVERIFY(shown.find<QLabel>(QStringLiteral("tStr"))->accessibleName().contains(section));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tube.html"));
        const QStringList lines = moreLines(shown, path);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), QString::fromStdString(cat::sectionLine(expected, true)));
        QVERIFY2(fileText(path).contains(QString::fromStdString(expected.section->chosen->designation)), qPrintable(path));

        QCOMPARE(chooseTubes(shown, QStringLiteral("lightestAction")), QString());
        QVERIFY(lightest->isChecked());
        QCOMPARE(shown.display(), QStringLiteral("  mm"));
        // The focus is still on "更多...", which has nothing to show until 计  算.
        shown.calculate();
        request.diameter.reset();
        const valdrin::codes::CodeDesign lightestDesign = cat::designWithCatalogue(code, column, request);
        QVERIFY(cat::foundSection(lightestDesign));
        QCOMPARE(boxes.boxes(), QStringList());
        QCOMPARE(shown.display(), QString::fromStdString(valdrin::codes::wallMillimetres(lightestDesign)) + QStringLiteral("mm"));
    }

    // Under the default code the original form keeps its size and designs with EN
    // 10210-2 through the seam from the form's own texts; "更多..." shows the code's
    // figures with the section. A D the catalogue lacks (500) and a D that is not a number
    // give a warning with the design's message and the D field to correct; any wall again
    // gives the form's own answer.
    void tubesUnderTheDefaultCode()
    {
        namespace cat = valdrin::catalogues;
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        const QSize original = shown.mainWindow().size();
        QCOMPARE(chooseTubes(shown, QStringLiteral("catalogueAction_en10210-2")), QString());
        QCOMPARE(shown.mainWindow().size(), original);
        QCOMPARE(shown.find<QLabel>(QStringLiteral("CodeLabel"))->text(), QStringLiteral("规范：CECS 28:90　钢管：EN 10210-2"));

        shown.pressEnter();
        cat::SectionRequest request;
        request.catalogue = &en10210();
        request.diameter = 500;
        const valdrin::codes::InputTexts form = {{"d", "500"},      {"le", "4.5"},   {"n", "5000"},  {"m", "1000"},
                                                 {"concrete", "C30"}, {"fc", "15.0"}, {"steel", "3号钢"}, {"fa", "215.0"}};
        const valdrin::codes::CodeDesign lacking = cat::designWithCatalogue(valdrin::codes::defaultRuleSet(), form, request);
        QCOMPARE(boxes.boxes(), QStringList{QStringLiteral("数据错误|") + QString::fromStdString(lacking.message) +
                                            QStringLiteral("|W")});
        QCOMPARE(shown.focused(), shown.edit(QStringLiteral("DEdit")));
        QCOMPARE(shown.display(), QStringLiteral("  mm"));

        boxes.clear();
        shown.typeInto(QStringLiteral("DEdit"), QStringLiteral("40x"));
        shown.pressEnter();
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY2(boxes.boxes().first().startsWith(QStringLiteral("数据错误|钢管外径d“40x”")), qPrintable(boxes.boxes().first()));
        QCOMPARE(shown.focused(), shown.edit(QStringLiteral("DEdit")));

        boxes.clear();
        shown.typeInto(QStringLiteral("DEdit"), QStringLiteral("406.4"));
        shown.typeInto(QStringLiteral("NEdit"), QStringLiteral("3000"));
        shown.typeInto(QStringLiteral("MEdit"), QStringLiteral("150"));
        shown.pressEnter();
        QCOMPARE(boxes.boxes(), QStringList());
        valdrin::codes::InputTexts texts = form;
        texts["d"] = "406.4";
        texts["n"] = "3000";
        texts["m"] = "150";
        request.diameter = 406.4;
        const valdrin::codes::CodeDesign expected = cat::designWithCatalogue(valdrin::codes::defaultRuleSet(), texts, request);
        QVERIFY(cat::foundSection(expected));
        QCOMPARE(shown.display(), QString::fromStdString(valdrin::codes::wallMillimetres(expected)) + QStringLiteral("mm"));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("tube.html"));
        const QStringList lines = moreLines(shown, path);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), QString::fromStdString(cat::sectionLine(expected, true)));
        QVERIFY(fileText(path).contains(QString::fromStdString(expected.section->chosen->designation)));

        QCOMPARE(chooseTubes(shown, QStringLiteral("anyWallAction")), QString());
        QCOMPARE(shown.find<QLabel>(QStringLiteral("CodeLabel"))->text(), QStringLiteral("规范：CECS 28:90"));
        shown.typeInto(QStringLiteral("DEdit"), QStringLiteral("500"));
        shown.typeInto(QStringLiteral("NEdit"), QStringLiteral("5000"));
        shown.typeInto(QStringLiteral("MEdit"), QStringLiteral("1000"));
        shown.pressEnter();
        QCOMPARE(shown.display(), QStringLiteral("44mm"));
        QCOMPARE(boxes.boxes(), QStringList());
    }
};

QTEST_MAIN(CodeChoiceWindowTest)
#include "code_choice_window_test.moc"
