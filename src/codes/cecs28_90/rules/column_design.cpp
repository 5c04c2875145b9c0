#include "column_design.h"

namespace valdrin {

CalculationOutcome ColumnDesign::calculate(FieldPort& port, int concreteIndex, int steelIndex,
                                           TrialObserver* observer)
{
    if (!readInputs(state_, port, concreteIndex, steelIndex))
        return CalculationOutcome::StoppedOnText;
    // From here on the record is consistent at every exit, also when an arithmetic
    // failure ends the search midway.
    struct Publish {
        ColumnDesign& self;
        ~Publish() { self.results_ = self.state_; }
    } publish{*this};
    return designFromInputs(state_, port, observer);
}

std::optional<CheckOutcome> ColumnDesign::check(FieldPort& port, int concreteIndex, int steelIndex, std::int32_t t)
{
    if (!readInputs(state_, port, concreteIndex, steelIndex))
        return std::nullopt;
    struct Publish {
        ColumnDesign& self;
        ~Publish() { self.results_ = self.state_; }
    } publish{*this};
    return checkFromInputs(state_, port, t);
}

}  // namespace valdrin
