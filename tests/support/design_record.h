#pragma once
// The window's inputs for tests of the design core and the report, and the design record
// the results dialog would show after one click on "计  算" in a fresh window with these
// field texts and box selections.

#include <string>

#include "codes/cecs28_90/rules/column_design.h"

namespace valdrin::testing_support {

struct ColumnInputs {
    std::string d = "500", Le = "4.5", N = "5000", M = "1000", fc = "15.0", fa = "215.0";
    int concrete = 0, steel = 0;  // box indexes: C30 and 3号钢
};

// The text of one field.
inline std::string fieldTextOf(const ColumnInputs& in, InputField f)
{
    switch (f) {
    case InputField::Diameter: return in.d;
    case InputField::EffectiveLength: return in.Le;
    case InputField::AxialForce: return in.N;
    case InputField::Moment: return in.M;
    case InputField::ConcreteStrength: return in.fc;
    case InputField::SteelStrength: return in.fa;
    }
    return {};
}

inline DesignState designRecord(const ColumnInputs& in)
{
    struct Fields : FieldPort {
        const ColumnInputs& in;
        explicit Fields(const ColumnInputs& i) : in(i) {}
        std::string fieldText(InputField f) override { return fieldTextOf(in, f); }
        void rejectText(InputField, std::size_t) override {}
        void rejectValue(InputField, const char*) override {}
    } fields(in);
    ColumnDesign design;
    try {
        design.calculate(fields, in.concrete, in.steel);
    } catch (...) {
        // An arithmetic failure: the record shows what the calculation stored.
    }
    return design.resultsState();
}

}  // namespace valdrin::testing_support
