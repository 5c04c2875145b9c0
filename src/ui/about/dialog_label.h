#pragma once
// A static label of the About dialog. Like a label of a Windows form it owns
// the mouse over its area: moves over it are its own and never reach the panel
// beneath, and a press and release of the left button over it is a click.
//
// Its text is laid out the way the dialog was drawn with the Song face: every line
// takes exactly the font's pixel size in height. The CJK faces standing in for Song
// on Linux ask for half as much again, which would push the second line of the
// contact line out of its place.
//
// A label given a focus policy can also be reached from the keyboard: it then shows a
// focus mark, and Enter or Space is a click.

#include <QLabel>

class QTextLayout;

namespace valdrin::ui {

class DialogLabel : public QLabel {
    Q_OBJECT
public:
    explicit DialogLabel(QWidget* parent = nullptr);

    // Height of one line of text, and the lines the text takes at the label's width.
    int linePitch() const;
    int lineCount() const;

signals:
    void mouseMoved();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut(QTextLayout& layout) const;
    bool pressed_ = false;
};

}  // namespace valdrin::ui
