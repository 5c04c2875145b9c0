#include "selection_box.h"

#include <QLineEdit>

namespace valdrin::ui {

SelectionBox::SelectionBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Typed text is never added to the list, not even on Enter.
    setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: the text stays exactly as typed.
    setCompleter(nullptr);
    // When editing finishes (Enter, focus leaving) QComboBox selects an entry whose text
    // equals the typed text. Here typed text leaves no entry selected, so that
    // connection is dropped.
    disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);

    connect(this, &QComboBox::activated, this, &SelectionBox::changed);
    connect(lineEdit(), &QLineEdit::textEdited, this, &SelectionBox::textTyped);
}

void SelectionBox::textTyped()
{
    // QComboBox keeps the old entry selected while its text is edited. Deselecting it
    // clears the text, so the typed text and the caret are put back afterwards.
    if (currentIndex() != -1) {
        QLineEdit* edit = lineEdit();
        const QString text = edit->text();
        const int caret = edit->cursorPosition();
        setCurrentIndex(-1);
        edit->setText(text);
        edit->setCursorPosition(caret);
    }
    emit changed();
}

}  // namespace valdrin::ui
