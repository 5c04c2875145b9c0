#pragma once
// What every test through the real main window shares: a shown, active MainWindow,
// its controls by object name, captured message boxes, and typing, picking and
// clicking with real key and mouse events.
//
//     MainWindowFixture shown;
//     QVERIFY(shown.isReady());

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ui/common/message_box.h"
#include "ui/main/main_window.h"

namespace valdrin::ui::testing {

// Every box the program shows, as "caption|text|W" (warning) or "caption|text|S" (stop).
class CapturedBoxes {
public:
    CapturedBoxes()
    {
        setMessagePresenter([this](const MessageRequest& r) {
            boxes_ << r.caption + QLatin1Char('|') + r.text + QLatin1Char('|') +
                          (r.icon == MessageIcon::Warning ? QLatin1Char('W') : QLatin1Char('S'));
        });
    }
    ~CapturedBoxes() { setMessagePresenter({}); }
    CapturedBoxes(const CapturedBoxes&) = delete;
    CapturedBoxes& operator=(const CapturedBoxes&) = delete;

    const QStringList& boxes() const { return boxes_; }
    void clear() { boxes_.clear(); }

private:
    QStringList boxes_;
};

inline QString warningBox() { return QStringLiteral("数据错误|该编辑域应为实数值!|W"); }
inline QString insufficientBox() { return QStringLiteral("截面不够|请加大截面尺寸或提高材料强度!|W"); }
inline QString stopBox(const char* text) { return QStringLiteral("Valdrin|") + QString::fromUtf8(text) + QStringLiteral("|S"); }

// A freshly built main window, shown and made active, so that focus behaves as for a
// user. isReady() says whether that worked; check it first.
class MainWindowFixture {
public:
    MainWindowFixture() : window_(std::make_unique<MainWindow>())
    {
        window_->show();
        QApplication::setActiveWindow(window_.get());
        ready_ = QTest::qWaitForWindowActive(window_.get());
    }

    bool isReady() const { return ready_; }
    MainWindow& mainWindow() { return *window_; }

    // A control by its object name; a name the window lacks ends the test program,
    // since every later step would look at the wrong thing.
    template <class T = QWidget>
    T* find(const QString& name)
    {
        T* widget = window_->findChild<T*>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QLineEdit* edit(const QString& name) { return find<QLineEdit>(name); }
    QComboBox* box(const QString& name) { return find<QComboBox>(name); }
    QPushButton* button(const QString& name) { return find<QPushButton>(name); }
    QString display() { return find<QLabel>(QStringLiteral("tStr"))->text(); }
    QWidget* focused() { return QApplication::focusWidget(); }

    // Clicks into a field, selects its whole text and types over it.
    void typeInto(const QString& name, const QString& text)
    {
        QWidget* target = find<QWidget>(name);
        QLineEdit* line = qobject_cast<QLineEdit*>(target);
        if (auto* combo = qobject_cast<QComboBox*>(target))
            line = combo->lineEdit();
        QTest::mouseClick(line, Qt::LeftButton);
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Backspace);
        QTest::keyClicks(target, text);
    }

    // Opens the box's list with F4, walks to the entry with the arrow keys and takes it
    // with Enter, as a user picks an entry from the keyboard. False when the list did
    // not open or did not close on Enter.
    [[nodiscard]] bool pick(const QString& boxName, int index)
    {
        QComboBox* combo = box(boxName);
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, Qt::Key_F4);
        QAbstractItemView* list = combo->view();
        if (!list->isVisible())
            return false;
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        return !list->isVisible();
    }

    // Presses Enter on the focused control (the key goes where a user's key goes).
    void pressEnter() { QTest::keyClick(focused(), Qt::Key_Return); }

    void click(const QString& buttonName) { QTest::mouseClick(button(buttonName), Qt::LeftButton); }
    // "计  算"
    void calculate() { click(QStringLiteral("Button1")); }

private:
    std::unique_ptr<MainWindow> window_;
    bool ready_ = false;
};

}  // namespace valdrin::ui::testing
