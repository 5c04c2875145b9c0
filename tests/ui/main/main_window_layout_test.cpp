// The main window as built: the menu bar and the code line above the form, every
// control's name, place (the form's own, moved down as a whole by that head), text,
// font, colour and enabled state, and texts that fit their places without overlapping.

#include <QAccessible>
#include <QFrame>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include "fonts/fonts.h"
#include "ui/main/main_window_fixture.h"

using namespace valdrin::ui;
using namespace valdrin::ui::testing;

namespace {
// How far the form lies below the window's top: down to the end of the code line.
int formTop(MainWindowFixture& shown) { return shown.find(QStringLiteral("CodeLabel"))->geometry().bottom() + 1; }
}  // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { valdrin::fonts::installFontSubstitutes(); }

    void window();
    void controls_data();
    void controls();
    void labels_data();
    void labels();
    void textsFitTheirPanels();
    void colours();
    void editDigitsInTheLabelsFace();
    void screenReaderNames_data();
    void screenReaderNames();
};

void MainWindowLayoutTest::window()
{
    MainWindowFixture shown;
    QVERIFY(shown.isReady());
    MainWindow& form = shown.mainWindow();
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Valdrin计算器"));
    // The head: the menu bar across the top, then one line naming the code.
    QWidget* bar = shown.find(QStringLiteral("MenuBar"));
    QCOMPARE(bar->geometry(), QRect(0, 0, 357, bar->sizeHint().height()));
    auto* line = shown.find<QLabel>(QStringLiteral("CodeLabel"));
    QCOMPARE(line->text(), QStringLiteral("规范：CECS 28:90"));
    QCOMPARE(line->y(), bar->height());
    QVERIFY(line->height() >= QFontMetrics(line->font()).height());
    QVERIFY(line->height() <= QFontMetrics(line->font()).height() + 4);
    // The form's own client area below it.
    const QSize size(357, formTop(shown) + 262);
    QCOMPARE(form.size(), size);
    QCOMPARE(form.minimumSize(), size);
    QCOMPARE(form.maximumSize(), size);
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.font().family(), QStringLiteral("宋体"));
    QCOMPARE(form.font().pixelSize(), 14);
    // Centred on the screen.
    const QRect screen = form.screen()->availableGeometry();
    QVERIFY(qAbs(form.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(form.geometry().center().y() - screen.center().y()) <= 1);
}

void MainWindowLayoutTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    auto row = [](const char* name, const char* parent, QRect r, const char* text, bool enabled) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << r
                            << QString::fromUtf8(text) << enabled;
    };
    row("Panel6", "Form1", {12, 11, 165, 64}, "", true);
    row("Panel1", "Form1", {182, 11, 165, 64}, "", true);
    row("Panel9", "Form1", {12, 83, 165, 95}, "", true);
    row("Panel8", "Form1", {182, 83, 165, 95}, "", true);
    row("Panel2", "Form1", {12, 185, 249, 31}, "", true);
    row("DEdit", "Panel6", {80, 9, 40, 22}, "500", true);
    row("LeEdit", "Panel6", {80, 32, 40, 22}, "4.5", true);
    row("NEdit", "Panel1", {78, 9, 40, 22}, "5000", true);
    row("MEdit", "Panel1", {77, 32, 40, 22}, "1000", true);
    row("CCom", "Panel9", {91, 7, 64, 22}, "C30", true);
    row("fcEdit", "Panel9", {41, 35, 52, 22}, "15.0", false);
    row("EcEdit", "Panel9", {41, 63, 52, 22}, "3.00", false);
    row("SteelCom", "Panel8", {44, 7, 110, 22}, "3号钢", true);
    row("faEdit", "Panel8", {33, 36, 52, 22}, "215.0", false);
    row("EaEdit", "Panel8", {33, 65, 52, 22}, "2.06", false);
    row("Button4", "Form1", {269, 185, 75, 30}, "更多...", true);
    row("Button1", "Form1", {44, 226, 75, 25}, "计  算", true);
    row("Button2", "Form1", {142, 226, 75, 25}, "关  于", true);
    row("Button3", "Form1", {239, 226, 75, 25}, "退  出", true);
}

void MainWindowLayoutTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    MainWindowFixture shown;

    QVERIFY(shown.isReady());
    QWidget* w = shown.find(name);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), parent == QStringLiteral("Form1") ? geometry.translated(0, formTop(shown)) : geometry);
    QCOMPARE(w->isEnabled(), enabled);
    QCOMPARE(w->font().pixelSize(), 14);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        QCOMPARE(edit->text(), text);
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->currentText(), text);
        QVERIFY(box->isEditable());
    }
    if (auto* button = qobject_cast<QPushButton*>(w))
        QCOMPARE(button->text(), text);
    if (name.startsWith(QStringLiteral("Panel")))
        QCOMPARE(qobject_cast<QFrame*>(w)->frameShadow(), QFrame::Raised);
}

