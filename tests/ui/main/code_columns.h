#pragma once
// A column for each registered code, as its inputs' texts (valdrin-cli's options): the
// window's tests design it under every code. A code added to the registry needs its
// column here; the tests fail for a code without one.

#include <map>
#include <string>

#include "codes/rule_set.h"

namespace valdrin::ui::testing {

// One column per registered code, typed into the window as into valdrin-cli's options.
inline const std::map<std::string, valdrin::codes::InputTexts, std::less<>>& columnPerCode()
{
    static const std::map<std::string, valdrin::codes::InputTexts, std::less<>> columns = {
        {"cecs28-90", {{"d", "600"}, {"le", "5"}, {"n", "6000"}, {"m", "800"}, {"concrete", "C40"}, {"steel", "16Mn"}}},
        {"gb50936-2014",
         {{"d", "500"}, {"l", "6"}, {"mu", "1.2"}, {"n", "5000"}, {"m", "1000"}, {"m1", "-300"}, {"sway", "1"},
          {"concrete", "C40"}, {"steel", "Q345"}}},
        {"en1994-1-1",
         {{"d", "406.4"}, {"l", "4"}, {"n", "3000"}, {"ng", "2000"}, {"m", "150"}, {"m1", "50"}, {"steel", "S460"},
          {"concrete", "C40/50"}, {"phi-t", "2.5"}}},
        {"aisc360-22",
         {{"d", "16"}, {"l", "20"}, {"n", "600"}, {"m", "120"}, {"fpc", "5"}, {"steel", "A1085"}, {"method", "asd"}}},
    };
    return columns;
}

}  // namespace valdrin::ui::testing
