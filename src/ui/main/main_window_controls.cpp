#include "main_window_controls.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "codes/cecs28_90/rules/selection_lists.h"
#include "fonts/fonts.h"
#include "selection_box.h"
#include "ui/common/interface_language.h"
#include "ui/common/screen_reader.h"
#include "ui/common/window_colours.h"

namespace valdrin::ui {

namespace {

constexpr int kBasePixels = 14;    // 宋体 at 14 px: every text of the window
constexpr int kRaisedPixels = 11;  // the raised digits of the units

// 宋体 draws Latin letters at half its em, and the unit labels were laid out for that.
// Labels that hold only Latin letters therefore use a CJK monospace face whose Latin is
// half-width as well; without it they fall back to 宋体 and are placed by their width.
QFont unitFont(int pixels)
{
    QFont font = fonts::songFont(pixels);
    font.setFamilies(QStringList{QStringLiteral("Noto Sans Mono CJK SC")} + font.families());
    // The units are fixed ASCII texts that either face draws whole, so no other face
    // needs to stand by for missing characters.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// 宋体's ascent is 220/256 of its pixel size. A label is placed so that its baseline
// lies where 宋体 put it, whatever the ascent of the face standing in for it.
int songAscent(int pixels) { return (pixels * 220 + 128) / 256; }

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour, bool alsoDisabled)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    if (alsoDisabled)
        palette.setColor(QPalette::Disabled, role, colour);
    widget->setPalette(palette);
}

QFrame* addPanel(QWidget* window, const char* name, const QRect& geometry)
{
    auto* panel = new QFrame(window);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    return panel;
}

QLabel* placeLabel(QLabel* label, const char* name, QPoint topLeft, const QFont& font)
{
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->adjustSize();
    const int shift = songAscent(font.pixelSize()) - QFontMetrics(font).ascent();
    label->move(topLeft.x(), topLeft.y() + shift);
    return label;
}

QLabel* addLabel(QWidget* panel, const char* name, const char* text, QPoint topLeft, const QFont& font)
{
    return placeLabel(new QLabel(translated(text), panel), name, topLeft, font);
}

QLabel* addLabel(QWidget* panel, const char* name, const char* text, QPoint topLeft)
{
    return addLabel(panel, name, text, topLeft, fonts::songFont(kBasePixels));
}

QLabel* addUnit(QWidget* panel, const char* name, const char* text, QPoint topLeft)
{
    return addLabel(panel, name, text, topLeft, unitFont(kBasePixels));
}

// A raised digit of a unit, drawn after the first prefixLength characters of its base
// label: at its own place, or further right when the face draws that prefix wider.
QLabel* addRaised(QWidget* panel, const char* name, const char* text, QPoint topLeft, const QLabel* base,
                  int prefixLength)
{
    QLabel* raised = addLabel(panel, name, text, topLeft, unitFont(kRaisedPixels));
    const QString prefix = base->text().left(prefixLength);
    const int after = base->x() + QFontMetrics(base->font()).horizontalAdvance(prefix);
    if (raised->x() < after)
        raised->move(after, raised->y());
    return raised;
}

// "X10 N/mm" carries the exponent over the blank after "X10"; when the face's blank is
// narrower than the raised digit, the blank is widened to take it.
QLabel* addScaledUnit(QWidget* panel, const char* name, QPoint topLeft)
{
    QLabel* label = addUnit(panel, name, "X10 N/mm", topLeft);
    QFont font = label->font();
    const QFontMetrics metrics(font);
    const int digit = QFontMetrics(unitFont(kRaisedPixels)).horizontalAdvance(QLatin1Char('4')) + 1;
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    if (blank < digit) {
        font.setWordSpacing(digit - blank);
        label->setFont(font);
        label->adjustSize();
    }
    return label;
}

QLineEdit* addEdit(QWidget* panel, const char* name, const QRect& geometry, const char* text)
{
    auto* edit = new QLineEdit(QString::fromUtf8(text), panel);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    setTextColour(edit, QPalette::Text, kFieldBlue, false);
    return edit;
}

SelectionBox* addBox(QWidget* panel, const char* name, const QRect& geometry, const SelectionList& list)
{
    auto* box = new SelectionBox(panel);
    box->setObjectName(QLatin1String(name));
    for (const ListEntry& entry : list.entries)
        box->addItem(QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size())));
    box->setGeometry(geometry);
    setTextColour(box, QPalette::Text, kFieldBlue, false);
    setTextColour(box, QPalette::ButtonText, kFieldBlue, false);
    return box;
}

