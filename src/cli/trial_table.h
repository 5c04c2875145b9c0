#pragma once
// The capacity curve: every trial the search evaluates, as CSV
//   t,fa,rc,phie,Aa,Ac,theta,N0,Nu
// with the reals in C's "%.17g" form.

#include "codes/cecs28_90/rules/calculation.h"
#include "output_buffer.h"

namespace valdrin::cli {

class TrialTable final : public TrialObserver {
public:
    explicit TrialTable(OutputBuffer& out);  // writes the header
    void trialEvaluated(const DesignState& s) override;
    long rows() const { return rows_; }

private:
    OutputBuffer& out_;
    long rows_ = 0;
};

}  // namespace valdrin::cli
