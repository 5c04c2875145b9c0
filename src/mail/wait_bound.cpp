#include "wait_bound.h"

namespace valdrin::mail {

TimedWaitBound::TimedWaitBound(std::chrono::milliseconds length, QObject* parent)
    : WaitBound(parent), length_(length)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &WaitBound::expired);
}

void TimedWaitBound::start(Wait) { timer_.start(length_); }

void TimedWaitBound::stop() { timer_.stop(); }

}  // namespace valdrin::mail