void MainWindowLayoutTest::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("enabled");

    auto row = [](const char* name, const char* parent, int x, const char* text, int pixels, bool enabled) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << x
                            << QString::fromUtf8(text) << pixels << enabled;
    };
    row("Label9", "Panel6", 8, "钢管外径d", 14, true);
    row("Label11", "Panel6", 124, "mm", 14, true);
    row("Label15", "Panel6", 8, "等效长度Le", 14, true);
    row("Label17", "Panel6", 124, "m", 14, true);
    row("Label7", "Panel1", 8, "轴向压力N", 14, true);
    row("Label8", "Panel1", 122, "kN", 14, true);
    row("Label5", "Panel1", 8, "弯  矩M", 14, true);
    row("Label6", "Panel1", 122, "kN.m", 14, true);
    row("Label79", "Panel9", 11, "砼强度等级:", 14, true);
    row("Label1", "Panel9", 16, "fc", 14, false);
    row("Label2", "Panel9", 98, "N/mm", 14, false);
    row("Label3", "Panel9", 126, "2", 11, false);
    row("Label56", "Panel9", 16, "Ec", 14, false);
    row("Label61", "Panel9", 96, "X10 N/mm", 14, false);
    row("Label68", "Panel9", 117, "4", 11, false);
    row("Label67", "Panel9", 151, "2", 11, false);
    row("Label4", "Panel8", 8, "钢材:", 14, true);
    row("Label20", "Panel8", 14, "fa", 14, false);
    row("Label21", "Panel8", 90, "N/mm", 14, false);
    row("Label22", "Panel8", 117, "2", 11, false);
    row("Label10", "Panel8", 14, "Ea", 14, false);
    row("Label13", "Panel8", 89, "X10 N/mm", 14, false);
    row("Label25", "Panel8", 110, "5", 11, false);
    row("Label16", "Panel8", 144, "2", 11, false);
    row("Label23", "Panel2", 10, "钢管厚度:", 14, true);
    row("tStr", "Panel2", 84, "  mm", 14, true);
}

void MainWindowLayoutTest::labels()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(int, x);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, enabled);

    MainWindowFixture shown;

    QVERIFY(shown.isReady());
    auto* label = shown.find<QLabel>(name);
    QCOMPARE(label->parentWidget()->objectName(), parent);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().pixelSize(), pixels);
    QCOMPARE(label->isEnabled(), enabled);
    // A raised digit may move right when the face draws its unit wider than 宋体 did.
    if (pixels == 11)
        QVERIFY(label->x() >= x);
    else
        QCOMPARE(label->x(), x);
}

// Every control lies inside its panel, and no two texts cover each other, apart from
// the raised exponent that sits over the blank of "X10 N/mm".
void MainWindowLayoutTest::textsFitTheirPanels()
{
    MainWindowFixture shown;
    QVERIFY(shown.isReady());
    for (const char* panelName : {"Panel6", "Panel1", "Panel9", "Panel8", "Panel2"}) {
        auto* panel = shown.find<QFrame>(QLatin1String(panelName));
        QList<QPair<QString, QRect>> inks;
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QRect rect = child->geometry();
            if (auto* label = qobject_cast<QLabel*>(child)) {
                const QFontMetrics metrics(label->font());
                rect.setWidth(metrics.horizontalAdvance(label->text()));
                QVERIFY2(label->width() >= rect.width(), qPrintable(label->objectName()));
                QVERIFY2(label->height() >= metrics.height(), qPrintable(label->objectName()));
                // The part of the line box that holds the glyphs.
                rect.setHeight(metrics.height());
            }
            QVERIFY2(panel->contentsRect().contains(rect),
                     qPrintable(child->objectName() + QStringLiteral(" leaves ") + QLatin1String(panelName)));
            inks << qMakePair(child->objectName(), rect);
        }
        auto overBlank = [](const QString& a, const QString& b) {
            return (a == QStringLiteral("Label61") && b == QStringLiteral("Label68")) ||
                   (a == QStringLiteral("Label13") && b == QStringLiteral("Label25"));
        };
        for (qsizetype i = 0; i < inks.size(); ++i)
            for (qsizetype j = i + 1; j < inks.size(); ++j) {
                const auto& [a, ra] = inks[i];
                const auto& [b, rb] = inks[j];
                if (overBlank(a, b) || overBlank(b, a))
                    continue;
                QVERIFY2(!ra.intersects(rb), qPrintable(a + QStringLiteral(" overlaps ") + b));
            }
    }
    // The raised digits read N/mm², X10⁴ N/mm², X10⁵ N/mm²: each one right of the text it
    // follows, its top above that text's top baseline.
    auto right = [&](const char* name) {
        auto* l = shown.find<QLabel>(QLatin1String(name));
        return l->x() + QFontMetrics(l->font()).horizontalAdvance(l->text());
    };
    QVERIFY(shown.find(QStringLiteral("Label3"))->x() >= right("Label2"));
    QVERIFY(shown.find(QStringLiteral("Label22"))->x() >= right("Label21"));
    QVERIFY(shown.find(QStringLiteral("Label67"))->x() >= right("Label61"));
    QVERIFY(shown.find(QStringLiteral("Label16"))->x() >= right("Label13"));
}

