#pragma once

#include "deck/dealing.h"

#include <string>
#include <vector>

// A ReadingWindow without a window: records each operation into a call log
// and answers Reversal_checked with a set value.
class RecordingWindow final : public ReadingWindow {
public:
    explicit RecordingWindow(std::vector<std::string>& log)
        : log(log)
    {
    }

    void Show_back(Integer Index) override { log.push_back("Show_back(" + std::to_string(Index) + ")"); }
    void Clear_texts() override { log.push_back("Clear_texts"); }
    Truth Reversal_checked() override
    {
        log.push_back("Reversal_checked");
        return reversal;
    }

    Truth reversal = True;

private:
    std::vector<std::string>& log;
};
