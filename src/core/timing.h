#pragma once
// The hidden minute clock of a test paper. It exists exactly while Timingon
// is set: Starttimer creates it, Stoptimer destroys it. Every tick adds one
// minute to Spent; Remaining may fall below zero and nothing happens then.
#include "Screen.h"
#include <memory>

class MinuteTick;

class timing : public Screen {
    Q_OBJECT
public:
    static constexpr int interval = 59220;   // ms: the clock runs a little fast on purpose

    timing();
    ~timing() override;
    void Form_Load() override;
    void Timer1_Timer();
    // A new test: count again from 0 with Remaining = Target.
    void restart();
    void stopClock();
    bool running() const;
    const MinuteTick* tick() const { return Timer1.get(); }

private:
    std::shared_ptr<MinuteTick> Timer1;
};
