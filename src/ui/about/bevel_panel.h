#pragma once
// A panel drawn with a lowered outer bevel and a raised inner bevel, reporting
// mouse moves over its own surface (not over its labels).

#include <QWidget>

namespace valdrin::ui {

class BevelPanel : public QWidget {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget* parent = nullptr);

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace valdrin::ui
