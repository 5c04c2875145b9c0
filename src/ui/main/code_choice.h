#pragma once
// The design code the main window calculates to: one of the registered codes, the
// default (CECS 28:90, the window's original form) first. It is chosen in the window's
// right-click menu, submenu "规范", or with its keys, and remembered between runs under
// the settings key "code" as the code's id.

#include <QObject>
#include <utility>
#include <vector>

#include "codes/rule_set.h"

class QAction;
class QMenu;
class QWidget;

namespace valdrin::ui {

// The code the last run chose; the default when none (or an unknown one) was remembered.
const codes::RuleSet& rememberedCode();
void rememberCode(const codes::RuleSet& code);

// The menu "规范" of the window's menu bar, also at the end of its right-click menu: one
// checkable entry per registered code, in the registry's order, the current one checked,
// each with a window shortcut (Ctrl+1, Ctrl+2, ...).
class CodeMenu : public QObject {
    Q_OBJECT
public:
    CodeMenu(QWidget* window, const codes::RuleSet& current);

    QMenu* menu() const { return menu_; }
    // Checks the entry of code (a code chosen otherwise than from this menu).
    void check(const codes::RuleSet& code);

signals:
    // The user picked a code.
    void chosen(const valdrin::codes::RuleSet* code);

private:
    QMenu* menu_;
    std::vector<std::pair<const codes::RuleSet*, QAction*>> entries_;
};

}  // namespace valdrin::ui
