// Linked into a program, hands the window extras over before main, so that the program
// never looks for the module.

#include "linked_extras.h"

namespace {

const bool linked = [] {
    valdrin::ui::linkWindowExtras(valdrin::ui::linkedWindowExtras());
    return true;
}();

}  // namespace
