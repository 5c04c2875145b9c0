// The window extras as the module valdrin loads on first use (window_extras.h). Only
// the entry point is exported.

#include "linked_extras.h"

extern "C" __attribute__((visibility("default"))) const valdrin::ui::WindowExtras* valdrin_window_extras()
{
    return &valdrin::ui::linkedWindowExtras();
}
