#pragma once
// A static label of the About dialog. Like the labels of the original forms it owns
// the mouse over its area: moves over it are its own and never reach the panel
// beneath, and a press and release of the left button over it is a click.

#include <QLabel>

namespace valdrin::ui {

class DialogLabel : public QLabel {
    Q_OBJECT
public:
    explicit DialogLabel(QWidget* parent = nullptr);

signals:
    void mouseMoved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace valdrin::ui
