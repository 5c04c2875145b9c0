#pragma once
// What screen readers get beyond Qt's own accessibility of each widget:
//
// - DecorativeLabel: a label whose text another control's accessible name already
//   carries (a Greek letter drawn in front of its line, the caption in front of a
//   display). It is hidden from the accessibility tree, so that a screen reader's
//   review reads the text once.
// - LiveLabel: a label that screen readers speak when it shows a new result (the
//   thickness beside the focus), without the focus moving. With Qt 6.8 and later it
//   posts an announcement (AT-SPI object:announcement) of its accessible name. Older
//   Qt has no announcement event; the nearest it offers is the label as an accessible
//   notification named by what it shows, told to have appeared (AT-SPI
//   object:state-changed:showing), which screen readers speak at once.

#include <QAccessible>
#include <QLabel>
#include <functional>

class QAccessibleEvent;

namespace valdrin::ui {

class DecorativeLabel : public QLabel {
    Q_OBJECT
public:
    explicit DecorativeLabel(const QString& text, QWidget* parent = nullptr);
};

class LiveLabel : public QLabel {
    Q_OBJECT
public:
    explicit LiveLabel(const QString& text, QWidget* parent = nullptr);

    // Has screen readers speak the label's accessible name.
    void announce();
};

// The event announce() posts: Announcement where this Qt has it, else ObjectShow.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
inline constexpr QAccessible::Event kAnnouncementEvent = QAccessible::Announcement;
#else
inline constexpr QAccessible::Event kAnnouncementEvent = QAccessible::ObjectShow;
#endif

// Receives, besides the platform, every accessibility event the live labels post (tests:
// the offscreen platform has no accessibility bridge); an empty listener removes it.
using AccessibilityListener = std::function<void(QAccessibleEvent&)>;
void setAccessibilityListener(AccessibilityListener listener);

}  // namespace valdrin::ui
