#pragma once
// A fixture that binds the search's seams to test doubles: a message pump that counts
// its calls and runs a chosen action, a difficulty the test sets, and a fixed clock.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Opponentu.h"
#include "PlainSearch.h"
#include "Random.h"

// Records every position the progress bar is set to.
struct TRecordedProgress final : TProgressReport {
    std::vector<int32_t> Values;
    void SetPosition(int32_t position) override { Values.push_back(position); }
};

class SearchTest : public ::testing::Test {
protected:
    static inline int32_t PumpCalls = 0;
    static inline std::function<void()> OnPump;  // runs inside every pump call
    static inline int32_t Difficulty = DefaultDifficulty;
    static inline int32_t DifficultyReads = 0;
    static inline std::vector<uint64_t> NodesAtRead;  // SearchNodeCount() at each read
    static inline int64_t Seconds = 1'000'000;

    void SetUp() override {
        PumpCalls = 0;
        OnPump = nullptr;
        Difficulty = DefaultDifficulty;
        DifficultyReads = 0;
        NodesAtRead.clear();
        Seconds = 1'000'000;
        BindMessagePump(&Pump);
        BindDifficulty(&ReadDifficulty);
        BindClock(&Clock);
        ResetSearchNodeCount();
        plain::Nodes = 0;
    }

    void TearDown() override {
        BindMessagePump(nullptr);
        BindDifficulty(nullptr);
        BindClock(nullptr);
        OnPump = nullptr;
    }

    // The pump sets the context's stop flag on its call number `call` (counting from 1).
    static void StopAtPumpCall(TSearchContext& context, int32_t call) {
        OnPump = [&context, call] {
            if (PumpCalls == call) context.StopRequested = true;
        };
    }

private:
    static void Pump() {
        ++PumpCalls;
        if (OnPump) OnPump();
    }
    static int32_t ReadDifficulty() {
        ++DifficultyReads;
        NodesAtRead.push_back(SearchNodeCount());
        return Difficulty;
    }
    static int64_t Clock() { return Seconds; }
};
