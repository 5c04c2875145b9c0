// Every text of the main window and the results dialog can be read whatever the
// desktop's theme: under a light and a dark system palette, each text's colour on
// screen stands at least 4.5:1 (WCAG 2 contrast ratio) against its own background,
// measured from the rendered pixels.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <cmath>
#include <map>

#include "fonts/fonts.h"
#include "support/design_record.h"
#include "ui/main/main_window_fixture.h"
#include "ui/common/message_box.h"
#include "ui/common/window_colours.h"
#include "ui/report_menu/filing_dialog.h"
#include "ui/results/results_dialog.h"

using namespace valdrin;
using namespace valdrin::ui;
using namespace valdrin::ui::testing;

namespace {

double luminance(QRgb rgb)
{
    auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn in rect: its background is the commonest colour there,
// its colour the one furthest from it (the glyphs' fully covered pixels).
double textContrast(const QImage& image, const QRect& rect)
{
    std::map<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, contrast(colour, background));
    return best;
}

// Where each text control of window draws its text, in window coordinates: a label
// whole, a field or box or button without its frame.
QList<std::pair<QString, QRect>> textPlaces(QWidget& window)
{
    QList<std::pair<QString, QRect>> places;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->width() == 0)
            continue;
        QString text;
        int inset = 0;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !qobject_cast<QComboBox*>(w->parent()))
            text = edit->text(), inset = 3;
        else if (auto* box = qobject_cast<QComboBox*>(w))
            text = box->currentText(), w = box->lineEdit() ? static_cast<QWidget*>(box->lineEdit()) : box, inset = 3;
        else if (auto* button = qobject_cast<QPushButton*>(w))
            text = button->text(), inset = 5;
        if (text.trimmed().isEmpty())
            continue;
        const QRect rect(w->mapTo(&window, QPoint(0, 0)), w->size());
        places.append({w->objectName() + QLatin1Char(' ') + text, rect.adjusted(inset, inset, -inset, -inset)});
    }
    return places;
}

void checkEveryText(QWidget& window, qsizetype atLeast = 11)
{
    const QPixmap shot = window.grab();
    const QImage image = shot.toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QList<std::pair<QString, QRect>> places = textPlaces(window);
    QVERIFY(places.size() >= atLeast);
    for (const auto& [what, rect] : places) {
        const QRect pixels(QPoint(int(rect.left() * ratio), int(rect.top() * ratio)),
                           QPoint(int((rect.right() + 1) * ratio) - 1, int((rect.bottom() + 1) * ratio) - 1));
        const double ratioFound = textContrast(image, pixels);
        QVERIFY2(ratioFound >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(what).arg(ratioFound, 0, 'f', 2)));
    }
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2A, 0x2A, 0x2A), text(0xEE, 0xEE, 0xEE);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
    p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

}  // namespace

class WindowContrastTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { valdrin::fonts::installFontSubstitutes(); }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void everyTextIsReadable_data()
    {
        QTest::addColumn<QPalette>("system");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << darkPalette();
    }

    // The main window after a calculation (the display showing "44mm"), the custom
    // groups disabled and then enabled, and the results dialog of that calculation.
    void everyTextIsReadable()
    {
        QFETCH(QPalette, system);
        QApplication::setPalette(system);
        CapturedBoxes boxes;
        MainWindowFixture shown;
        QVERIFY(shown.isReady());
        shown.calculate();
        QCOMPARE(shown.display(), QStringLiteral("44mm"));
        checkEveryText(shown.mainWindow());
        QVERIFY(shown.pick(QStringLiteral("CCom"), 7));
        QVERIFY(shown.pick(QStringLiteral("SteelCom"), 3));
        checkEveryText(shown.mainWindow());

        ResultsDialog results(&shown.mainWindow());
        results.fill(resultLines(shown.mainWindow().design().resultsState()));
        checkEveryText(results);
    }

    // Under a dark desktop theme, the program's palette for every window (as valdrin sets
    // it at start) makes Qt's own dialogs light and readable too: a message box, the
    // export's question and the file dialog.
    void qtDialogsUnderADarkTheme()
    {
        QApplication::setPalette(darkPalette());
        useWindowPaletteEverywhere();
        QWidget owner;
        bool checked = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QCOMPARE(box->palette().color(QPalette::Window), windowPalette().color(QPalette::Window));
                checkEveryText(*box, 2);
                checked = true;
                box->close();
            }
        });
        showMessage({QStringLiteral("数据错误"), QStringLiteral("该编辑域应为实数值!"), MessageIcon::Warning});
        QVERIFY(checked);

        FilingDialog filing(&owner, {QStringLiteral("滨江大厦"), QStringLiteral("KZ1")});
        filing.show();
        QVERIFY(QTest::qWaitForWindowExposed(&filing));
        QCOMPARE(filing.palette().color(QPalette::Window), windowPalette().color(QPalette::Window));
        checkEveryText(filing, 4);

        QFileDialog files(&owner, QStringLiteral("导出计算书"), QDir::tempPath());
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.show();
        QVERIFY(QTest::qWaitForWindowExposed(&files));
        QCOMPARE(files.palette().color(QPalette::Window), windowPalette().color(QPalette::Window));
        checkEveryText(files, 4);
    }
};

QTEST_MAIN(WindowContrastTest)
#include "window_contrast_test.moc"
