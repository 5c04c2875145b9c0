#include "window_run.h"

#include <exception>

#include "codes/cecs28_90/rules/column_design.h"
#include "codes/cecs28_90/rules/selection_lists.h"
#include "codes/cecs28_90/rules/texts.h"
#include "codes/cecs28_90/rules/trial_conditions.h"
#include "codes/cecs28_90/rules/trial_figures.h"
#include "failure/failure.h"
#include "kernel/fixed_point.h"
#include "text/outside_text.h"

namespace valdrin {

namespace {

// The window's side of field reading: the field texts, and a rejected text noted
// instead of a warning box. Moving the focus fails on a disabled field just as in the
// window: fcEdit is enabled only while "其它" is the concrete selection, faEdit only
// while "其它" is the steel selection.
class WindowFields final : public FieldPort {
public:
    WindowFields(const WindowTexts& texts, int concrete, int steel)
        : texts_(texts), fcEnabled_(concrete == concreteList().customIndex), faEnabled_(steel == steelList().customIndex)
    {
    }

    std::string fieldText(InputField field) override { return textOf(field); }

    void rejectText(InputField field, std::size_t position) override
    {
        rejectedField = fieldName(field);
        rejectedPosition = position;
        rejectedText = textOf(field);
        if ((field == InputField::ConcreteStrength && !fcEnabled_) || (field == InputField::SteelStrength && !faEnabled_))
            throw Failure(FailureKind::CannotFocus);
    }

    void rejectValue(InputField field, const char* warning) override
    {
        rejectedField = fieldName(field);
        rejectedPosition = 0;
        rejectedWarning = warning;
        rejectedText = textOf(field);
    }

    const char* rejectedField = nullptr;
    std::size_t rejectedPosition = 0;  // 0: the whole value is refused (rejectedWarning says why)
    const char* rejectedWarning = nullptr;
    std::string rejectedText;

private:
    const std::string& textOf(InputField field) const
    {
        switch (field) {
        case InputField::Diameter: return texts_.d;
        case InputField::EffectiveLength: return texts_.Le;
        case InputField::AxialForce: return texts_.N;
        case InputField::Moment: return texts_.M;
        case InputField::ConcreteStrength: return texts_.fc;
        case InputField::SteelStrength: return texts_.fa;
        }
        return texts_.d;
    }

    const WindowTexts& texts_;
    bool fcEnabled_;
    bool faEnabled_;
};

const char* kInitialDisplay = "  mm";

}  // namespace

const char* outcomeName(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::Found: return "found";
    case RunOutcome::Insufficient: return "insufficient";
    case RunOutcome::Invalid: return "invalid";
    case RunOutcome::Error: return "error";
    case RunOutcome::Enough: return "ok";
    case RunOutcome::NotEnough: return "not enough";
    case RunOutcome::BeyondRadius: return "beyond radius";
    case RunOutcome::Refused: return "refused";
    }
    return "";
}

const char* warningText(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::Insufficient: return text::kInsufficientSection;
    case RunOutcome::Invalid: return text::kNotARealNumber;
    default: return "";
    }
}

std::string_view warningOf(const RunReport& report)
{
    if (report.outcome == RunOutcome::Invalid && !report.message.empty())
        return report.message;
    return warningText(report.outcome);
}

std::string invalidReason(const RunReport& report)
{
    const std::string field = std::string(report.field ? report.field : "") + " " + text::quotedValue(report.rejectedText);
    if (report.position == 0)
        return field + ": " + std::string(warningOf(report));
    return field + " is not a real number (position " + std::to_string(report.position) + ")";
}

std::string conditionsSummary(const RunReport& report)
{
    return report.conditions ? conditionsSummary(*report.conditions) : std::string();
}

std::string conditionsSummary(const Conditions& conditions)
{
    if (conditions.empty())
        return {};
    std::string failing;
    for (const Condition& c : conditions)
        if (!c.holds)
            failing += (failing.empty() ? "" : ", ") + c.quantity;
    return failing.empty() ? "ok" : "fails: " + failing;
}

