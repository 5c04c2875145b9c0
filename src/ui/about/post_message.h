#pragma once
// The message description of the mail component: who sends to whom, the header
// texts and the body lines.

#include <QString>
#include <QStringList>

namespace valdrin::ui {

struct TPostMessage {
    QString FromAddress;
    QString FromName;
    QStringList ToAddress;
    QStringList ToCarbonCopy;
    QStringList ToBlindCarbonCopy;
    QStringList Attachments;
    QString ReplyTo;
    QString Date;
    QString Subject;
    QString LocalProgram;
    QStringList Body;
};

}  // namespace valdrin::ui
