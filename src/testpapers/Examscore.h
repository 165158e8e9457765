#pragma once
// The scoring of a test paper: created once per "See final score", it marks
// the paper (section results, percentage, whether every section was done),
// stops the clock, keeps the time taken, picks the band and plays its tune.
// It has no window; it lives until the test is left.
#include <memory>

class Examscore {
public:
    // A fresh scoring of the current test state (one still present goes first).
    static Examscore* create();
    static Examscore* existing();
    static void destroy();

    void Doscores();
    void Switchofftime();
    void Docomment();

private:
    Examscore() = default;
    void load();
};
