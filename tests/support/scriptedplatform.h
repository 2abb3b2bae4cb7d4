#pragma once

#include "deck/dealing.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// A DealPlatform that answers from a script and records every call in order,
// into a shared call log when given one.
class ScriptedPlatform final : public DealPlatform {
public:
    explicit ScriptedPlatform(std::vector<double> values = {}, std::vector<std::string>* log = nullptr)
        : values(std::move(values))
        , log(log ? log : &ownLog)
    {
    }

    // Later draws repeat the last scripted value, so a long run never fails for want of one.
    void script(std::vector<double> next)
    {
        values = std::move(next);
        drawn = 0;
    }

    float Time_of_day() override
    {
        log->push_back("Time_of_day");
        return timeOfDay;
    }
    void Seed_random(float seed) override
    {
        log->push_back("Seed_random");
        seeds.push_back(seed);
    }
    double Next_random() override
    {
        log->push_back("Next_random");
        const double value = values.empty() ? 0.0 : values[std::min(drawn, values.size() - 1)];
        ++drawn;
        return value;
    }

    float timeOfDay = 43210.5f;
    std::vector<float> seeds;
    std::size_t drawn = 0;

private:
    std::vector<double> values;
    std::vector<std::string> ownLog;
    std::vector<std::string>* log;
};