void MainWindowLayoutTest::colours()
{
    MainWindowFixture shown;
    QVERIFY(shown.isReady());
    const QColor blue(0, 0, 255);
    for (const char* name : {"DEdit", "LeEdit", "NEdit", "MEdit", "fcEdit", "EcEdit", "faEdit", "EaEdit", "CCom",
                             "SteelCom"})
        QCOMPARE(shown.find(QLatin1String(name))->palette().color(QPalette::Active, QPalette::Text), blue);
    QCOMPARE(shown.box(QStringLiteral("CCom"))->lineEdit()->palette().color(QPalette::Active, QPalette::Text), blue);
    // Red dark enough to be read on the button face (4.5:1).
    QCOMPARE(shown.find(QStringLiteral("tStr"))->palette().color(QPalette::WindowText), QColor(204, 0, 0));
    QCOMPARE(shown.find(QStringLiteral("Label9"))->palette().color(QPalette::Active, QPalette::WindowText),
             QColor(0, 0, 0));
}

namespace {
// The face of each glyph run Qt's text layout makes of text in font, in order.
QStringList facesDrawing(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces << run.rawFont().familyName().toCaseFolded();
    return faces;
}
}  // namespace

// The figures in every edit field, the boxes' own included, are drawn whole by the face
// that draws the labels' Chinese text, not by another face standing in for the digits.
void MainWindowLayoutTest::editDigitsInTheLabelsFace()
{
    MainWindowFixture shown;
    QVERIFY(shown.isReady());
    const QString chinese = shown.find<QLabel>(QStringLiteral("Label9"))->text().left(4);
    QCOMPARE(chinese, QStringLiteral("钢管外径"));
    const QStringList song = facesDrawing(shown.find(QStringLiteral("Label9"))->font(), chinese);
    QCOMPARE(song.size(), 1);
    const QList<QLineEdit*> edits = shown.mainWindow().findChildren<QLineEdit*>();
    QCOMPARE(edits.size(), 10);
    for (const QLineEdit* edit : edits) {
        const QStringList faces = facesDrawing(edit->font(), edit->text());
        QVERIFY2(faces == song, qPrintable(edit->text() + QStringLiteral(": ") + faces.join(QLatin1Char('+')) +
                                           QStringLiteral(" instead of ") + song.first()));
    }
}

void MainWindowLayoutTest::screenReaderNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("DEdit") << "DEdit" << "钢管外径 d, mm";
    QTest::newRow("LeEdit") << "LeEdit" << "等效长度 Le, m";
    QTest::newRow("NEdit") << "NEdit" << "轴向压力 N, kN";
    QTest::newRow("MEdit") << "MEdit" << "弯矩 M, kN·m";
    QTest::newRow("fcEdit") << "fcEdit" << "砼抗压强度设计值 fc, N/mm²";
    QTest::newRow("EcEdit") << "EcEdit" << "砼弹性模量 Ec, ×10⁴ N/mm²";
    QTest::newRow("faEdit") << "faEdit" << "钢材强度设计值 fa, N/mm²";
    QTest::newRow("EaEdit") << "EaEdit" << "钢材弹性模量 Ea, ×10⁵ N/mm²";
    QTest::newRow("CCom") << "CCom" << "砼强度等级";
    QTest::newRow("SteelCom") << "SteelCom" << "钢材";
    QTest::newRow("tStr") << "tStr" << "钢管厚度";
}

// What a screen reader hears, through Qt's accessibility interfaces: every input with
// its unit, a box by its label (also the editable text inside it, which is what has
// the focus), the display by its label, then the thickness once there is one.
void MainWindowLayoutTest::screenReaderNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    MainWindowFixture shown;
    QVERIFY(shown.isReady());
    QWidget* widget = shown.find(control);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // On Linux a box is named through its "labelled by" relation (its name there
        // is its entry), and the text field inside it, which holds the focus, by name.
        const auto labels = face->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), name + QLatin1Char(':'));
        QCOMPARE(QAccessible::queryAccessibleInterface(combo->lineEdit())->text(QAccessible::Name), name);
    } else {
        QCOMPARE(face->text(QAccessible::Name), name);
    }
    if (control == QStringLiteral("tStr")) {
        shown.calculate();
        QCOMPARE(face->text(QAccessible::Name), name + QStringLiteral(" 44mm（CECS 28:90）"));
    }
}

QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
