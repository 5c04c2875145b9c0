#pragma once
#include <QWidget>
#include "design/design_state.h"

namespace valdrin::ui {

// "更多...": creates the results dialog owned by owner, fills its fourteen lines from
// the state, shows it modally and destroys it on every exit path. When a line cannot
// be computed the Failure propagates and no dialog is shown.
void showResultsDialog(QWidget* owner, const DesignState& state);

}  // namespace valdrin::ui
