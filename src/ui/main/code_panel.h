#pragma once
// The inputs a design code needs beyond the window's own fields, on a raised panel the
// window shows above its thickness display and buttons while that code is chosen. The
// panel is built from the code's input list: a field for each number with its symbol
// before it and its unit after it, a check box for each switch, an editable selection
// box for each choice (an entry picked or any text typed, which the code reads: a
// name, an alias, or a text it refuses), its meaning as the tooltip, and its symbol,
// meaning and unit as the name a screen reader speaks. The window's own fields DEdit,
// NEdit and MEdit serve a code's d, n and m when the code takes them in the fields'
// units (mm, kN, kN·m); otherwise they are the panel's too.
//
// Object names follow the input key: "l" LEdit, "mu" MuEdit, "m1" M1Edit, "phi-t"
// PhiTEdit, "sway" SwayCheck, "steel" SteelBox; the panel is CodePanel.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codes/rule_set.h"

class QFrame;
class QLabel;
class QWidget;

namespace valdrin::ui {

// Whether the window's own field serves this input: d in mm, n in kN, m in kN·m.
bool readFromWindowField(const codes::InputSpec& input);

struct CodePanel {
    const codes::RuleSet* rules = nullptr;
    QFrame* panel = nullptr;
    std::vector<std::pair<std::string, QWidget*>> controls;  // by input key, in the code's order

    // The panel's texts by input key (a switch: "1" or "0").
    codes::InputTexts texts() const;
    // The panel's control for an input key; nothing for a key it does not hold.
    QWidget* control(std::string_view key) const;
    // The control the focus goes to when the code is chosen.
    QWidget* first() const;
};

// Builds the panel of a code, hidden, as a child of window with its top edge at top and
// the window's width less its margins, chained into the tab order after last.
CodePanel buildCodePanel(QWidget* window, const codes::RuleSet& rules, int top, QWidget* last);

}  // namespace valdrin::ui
