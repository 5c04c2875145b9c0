#pragma once
// The controls of the main window: six groups of fields, labels and boxes on raised
// panels, the thickness display and the four buttons. Building them is all this does;
// the window wires them up.
//
// Member                 Object name  Caption or label
// ---------------------  -----------  ------------------------------------------
// diameterEdit           DEdit        钢管外径d, mm
// lengthEdit             LeEdit       等效长度Le, m
// forceEdit              NEdit        轴向压力N, kN
// momentEdit             MEdit        弯  矩M, kN.m
// concreteBox            CCom         砼强度等级:
// concreteStrengthEdit   fcEdit       fc, N/mm2 (custom concrete, "其它")
// concreteModulusEdit    EcEdit       Ec, X10^4 N/mm2 (shown, never read)
// steelBox               SteelCom     钢材:
// steelStrengthEdit      faEdit       fa, N/mm2 (custom steel, "其它")
// steelModulusEdit       EaEdit       Ea, X10^5 N/mm2 (shown, never read)
// thicknessDisplay       tStr         钢管厚度:
// moreButton             Button4      更多...
// calculateButton        Button1      计  算
// aboutButton            Button2      关  于
// exitButton             Button3      退  出
//
// Screen readers hear each field as its quantity and unit ("钢管外径 d, mm"), each box
// by its label, and the display as its caption and thickness ("钢管厚度 44mm"), spoken
// as soon as it changes; the caption label in front of the display is hidden from them.
//
// The window itself is "Form1"; the panels and plain labels keep the object names
// Panel1..Panel9 and Label1..Label79 and have no members.

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace valdrin::ui {

class LiveLabel;
class SelectionBox;

// The window's original client area, the 1990 code's.
inline constexpr int kWindowWidth = 357;
inline constexpr int kWindowHeight = 262;

struct MainWindowControls {
    QLineEdit* diameterEdit = nullptr;
    QLineEdit* lengthEdit = nullptr;
    QLineEdit* forceEdit = nullptr;
    QLineEdit* momentEdit = nullptr;
    QLineEdit* concreteStrengthEdit = nullptr;
    QLineEdit* concreteModulusEdit = nullptr;
    QLineEdit* steelStrengthEdit = nullptr;
    QLineEdit* steelModulusEdit = nullptr;
    SelectionBox* concreteBox = nullptr;
    SelectionBox* steelBox = nullptr;
    LiveLabel* thicknessDisplay = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* aboutButton = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* moreButton = nullptr;
    // The custom-strength groups (fields and their labels), enabled only while "其它"
    // is the selected entry of their box.
    QList<QWidget*> concreteCustomGroup;
    QList<QWidget*> steelCustomGroup;
    // The caption and unit labels of the four fields.
    QList<QWidget*> diameterLabels;
    QList<QWidget*> lengthLabels;
    QList<QWidget*> forceLabels;
    QList<QWidget*> momentLabels;
    // The raised panels: geometry, loads, concrete, steel, and the thickness display's.
    QWidget* geometryPanel = nullptr;
    QWidget* loadsPanel = nullptr;
    QWidget* concretePanel = nullptr;
    QWidget* steelPanel = nullptr;
    QWidget* resultPanel = nullptr;
};

// The form's own top edges (below the window's head) of the material panels' row and of
// the thickness display's row, the rows a code's panel and the results follow.
inline constexpr int kMaterialsTop = 83;
inline constexpr int kResultTop = 185;

// The window's base font, 宋体 at 14 px.
void useFormFont(QWidget* window);

// Creates every control as a child of window, with its object name, place (the form's
// own, moved down by top), text, font, colour and initial enabled state, in the
// window's tab order. The boxes are filled but have no entry selected yet.
MainWindowControls buildMainWindowControls(QWidget* window, int top);

// The window's original tab order: LeEdit, DEdit, CCom, ... "退  出", "更多...".
void setOriginalTabOrder(const MainWindowControls& c);

// The accessible name of the thickness display showing shown under the code titled
// code: "钢管厚度 44mm（CECS 28:90）", or "钢管厚度" while it shows no thickness.
QString thicknessDisplayName(const QString& shown, const QString& code);

// Enables or disables every widget of a group.
void setAllEnabled(const QList<QWidget*>& widgets, bool enabled);

}  // namespace valdrin::ui
