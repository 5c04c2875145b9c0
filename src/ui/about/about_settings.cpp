#include "about_settings.h"

namespace valdrin::ui {

const AboutSettings& aboutSettings()
{
    static const AboutSettings settings{
        QString::fromUtf8(VALDRIN_CONTACT_ADDRESS),
        QString::fromUtf8(VALDRIN_ABOUT_LINE1),
        QString::fromUtf8(VALDRIN_ABOUT_LINE2),
    };
    return settings;
}

}  // namespace valdrin::ui
