#pragma once
// What the About dialog shows about the product, fixed when the program is built
// (CMake cache variables VALDRIN_CONTACT_ADDRESS and VALDRIN_ABOUT_*). Nothing is
// read at run time.

#include <QString>

namespace valdrin::ui {

struct AboutSettings {
    QString contactAddress;  // shown at the end of the contact line
    QString productLine1;    // first product-information line
    QString productLine2;    // second product-information line
};

const AboutSettings& aboutSettings();

}  // namespace valdrin::ui
