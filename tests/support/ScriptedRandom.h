#pragma once
// A random source that hands out a queue of values, so that a test can force
// every draw. When the queue is empty it gives 0 and counts the overdraw.
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QList>
#include <memory>

class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> values = {}) : queue(std::move(values)) {}
    double uniform() override {
        ++draws;
        if (queue.isEmpty()) {
            ++overdraws;
            return 0.0;
        }
        return queue.takeFirst();
    }
    void seed(std::uint32_t) override {}

    // The value that makes a draw over n items land on item k (1-based).
    static double pick(int k, int n) { return (k - 0.5) / n; }

    QList<double> queue;
    int draws = 0;
    int overdraws = 0;
};

// Installs a scripted source as the program's random source and returns it.
inline std::shared_ptr<ScriptedRandom> installScriptedRandom(QList<double> values = {}) {
    auto r = std::make_shared<ScriptedRandom>(std::move(values));
    services().random = r;
    return r;
}
