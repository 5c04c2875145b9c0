#pragma once
// The program's message boxes: application-modal, a caption, a text, an icon and one
// OK button. Every box goes through showMessage, so tests can capture them instead of
// waiting for a click.

#include <QString>
#include <functional>

namespace valdrin::ui {

enum class MessageIcon { Warning, Stop };

struct MessageRequest {
    QString caption;
    QString text;
    MessageIcon icon;
};

// Shows the box and returns when it has been closed.
void showMessage(const MessageRequest& request);

// Replaces the real box (tests); an empty presenter restores it.
using MessagePresenter = std::function<void(const MessageRequest&)>;
void setMessagePresenter(MessagePresenter presenter);

}  // namespace valdrin::ui
