// The program's start-up as valdrin runs it: what it sets up before the window shows,
// and that the window reaches its first paint without Qt Print Support, Qt Network or
// the window extras module, which come with the first "关  于" or report.

#include <dlfcn.h>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/startup.h"
#include "ui/common/message_box.h"
#include "ui/main/main_window.h"
#include "ui/report_menu/report_actions.h"

using valdrin::ui::MainWindow;

namespace {

// Whether the process has loaded the shared object of this name (as the dynamic
// linker knows it: a soname, or the path it was opened by).
bool loaded(const char* name)
{
    void* handle = ::dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

// valdrin loads its extras from here; this test runs from valdrin's folder.
const char* const kModule = VALDRIN_WINDOW_EXTRAS_MODULE;

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void setsUpTheApplicationAndBuildsTheWindowHidden();
    void loadsPrintingAndNetworkOnlyOnFirstUse();

private:
    std::unique_ptr<MainWindow> window_;
    QStringList boxes_;
};

void StartupTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    valdrin::ui::setMessagePresenter([this](const valdrin::ui::MessageRequest& r) { boxes_ << r.text; });
    QVERIFY(!loaded("libQt6PrintSupport.so.6"));
    QVERIFY(!loaded("libQt6Network.so.6"));
    window_ = valdrin::app::startApplication(*qApp);
    QSettings().clear();
}

void StartupTest::setsUpTheApplicationAndBuildsTheWindowHidden()
{
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Valdrin"));
    QCOMPARE(QApplication::organizationName(), QStringLiteral("Valdrin"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.valdrin.Valdrin"));
    // Every rendered size, pixel for pixel what its PNG decodes to.
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    QCOMPARE(sizes.size(), 7);
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        QImageReader png(QStringLiteral(VALDRIN_ICON_DIR "/valdrin-%1.png").arg(side), "png");
        const QImage expected = QPixmap::fromImage(png.read()).toImage();
        QVERIFY(!expected.isNull());
        QCOMPARE(QApplication::windowIcon().pixmap(QSize(side, side)).toImage(), expected);
    }
    QCOMPARE(window_->objectName(), QStringLiteral("Form1"));
    QVERIFY(!window_->isVisible());
}

void StartupTest::loadsPrintingAndNetworkOnlyOnFirstUse()
{
    window_->show();
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QVERIFY(!loaded("libQt6PrintSupport.so.6"));
    QVERIFY(!loaded("libQt6Network.so.6"));
    QVERIFY(!loaded(kModule));

    // "关  于" loads the module, and with it both libraries, and shows the About dialog.
    QString shown;
    QTimer::singleShot(0, this, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = modal->objectName();
            modal->close();
        }
    });
    QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    QCOMPARE(shown, QStringLiteral("AboutBox"));
    QVERIFY(loaded(kModule));
    QVERIFY(loaded("libQt6PrintSupport.so.6"));
    QVERIFY(loaded("libQt6Network.so.6"));

    // The report goes through the same module.
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.html"));
    valdrin::ui::ReportActions::setFilingAsker([](QWidget*, const valdrin::ui::Filing& f) { return f; });
    valdrin::ui::ReportActions::setPathChooser([&path](QWidget*, const QString&) { return path; });
    QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    valdrin::ui::ReportActions::setPathChooser({});
    valdrin::ui::ReportActions::setFilingAsker({});
    QCOMPARE(boxes_, QStringList{});
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(written.readAll()).contains(QStringLiteral("钢管混凝土单肢柱壁厚计算书")));
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
