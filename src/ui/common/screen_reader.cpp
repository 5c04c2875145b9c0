#include "screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace valdrin::ui {

namespace {

AccessibilityListener& listener()
{
    static AccessibilityListener instance;
    return instance;
}

// A decorative label: present, so the tree keeps its shape, but invisible and nameless.
class DecorationInterface : public QAccessibleWidget {
public:
    explicit DecorationInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

// A live label: a notification named by what it shows.
class NotificationInterface : public QAccessibleWidget {
public:
    explicit NotificationInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (className == QLatin1String(DecorativeLabel::staticMetaObject.className()))
        return new DecorationInterface(static_cast<QWidget*>(object));
    if (className == QLatin1String(LiveLabel::staticMetaObject.className()))
        return new NotificationInterface(static_cast<QWidget*>(object));
    return nullptr;
}

// Qt asks the factories for the most derived class first, so these classes get their
// own interfaces before the plain label's and widget's are considered.
void installInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    (void)installed;
}

}  // namespace

DecorativeLabel::DecorativeLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { installInterfaces(); }

LiveLabel::LiveLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { installInterfaces(); }

void LiveLabel::announce()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, accessibleName());
#else
    QAccessibleEvent event(this, kAnnouncementEvent);
#endif
    if (listener())
        listener()(event);
    QAccessible::updateAccessibility(&event);
}

void setAccessibilityListener(AccessibilityListener l) { listener() = std::move(l); }

}  // namespace valdrin::ui
