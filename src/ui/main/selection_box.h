#pragma once
// An editable drop-down box that behaves like the classic Windows one: the user may
// pick an entry or type any text, and typed text never counts as an entry.

#include <QComboBox>

namespace valdrin::ui {

class SelectionBox : public QComboBox {
    Q_OBJECT
public:
    explicit SelectionBox(QWidget* parent = nullptr);

signals:
    // The user changed the box: picked an entry (mouse, keys or wheel) or edited its
    // text. Programmatic changes do not emit it.
    void changed();

private:
    void textTyped();
};

}  // namespace valdrin::ui
