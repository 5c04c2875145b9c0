/*
 * Runs one column calculation from plain texts instead of a window and turns the way it ended into
 * a report, a name, an exit status and a warning. runColumn resolves the two box texts to list
 * indexes, then hands the design a FieldPort that answers from the given inputs. When the design
 * rejects a text, the port keeps the field and position, and runColumn copies them once calculate
 * has returned. The state and the result lines are read from that same design object afterwards,
 * so the calculation has to come first.
 */
#include "column_run.h"

#include <exception>

#include "design/column_design.h"
#include "failure/failure.h"
#include "design/texts.h"
#include "exit_status.h"
#include "output_buffer.h"

namespace valdrin::cli {

namespace {

// The window's side of field reading: the field texts, and a rejected text noted
// instead of a warning box. Moving the focus fails on a disabled field just as in the
// window: fcEdit is enabled only while "其它" is the concrete selection, faEdit only
// while "其它" is the steel selection.
class WindowFields final : public FieldPort {
public:
    // Index 7 enables fc and index 3 enables fa. With concrete 2, for example, a rejected fc text
    // makes rejectText throw instead of return.
    WindowFields(const ColumnInputs& inputs, int concrete, int steel)
        : inputs_(inputs), fcEnabled_(concrete == 7), faEnabled_(steel == 3)
    {
    }

    std::string fieldText(InputField field) override { return inputs_[inputOf(field)]; }

    void rejectText(InputField field, std::size_t position) override
    {
        // Noted before the possible throw, but runColumn copies the note for StoppedOnText alone,
        // so a run that ends in an exception reports no field.
        rejectedField = fieldName(field);
        rejectedPosition = position;
        if ((field == InputField::ConcreteStrength && !fcEnabled_) || (field == InputField::SteelStrength && !faEnabled_))
            throw Failure(FailureKind::CannotFocus);
    }

    const char* rejectedField = nullptr;
    std::size_t rejectedPosition = 0;

private:
    static Input inputOf(InputField field)
    {
        switch (field) {
        case InputField::Diameter: return Input::d;
        case InputField::EffectiveLength: return Input::Le;
        case InputField::AxialForce: return Input::N;
        case InputField::Moment: return Input::M;
        case InputField::ConcreteStrength: return Input::fc;
        case InputField::SteelStrength: return Input::fa;
        }
        return Input::d;
    }

    // Held by reference: the inputs must outlive this object, which runColumn keeps for a single
    // call.
    const ColumnInputs& inputs_;
    bool fcEnabled_;
    bool faEnabled_;
};

// Stays on the display unless a Found run replaces it with a thickness.
const char* kInitialDisplay = "  mm";

}  // namespace

const char* outcomeName(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::Found: return "found";
    case RunOutcome::Insufficient: return "insufficient";
    case RunOutcome::Invalid: return "invalid";
    case RunOutcome::Error: return "error";
    }
    return "";
}

int exitStatus(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::Found: return kExitFound;
    case RunOutcome::Insufficient: return kExitInsufficient;
    case RunOutcome::Invalid: return kExitInvalid;
    case RunOutcome::Error: return kExitError;
    }
    return kExitError;
}

const char* warningText(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::Insufficient: return text::kInsufficientSection;
    case RunOutcome::Invalid: return text::kNotARealNumber;
    default: return "";
    }
}

void runColumn(const ColumnInputs& inputs, RunReport& report, TrialObserver* observer)
{
    const int concrete = concreteIndex(inputs[Input::concrete]);
    const int steel = steelIndex(inputs[Input::steel]);
    WindowFields fields(inputs, concrete, steel);
    ColumnDesign design;

    // These four are set on some paths only, so a report used for several runs would otherwise
    // keep an earlier position or error.
    report.display = kInitialDisplay;
    report.field = nullptr;
    report.position = 0;
    report.error.clear();
    try {
        switch (design.calculate(fields, concrete, steel, observer)) {
        case CalculationOutcome::Found:
            report.outcome = RunOutcome::Found;
            report.display = thicknessText(design.state().t);
            break;
        case CalculationOutcome::Insufficient:
            report.outcome = RunOutcome::Insufficient;
            break;
        case CalculationOutcome::StoppedOnText:
            report.outcome = RunOutcome::Invalid;
            report.field = fields.rejectedField;
            report.position = fields.rejectedPosition;
            break;
        }
    } catch (const WriteFailure&) {
        // Handlers are tried in order, so this one stands ahead of the general one. The rest of
        // the report is not filled in.
        throw;  // the trial table could not be written: the whole program stops
    } catch (const std::exception& e) {
        report.outcome = RunOutcome::Error;
        report.error = errorReportText(e.what());
    }
    // Taken after a caught exception too, so the report shows how far the calculation got.
    report.state = design.state();

    report.resultsError.clear();
    // A separate try, because a failure here leaves the outcome alone: a Found run can still end
    // with no result lines and a text in resultsError.
    try {
        report.results = resultLines(design.resultsState());
    } catch (const std::exception& e) {
        report.results.reset();
        report.resultsError = errorReportText(e.what());
    }
}

}  // namespace valdrin::cli
