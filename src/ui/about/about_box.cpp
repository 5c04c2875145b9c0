#include "about_box.h"

#include <QPointer>
#include <QScopeGuard>

#include "about_dialog.h"
#include "ui/common/placement.h"

namespace valdrin::ui {

void showAboutBox(QWidget* owner)
{
    // A new dialog for every call, gone on every way out. The guarded pointer copes
    // with an owner that took the dialog with it in the meantime.
    QPointer<TAboutBox> dialog = new TAboutBox(owner);
    const auto destroy = qScopeGuard([&dialog] { delete dialog.data(); });

    centreOnScreen(dialog);
    dialog->exec();
}

}  // namespace valdrin::ui
