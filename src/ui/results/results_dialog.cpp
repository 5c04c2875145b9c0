#include "results_dialog.h"

#include <QPointer>
#include <QScopeGuard>

#include "design/result_lines.h"
#include "ok_bottom_dlg.h"
#include "ui/common/placement.h"

namespace valdrin::ui {

void showResultsDialog(QWidget* owner, const DesignState& state)
{
    // The dialog goes away on every way out: after it closes, and also when a line
    // cannot be computed, in which case it has never been shown. The guarded pointer
    // copes with an owner that took the dialog with it in the meantime.
    QPointer<TOKBottomDlg> dialog = new TOKBottomDlg(owner);
    const auto destroy = qScopeGuard([&dialog] { delete dialog.data(); });

    dialog->fill(resultLines(state));
    centreOnScreen(dialog);
    dialog->exec();
}

}  // namespace valdrin::ui
