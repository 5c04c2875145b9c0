#pragma once
// A wait bound for tests that never passes by itself: expire(wait) ends the running
// wait of that kind, or else the next one to begin, as if its time were up. The
// time-out text still names length().

#include <chrono>
#include <optional>

#include "mail/wait_bound.h"

namespace valdrin::test {

class ManualWaitBound final : public mail::WaitBound {
public:
    explicit ManualWaitBound(std::chrono::milliseconds length) : length_(length) {}

    std::chrono::milliseconds length() const override { return length_; }
    void start(mail::Wait wait) override
    {
        running_ = wait;
        if (due_ == wait)
            fire();
    }
    void stop() override { running_.reset(); }

    void expire(mail::Wait wait)
    {
        due_ = wait;
        if (running_ == wait)
            fire();
    }
    // How many waits it has ended.
    int expiries() const { return expiries_; }

private:
    void fire()
    {
        due_.reset();
        ++expiries_;
        emit expired();
    }

    std::chrono::milliseconds length_;
    std::optional<mail::Wait> running_;
    std::optional<mail::Wait> due_;
    int expiries_ = 0;
};

}  // namespace valdrin::test
