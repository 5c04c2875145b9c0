#include "trial_table.h"

namespace valdrin::cli {

TrialTable::TrialTable(OutputBuffer& out) : out_(out) { out_ << "t,fa,rc,phie,Aa,Ac,theta,N0,Nu\n"; }

void TrialTable::trialEvaluated(const DesignState& s)
{
    out_ << s.t;
    for (double x : {s.fa, s.rc, s.phie, s.Aa, s.Ac, s.theta, s.N0, s.Nu}) {
        out_ << ',';
        out_.real(x);
    }
    out_ << '\n';
    out_.rowDone();
    ++rows_;
}

}  // namespace valdrin::cli
