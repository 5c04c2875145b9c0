#pragma once
// The controls of the main window: six groups of fields, labels and boxes on raised
// panels, the thickness display and the four buttons. Building them is all this does;
// the window wires them up.

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace valdrin::ui {

class SelectionBox;

struct Form1Controls {
    QLineEdit* DEdit = nullptr;
    QLineEdit* LeEdit = nullptr;
    QLineEdit* NEdit = nullptr;
    QLineEdit* MEdit = nullptr;
    QLineEdit* fcEdit = nullptr;
    QLineEdit* EcEdit = nullptr;
    QLineEdit* faEdit = nullptr;
    QLineEdit* EaEdit = nullptr;
    SelectionBox* CCom = nullptr;
    SelectionBox* SteelCom = nullptr;
    QLabel* tStr = nullptr;
    QPushButton* Button1 = nullptr;  // 计  算
    QPushButton* Button2 = nullptr;  // 关  于
    QPushButton* Button3 = nullptr;  // 退  出
    QPushButton* Button4 = nullptr;  // 更多...
    // The custom-strength groups, enabled only while "其它" is the selected entry.
    QList<QWidget*> concreteCustom;
    QList<QWidget*> steelCustom;
};

// Creates every control as a child of form, with its object name, place, text, font,
// colour and initial enabled state, in the window's tab order. The boxes are filled
// but have no entry selected yet.
Form1Controls buildForm1Controls(QWidget* form);

}  // namespace valdrin::ui
