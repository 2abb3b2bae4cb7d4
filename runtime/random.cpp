/*
 * Keeps one process-wide generator, started from std::random_device through splitMix64, and the
 * clock that seeds it. Seed_random folds a float into the live state and Next_random reads from
 * it. Both go through processGenerator, so calls from anywhere share one sequence.
 */
#include "random.h"

#include <bit>
#include <chrono>
#include <ctime>
#include <random>

namespace {

std::uint64_t splitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

std::array<std::uint64_t, 4> entropyState()
{
    std::random_device device;
    // Two 32-bit draws form one 64-bit value, which splitMix64 spreads over the four state words.
    std::uint64_t x = (std::uint64_t { device() } << 32) | device();
    std::array<std::uint64_t, 4> state;
    for (auto& word : state)
        word = splitMix64(x);
    return state;
}

Generator& processGenerator()
{
    // Built on first use and shared by Seed_random and Next_random.
    static Generator generator;
    return generator;
}

} // namespace

Generator::Generator()
    : state(entropyState())
{
}

Generator::Generator(const std::array<std::uint64_t, 4>& initial)
    : state(initial)
{
    if (state == std::array<std::uint64_t, 4> {})
        state[0] = 1; // the all-zero state would only ever give 0
}

void Generator::seed(float value)
{
    // Mixing in a fresh draw makes the same seed give a different state each time, and it advances
    // the generator by one step.
    std::uint64_t x = std::bit_cast<std::uint32_t>(value) ^ nextBits();
    for (auto& word : state)
        word ^= splitMix64(x);
    // Mixing could land on all zeros, so the constructor's guard is repeated.
    if (state == std::array<std::uint64_t, 4> {})
        state[0] = 1;
}

double Generator::next()
{
    // Takes the top 53 bits times 2^-53: a result of 0 gives 0.0, and the largest, 2^53 - 1, gives
    // just under 1.
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

std::uint64_t Generator::nextBits()
{
    const std::uint64_t result = std::rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = std::rotl(state[3], 45);
    return result;
}

float Time_of_day()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local {};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    const double fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    // For example, 14:30:05.25 local time gives 52205.25 seconds.
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

void Seed_random(float seed)
{
    processGenerator().seed(seed);
}

double Next_random()
{
    return processGenerator().next();
}
