#pragma once
#include <cstdint>
#include <random>
// Pseudo-random source, seeded once per run (tests seed it with a fixed value).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;            // a number in [0, 1)
    virtual void seed(std::uint32_t s) = 0;
};

class MersenneRandom : public RandomSource {
public:
    explicit MersenneRandom(std::uint32_t s) : gen(s) {}
    double uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen); }
    void seed(std::uint32_t s) override { gen.seed(s); }
private:
    std::mt19937 gen;
};
