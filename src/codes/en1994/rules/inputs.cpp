#include "inputs.h"

#include <cmath>

#include "failure/failure.h"

namespace valdrin::en1994 {

namespace {

Refusal refuse(std::string input, std::string condition)
{
    std::string reason = input + " " + condition;
    return {std::move(input), std::move(reason)};
}

bool finite(double x) { return std::isfinite(x); }

}  // namespace

std::optional<Refusal> refusalOf(const Inputs& in)
{
    if (!finite(in.d) || !(in.d > 0.0))
        return refuse("d", "must be a number greater than 0 mm");
    if (!finite(in.L) || !(in.L > 0.0))
        return refuse("L", "must be a number greater than 0 m");
    if (!finite(in.NEd) || !(in.NEd > 0.0))
        return refuse("NEd", "must be a compression greater than 0 kN");
    if (in.NGEd && (!finite(*in.NGEd) || *in.NGEd < 0.0 || *in.NGEd > in.NEd))
        return refuse("NG,Ed", "must be a number from 0 to NEd");
    if (!finite(in.MEd))
        return refuse("MEd", "must be a number");
    if (!finite(in.M1) || std::fabs(in.M1) > std::fabs(in.MEd))
        return refuse("M1", "must be a number no larger in size than MEd (the larger end moment)");
    if (in.Ecm && (!finite(*in.Ecm) || !(*in.Ecm > 0.0)))
        return refuse("Ecm", "must be a number greater than 0 N/mm²");
    if (!in.phiT)
        return refuse("φt", "(the creep coefficient) must be given");
    if (!finite(*in.phiT) || *in.phiT < 0.0)
        return refuse("φt", "must be a number of at least 0");
    return std::nullopt;
}

void requireAccepted(const Inputs& in)
{
    if (auto refusal = refusalOf(in))
        throw Failure(FailureKind::InternalError, "EN 1994-1-1 rules evaluated for refused inputs: " + refusal->reason);
}

double permanentForce(const Inputs& in) { return in.NGEd.value_or(in.NEd); }

double concreteModulus(const Inputs& in) { return in.Ecm.value_or(tabulatedEcm(in.concrete)); }

}  // namespace valdrin::en1994
