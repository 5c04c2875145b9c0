#pragma once
// The application icon at every size it was rendered in; windows show it in their
// title bar and task-bar button.

#include <QIcon>

namespace valdrin::app {

QIcon applicationIcon();

}  // namespace valdrin::app
