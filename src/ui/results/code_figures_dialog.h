#pragma once
// "更多..." for a code other than the 1990 one, or for a design with a catalogue's tubes:
// the figures of the last design under that code (the catalogue's section, the
// thickness, each figure with its unit, the governing check and its utilisation, and
// the conditions of use), one per line in a read-only text a screen
// reader can walk line by line, and a close button. Its right-click menu and keys copy
// the lines and export, preview and print the code's report of the design, as the
// 1990 results dialog does; Esc closes it.

#include <QString>

#include "codes/rule_set.h"

class QWidget;

namespace valdrin::ui {

// The lines the dialog shows.
QStringList codeFigureLines(const codes::CodeDesign& design);

// Shows the figures modally, titled "计算结果（<code title>）", owned by owner.
void showCodeFiguresDialog(QWidget* owner, const codes::RuleSet& code, const codes::CodeDesign& design);

}  // namespace valdrin::ui
