#pragma once
#include "MinuteTick.h"
#include <QtCore/qnamespace.h>

class QTimer;

// The clock's timer over QTimer.
class QtMinuteTick : public MinuteTick {
public:
    QtMinuteTick();
    ~QtMinuteTick() override;
    QtMinuteTick(const QtMinuteTick&) = delete;
    QtMinuteTick& operator=(const QtMinuteTick&) = delete;

    void start(int intervalMs, std::function<void()> onTick) override;
    void stop() override;
    bool running() const override;

    // The timer as it runs: its interval in ms and how exactly it keeps it.
    int interval() const;
    Qt::TimerType timerType() const;

private:
    QTimer* timer_;
    std::function<void()> onTick_;
};
