// The yardstick: an empty Qt dialog of the main window's size, shown, then ended
// after its first paint.

#include <QApplication>
#include <QDialog>

#include "first_paint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setFixedSize(357, 262);
    new QuitOnFirstPaint(&dialog);
    dialog.show();
    return app.exec();
}
