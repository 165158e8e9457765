#include "QtMinuteTick.h"

#include <QTimer>

QtMinuteTick::QtMinuteTick() : timer_(new QTimer) {
    // A coarse timer rounds an interval of a minute to whole seconds, and the
    // clock of a long paper would run fast by many seconds.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, [this] {
        // A copy: the handler may stop the clock or destroy its owner.
        auto tick = onTick_;
        if (tick) tick();
    });
}

QtMinuteTick::~QtMinuteTick() {
    timer_->stop();
    timer_->disconnect();
    timer_->deleteLater();   // the tick may be running inside its timeout
}

void QtMinuteTick::start(int intervalMs, std::function<void()> onTick) {
    onTick_ = std::move(onTick);
    timer_->start(intervalMs);
}

void QtMinuteTick::stop() {
    timer_->stop();
    onTick_ = nullptr;
}

bool QtMinuteTick::running() const { return timer_->isActive(); }

int QtMinuteTick::interval() const { return timer_->interval(); }

Qt::TimerType QtMinuteTick::timerType() const { return timer_->timerType(); }
