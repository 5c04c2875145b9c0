#pragma once
// The design code the main window calculates to: one of the registered codes, the
// default (CECS 28:90, the window's original form) first. It is chosen in the window's
// right-click menu, submenu "规范", or with its keys, and remembered between runs under
// the settings key "code" as the code's id.

#include <QObject>

#include "codes/rule_set.h"

class QWidget;

namespace valdrin::ui {

// The code the last run chose; the default when none (or an unknown one) was remembered.
const codes::RuleSet& rememberedCode();
void rememberCode(const codes::RuleSet& code);

// The submenu "规范" at the end of the window's right-click menu: one checkable entry
// per registered code, in the registry's order, the current one checked, each with a
// window shortcut (Ctrl+1, Ctrl+2, ...).
class CodeMenu : public QObject {
    Q_OBJECT
public:
    CodeMenu(QWidget* window, const codes::RuleSet& current);

signals:
    // The user picked a code.
    void chosen(const valdrin::codes::RuleSet* code);
};

}  // namespace valdrin::ui
