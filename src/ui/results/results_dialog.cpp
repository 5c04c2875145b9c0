#include "results_dialog.h"
// Placeholder until the dialog lands.
namespace valdrin::ui {
void showResultsDialog(QWidget*, const DesignState&) {}
}  // namespace valdrin::ui
