#pragma once
// Reading a numeric field of the main window into the design state, without the
// window: the window side (warning box, focus, selection) is the FieldPort.

#include <cstddef>
#include <optional>
#include <string>

#include "design_state.h"

namespace valdrin {

// The six fields the calculation reads.
enum class InputField {
    Diameter,          // outer diameter d, mm
    EffectiveLength,   // effective length Le, m
    AxialForce,        // axial design force N, kN
    Moment,            // design bending moment M, kN·m
    ConcreteStrength,  // custom concrete strength fc, N/mm²
    SteelStrength,     // custom steel strength fa, N/mm²
};
// The object name of the field's control in the main window ("DEdit" …), which is
// also how the command line names the field in its reports.
const char* fieldName(InputField field);

class FieldPort {
public:
    virtual ~FieldPort() = default;
    // The field's whole current text (UTF-8).
    virtual std::string fieldText(InputField field) = 0;
    // The text is not a real number: show the "数据错误" warning and wait for it to be
    // closed, move the focus to the field (throwing the "Cannot focus ..." Failure when
    // the field is disabled or hidden), then select the character at the 1-based
    // position (an empty selection with the caret after the text at length + 1).
    virtual void rejectText(InputField field, std::size_t position) = 0;
    // The text is a real number that the rules cannot take (an axial force that is not
    // a compression): show the "数据错误" warning with this text and wait for it to be
    // closed, then move the focus to the field and select its whole text.
    virtual void rejectValue(InputField field, const char* warning) = 0;
};

// Reads a field's text as a real number. Returns nothing when valid was already false
// (the read is inert) or when the text is not a real number (reported through the port,
// then valid cleared). Callers store only a returned value, so a failed read leaves the
// field's previous value in the state. Overflow and focus failures propagate with
// valid still set.
std::optional<double> readReal(DesignState& state, InputField field, const std::string& text,
                               FieldPort& port);

}  // namespace valdrin
