#pragma once
#include <functional>
// The clock's timer. Real: a QTimer firing every interval; tests use the fake
// and call fire() in place of waiting a real minute.
class MinuteTick {
public:
    virtual ~MinuteTick() = default;
    virtual void start(int intervalMs, std::function<void()> onTick) = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;
};

class FakeMinuteTick : public MinuteTick {
public:
    void start(int intervalMs, std::function<void()> onTick) override { interval = intervalMs; tick = std::move(onTick); }
    void stop() override { tick = nullptr; ++stops; }
    bool running() const override { return bool(tick); }
    void fire() { if (tick) tick(); }
    int interval = 0;
    int stops = 0;
    std::function<void()> tick;
};