QPushButton* addButton(QWidget* window, const char* name, const char* caption, const QRect& geometry)
{
    auto* button = new QPushButton(translated(caption), window);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // Enter on a focused button presses that button.
    button->setAutoDefault(true);
    return button;
}

// What a screen reader says for each control: the quantity with its unit, a box by its
// label rather than its current entry, and the display by its label and what it shows.
void nameForScreenReaders(const MainWindowControls& c)
{
    const std::pair<QWidget*, const char*> names[] = {
        {c.diameterEdit, "钢管外径 d, mm"},
        {c.lengthEdit, "等效长度 Le, m"},
        {c.forceEdit, "轴向压力 N, kN"},
        {c.momentEdit, "弯矩 M, kN·m"},
        {c.concreteStrengthEdit, "砼抗压强度设计值 fc, N/mm²"},
        {c.concreteModulusEdit, "砼弹性模量 Ec, ×10⁴ N/mm²"},
        {c.steelStrengthEdit, "钢材强度设计值 fa, N/mm²"},
        {c.steelModulusEdit, "钢材弹性模量 Ea, ×10⁵ N/mm²"},
        {c.concreteBox, "砼强度等级"},
        {c.concreteBox->lineEdit(), "砼强度等级"},
        {c.steelBox, "钢材"},
        {c.steelBox->lineEdit(), "钢材"},
    };
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(translated(name));
    c.thicknessDisplay->setAccessibleName(thicknessDisplayName(c.thicknessDisplay->text(), {}));
}

}  // namespace

QString thicknessDisplayName(const QString& shown, const QString& code)
{
    const QString value = shown.trimmed();
    const QString caption = translated("钢管厚度");
    if (value.isEmpty() || !value.front().isDigit())
        return caption;
    return translated("%1 %2（%3）").arg(caption, value, code);
}

void useFormFont(QWidget* window) { window->setFont(fonts::songFont(kBasePixels)); }

