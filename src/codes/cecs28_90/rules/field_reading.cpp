#include "field_reading.h"

#include "kernel/extended.h"
#include "kernel/number_text.h"

namespace valdrin {

const char* fieldName(InputField field)
{
    switch (field) {
    case InputField::Diameter: return "DEdit";
    case InputField::EffectiveLength: return "LeEdit";
    case InputField::AxialForce: return "NEdit";
    case InputField::Moment: return "MEdit";
    case InputField::ConcreteStrength: return "fcEdit";
    case InputField::SteelStrength: return "faEdit";
    }
    return "";
}

std::optional<double> readReal(DesignState& state, InputField field, const std::string& text,
                               FieldPort& port)
{
    if (!state.valid)
        return std::nullopt;
    const ParsedReal parsed = parseReal(text);
    if (parsed.errorPosition != 0) {
        port.rejectText(field, parsed.errorPosition);
        state.valid = false;
        return std::nullopt;
    }
    return toDouble(parsed.value);
}

}  // namespace valdrin
