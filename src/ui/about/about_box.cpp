#include "about_box.h"
// Placeholder until the dialog lands.
namespace valdrin::ui {
void showAboutBox(QWidget*) {}
}  // namespace valdrin::ui