namespace {

void refuse(RunReport& report, std::string message)
{
    report.outcome = RunOutcome::Refused;
    report.message = std::move(message);
    report.state = DesignState{};
    report.results.reset();
    report.resultsError.clear();
}

RunOutcome checkOutcome(CheckOutcome outcome)
{
    switch (outcome) {
    case CheckOutcome::Enough: return RunOutcome::Enough;
    case CheckOutcome::NotEnough: return RunOutcome::NotEnough;
    case CheckOutcome::BeyondRadius: return RunOutcome::BeyondRadius;
    }
    return RunOutcome::BeyondRadius;
}

}  // namespace

std::string unlistedNames(const WindowTexts& texts)
{
    std::string message;
    auto check = [&](const SelectionList& list, const std::string& text) {
        if (list.indexOf(text) < 0)
            message += (message.empty() ? "" : "; ") + list.notInListMessage(text);
    };
    check(concreteList(), texts.concrete);
    check(steelList(), texts.steel);
    return message;
}

RunReport refusedRun(std::string message)
{
    RunReport report;
    report.display = kInitialDisplay;
    refuse(report, std::move(message));
    return report;
}

void runColumn(const WindowTexts& texts, std::optional<std::int32_t> checkT, RunReport& report,
               TrialObserver* observer)
{
    const int concrete = concreteList().indexOf(texts.concrete);
    const int steel = steelList().indexOf(texts.steel);
    report.display = kInitialDisplay;
    report.field = nullptr;
    report.position = 0;
    report.error.clear();
    report.ratio.clear();
    report.rejectedText.clear();
    report.conditions.reset();
    report.message.clear();
    report.notes.clear();

    report.checkedT = checkT.value_or(0);
    if (std::string unlisted = unlistedNames(texts); !unlisted.empty()) {
        refuse(report, std::move(unlisted));
        return;
    }

    WindowFields fields(texts, concrete, steel);
    ColumnDesign design;
    auto stoppedOnText = [&] {
        report.outcome = RunOutcome::Invalid;
        report.field = fields.rejectedField;
        report.position = fields.rejectedPosition;
        report.rejectedText = fields.rejectedText;
        if (fields.rejectedWarning)
            report.message = fields.rejectedWarning;
    };
    try {
        if (checkT) {
            const std::optional<CheckOutcome> outcome = design.check(fields, concrete, steel, *checkT);
            if (!outcome) {
                stoppedOnText();
            } else {
                report.outcome = checkOutcome(*outcome);
                const DesignState& s = design.state();
                if (*outcome == CheckOutcome::BeyondRadius)
                    report.message = "t = " + std::to_string(*checkT) + " mm is not below the outer radius (rc=" +
                                     formatFixed(s.rc, 1) + "mm)";
                else if (const std::optional<long double> ratio = utilisationOf(s))
                    report.ratio = formatFixed(*ratio, 4);
            }
        } else {
            switch (design.calculate(fields, concrete, steel, observer)) {
            case CalculationOutcome::Found:
                report.outcome = RunOutcome::Found;
                report.display = thicknessText(design.state().t);
                break;
            case CalculationOutcome::Insufficient:
                report.outcome = RunOutcome::Insufficient;
                break;
            case CalculationOutcome::StoppedOnText:
                stoppedOnText();
                break;
            }
        }
    } catch (const std::exception& e) {
        const auto* failure = dynamic_cast<const Failure*>(&e);
        if (failure && failure->kind() == FailureKind::OutputNotWritten)
            throw;  // the trial table could not be written: the whole program stops
        report.outcome = RunOutcome::Error;
        report.error = errorReportText(e.what());
    }
    report.state = design.state();
    if (report.outcome != RunOutcome::Invalid && report.state.M < 0.0)
        report.notes.push_back("M = " + formatFixed(report.state.M, 1) +
                               " kN·m is taken by its magnitude: e0 = 1000 × |M| / N");

    if (report.outcome == RunOutcome::Found || report.outcome == RunOutcome::Enough ||
        report.outcome == RunOutcome::NotEnough)
        report.conditions = trialConditions(design.state());

    report.resultsError.clear();
    try {
        report.results = resultLines(design.resultsState());
    } catch (const std::exception& e) {
        report.results.reset();
        report.resultsError = errorReportText(e.what());
    }
}

}  // namespace valdrin
