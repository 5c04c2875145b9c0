// Valdrin: sizes the steel tube of a concrete-filled circular steel tube column.

#include <QApplication>

#include "design/texts.h"
#include "ui/common/fonts.h"
#include "ui/main/main_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The application name only; a display name would be appended to every caption.
    QApplication::setApplicationName(QString::fromUtf8(valdrin::text::kApplicationTitle));
    valdrin::ui::installFontSubstitutes();

    valdrin::ui::MainWindow window;
    window.show();
    app.exec();
    return 0;
}
