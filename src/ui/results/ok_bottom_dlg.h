#pragma once
// The results dialog form: fourteen text lines in two columns on a raised panel, and
// an OK button. It computes nothing; showResultsDialog fills it.

#include <QDialog>

#include "design/result_lines.h"

class QKeyEvent;

namespace valdrin::ui {

class TOKBottomDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOKBottomDlg(QWidget* owner);

    // Sets the fourteen lines, in their order, each label sized to its new text.
    void fill(const ResultLines& lines);

protected:
    // Esc does nothing: the dialog has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace valdrin::ui
