#pragma once

#include <array>
#include <cstdint>

// xoshiro256**: small, fast and well studied. Its first state comes from the
// system's entropy, so that two runs never start alike.
class Generator {
public:
    Generator();
    explicit Generator(const std::array<std::uint64_t, 4>& state);

    // Mixes the seed's bits into the current state instead of replacing it:
    // two deals seeded with the same time of day still differ.
    void seed(float value);

    // Uniform in [0, 1), with 53 random bits.
    double next();

private:
    std::uint64_t nextBits();

    std::array<std::uint64_t, 4> state;
};

// The runtime's timer and its one generator, shared by the whole program.

// Local seconds since midnight, with sub-second resolution.
float Time_of_day();
void Seed_random(float seed);
// Uniform in [0, 1).
double Next_random();
