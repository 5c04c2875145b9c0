#pragma once
// What the main-window tests share: a shown, active TForm1, its controls by object
// name, captured message boxes, and typing and picking with real key events.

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
inline QString stopBox(const char* text) { return QStringLiteral("Valdrin|") + QLatin1String(text) + QStringLiteral("|S"); }

// A freshly built main window, shown and active, so that focus behaves as for a user.
class ShownForm {
public:
    ShownForm() : form_(std::make_unique<TForm1>())
    {
        form_->show();
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    TForm1& form() { return *form_; }

    template <class T = QWidget>
    T* find(const QString& name)
    {
        T* widget = form_->findChild<T*>(name);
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
    // with Enter, as a user picks an entry from the keyboard.
    void pick(const QString& boxName, int index)
    {
        QComboBox* combo = box(boxName);
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, Qt::Key_F4);
        QAbstractItemView* list = combo->view();
        QVERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
    }

    // Presses Enter on the focused control (the key goes where a user's key goes).
    void pressEnter() { QTest::keyClick(focused(), Qt::Key_Return); }

private:
    std::unique_ptr<TForm1> form_;
};

}  // namespace valdrin::ui::testing
