#pragma once

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace lw {

// A test on a fresh engine. It fails if it logs an error that it has not announced with expectErrors.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Engine::reset(1); }
    ~EngineTest() override {
        Engine::reset(1);
        EXPECT_EQ(Log::errorCount(), expectedErrorCount) << "errors logged";
    }

    void expectErrors(int count) { expectedErrorCount += count; }

    // Each frame holds exactly one physics step.
    static void runFrames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::runFrame(0.02);
    }
    static void runSeconds(float seconds) { runFrames(roundToInt(seconds / 0.02f)); }

private:
    int expectedErrorCount = Log::errorCount();
};

inline testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}

} // namespace lw
