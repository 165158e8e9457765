#include "QtMinuteTick.h"

#include <QTimer>

QtMinuteTick::QtMinuteTick() : timer_(new QTimer) {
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
