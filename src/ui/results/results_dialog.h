#pragma once
// The results dialog "计算结果" behind "更多...": the fourteen lines of the last
// calculation in two columns on a raised panel, and an OK button. It computes
// nothing; the lines come from the design core, the report from the report builder.

#include <QDialog>

#include "codes/cecs28_90/rules/design_state.h"
#include "codes/cecs28_90/rules/result_lines.h"

class QKeyEvent;

namespace valdrin::ui {

class ResultsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ResultsDialog(QWidget* owner);

    // Sets the fourteen lines, in their order, each label sized to its new text.
    void fill(const ResultLines& lines);
    // Offers the record's report and its lines in the right-click menu and keys
    // ("复制", "导出计算书...", "打印预览...", "打印...").
    void offerReport(const DesignState& record);

protected:
    // Esc does nothing: the dialog has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;
};

// "更多...": creates the results dialog owned by owner, fills its fourteen lines from
// the state, shows it modally and destroys it on every exit path. When a line cannot
// be computed the Failure propagates and no dialog is shown.
void showResultsDialog(QWidget* owner, const DesignState& state);

}  // namespace valdrin::ui