MainWindowControls buildMainWindowControls(QWidget* window, int top)
{
    useFormFont(window);
    MainWindowControls c;
    // A place of the form, moved down by the window's head.
    const auto at = [top](int left, int y, int width, int height) { return QRect(left, top + y, width, height); };

    QFrame* geometry = addPanel(window, "Panel6", at(12, 11, 165, 64));
    c.geometryPanel = geometry;
    c.diameterLabels << addLabel(geometry, "Label9", "钢管外径d", {8, 14});
    c.diameterEdit = addEdit(geometry, "DEdit", {80, 9, 40, 22}, "500");
    c.diameterLabels << addUnit(geometry, "Label11", "mm", {124, 13});
    c.lengthLabels << addLabel(geometry, "Label15", "等效长度Le", {8, 37});
    c.lengthEdit = addEdit(geometry, "LeEdit", {80, 32, 40, 22}, "4.5");
    c.lengthLabels << addUnit(geometry, "Label17", "m", {124, 36});

    QFrame* loads = addPanel(window, "Panel1", at(182, 11, 165, 64));
    c.loadsPanel = loads;
    c.forceLabels << addLabel(loads, "Label7", "轴向压力N", {8, 14});
    c.forceEdit = addEdit(loads, "NEdit", {78, 9, 40, 22}, "5000");
    c.forceLabels << addUnit(loads, "Label8", "kN", {122, 12});
    c.momentLabels << addLabel(loads, "Label5", "弯  矩M", {8, 37});
    c.momentEdit = addEdit(loads, "MEdit", {77, 32, 40, 22}, "1000");
    c.momentLabels << addUnit(loads, "Label6", "kN.m", {122, 36});

    QFrame* concrete = addPanel(window, "Panel9", at(12, kMaterialsTop, 165, 95));
    c.concretePanel = concrete;
    QLabel* concreteLabel = addLabel(concrete, "Label79", "砼强度等级:", {11, 12});
    c.concreteBox = addBox(concrete, "CCom", {91, 7, 64, 22}, concreteList());
    concreteLabel->setBuddy(c.concreteBox);  // screen readers on Linux name a box by its label
    QLabel* fc = addUnit(concrete, "Label1", "fc", {16, 40});
    c.concreteStrengthEdit = addEdit(concrete, "fcEdit", {41, 35, 52, 22}, "15.0");
    QLabel* fcUnit = addUnit(concrete, "Label2", "N/mm", {98, 40});
    QLabel* fcSquare = addRaised(concrete, "Label3", "2", {126, 40}, fcUnit, 4);
    QLabel* ec = addUnit(concrete, "Label56", "Ec", {16, 67});
    c.concreteModulusEdit = addEdit(concrete, "EcEdit", {41, 63, 52, 22}, "3.00");
    QLabel* ecUnit = addScaledUnit(concrete, "Label61", {96, 67});
    QLabel* ecPower = addRaised(concrete, "Label68", "4", {117, 66}, ecUnit, 3);
    QLabel* ecSquare = addRaised(concrete, "Label67", "2", {151, 66}, ecUnit, 8);
    c.concreteCustomGroup = {fc,     fcUnit,   fcSquare, c.concreteStrengthEdit, ec,
                             ecUnit, ecSquare, ecPower,  c.concreteModulusEdit};

    QFrame* steel = addPanel(window, "Panel8", at(182, kMaterialsTop, 165, 95));
    c.steelPanel = steel;
    QLabel* steelLabel = addLabel(steel, "Label4", "钢材:", {8, 12});
    c.steelBox = addBox(steel, "SteelCom", {44, 7, 110, 22}, steelList());
    steelLabel->setBuddy(c.steelBox);
    QLabel* fa = addUnit(steel, "Label20", "fa", {14, 39});
    c.steelStrengthEdit = addEdit(steel, "faEdit", {33, 36, 52, 22}, "215.0");
    QLabel* faUnit = addUnit(steel, "Label21", "N/mm", {90, 39});
    QLabel* faSquare = addRaised(steel, "Label22", "2", {117, 38}, faUnit, 4);
    QLabel* ea = addUnit(steel, "Label10", "Ea", {14, 68});
    c.steelModulusEdit = addEdit(steel, "EaEdit", {33, 65, 52, 22}, "2.06");
    QLabel* eaUnit = addScaledUnit(steel, "Label13", {89, 69});
    QLabel* eaPower = addRaised(steel, "Label25", "5", {110, 67}, eaUnit, 3);
    QLabel* eaSquare = addRaised(steel, "Label16", "2", {144, 68}, eaUnit, 8);
    c.steelCustomGroup = {fa,     faUnit,  faSquare,            ea, eaUnit,
                          eaSquare, eaPower, c.steelStrengthEdit, c.steelModulusEdit};

    QFrame* result = addPanel(window, "Panel2", at(12, kResultTop, 249, 31));
    c.resultPanel = result;
    // The display's accessible name carries this caption, so screen readers skip it.
    placeLabel(new DecorativeLabel(translated("钢管厚度:"), result), "Label23", {10, 9}, fonts::songFont(kBasePixels));
    c.thicknessDisplay = new LiveLabel(QStringLiteral("  mm"), result);
    placeLabel(c.thicknessDisplay, "tStr", {84, 8}, fonts::songFont(kBasePixels));
    setTextColour(c.thicknessDisplay, QPalette::WindowText, kDisplayRed, true);
    // The display grows to the panel's edge, so any thickness fits.
    QLabel* display = c.thicknessDisplay;
    display->resize(result->contentsRect().right() + 1 - display->x(), display->height());

    c.moreButton = addButton(window, "Button4", "更多...", at(269, kResultTop, 75, 30));
    c.calculateButton = addButton(window, "Button1", "计  算", at(44, 226, 75, 25));
    c.aboutButton = addButton(window, "Button2", "关  于", at(142, 226, 75, 25));
    c.exitButton = addButton(window, "Button3", "退  出", at(239, 226, 75, 25));

    nameForScreenReaders(c);

    for (QWidget* w : c.concreteCustomGroup)
        w->setEnabled(false);
    for (QWidget* w : c.steelCustomGroup)
        w->setEnabled(false);

    setOriginalTabOrder(c);
    return c;
}

void setOriginalTabOrder(const MainWindowControls& c)
{
    const QList<QWidget*> tabOrder = {
        c.lengthEdit,       c.diameterEdit,      c.concreteBox,      c.concreteStrengthEdit, c.concreteModulusEdit,
        c.steelBox,         c.steelStrengthEdit, c.steelModulusEdit, c.momentEdit,           c.forceEdit,
        c.calculateButton,  c.aboutButton,       c.exitButton,       c.moreButton,
    };
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void setAllEnabled(const QList<QWidget*>& widgets, bool enabled)
{
    for (QWidget* w : widgets)
        w->setEnabled(enabled);
}

}  // namespace valdrin::ui
