#pragma once
// The window extras themselves (window_extras.h), for the module and for programs that
// link them in.

#include "window_extras.h"

namespace valdrin::ui {

const WindowExtras& linkedWindowExtras();

}  // namespace valdrin::ui
