/*
 * Builds the settings once, on the first call, from UTF-8 build-time texts; later calls return the
 * same constant object.
 */
#include "mail_settings.h"

namespace valdrin::mail {

const MailSettings& mailSettings()
{
    static const MailSettings settings{
        QString::fromUtf8(VALDRIN_MAIL_HOST),         QString::fromUtf8(VALDRIN_MAIL_USER_ID),
        QString::fromUtf8(VALDRIN_MAIL_FROM_ADDRESS), QString::fromUtf8(VALDRIN_MAIL_FROM_NAME),
        QString::fromUtf8(VALDRIN_MAIL_TO_ADDRESS),
    };
    return settings;
}

}  // namespace valdrin::mail
