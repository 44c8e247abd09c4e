#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <deque>

namespace lw {

// On the first run, chooses the quality settings from the device's memory and processor speed.
class SetSysSettingsBasedOnSysMemScript : public Behaviour {
private:
    void start() override;
};

// Counts the frames of the benchmark run.
class benchmarkPerformanceScript : public Behaviour {
public:
    // Optional: counts the seconds down.
    Ref<Text> benchMarkValue;

    static inline int numberOfFramesProcessed = 0;
    LW_CLASS_WIDE(numberOfFramesProcessed);
    static inline bool gatheringStats = true;
    LW_CLASS_WIDE(gatheringStats);
    // Of the run that ended last, for the menu to show once, whether or not its count could be stored.
    static inline int framesOfLastRun = 0;
    LW_CLASS_WIDE(framesOfLastRun);
    static inline float secondsOfLastRun = 0;
    LW_CLASS_WIDE(secondsOfLastRun);
    static inline bool wasLastRunStored = true;
    LW_CLASS_WIDE(wasLastRunStored);
    static inline bool hasUnseenResult = false;
    LW_CLASS_WIDE(hasUnseenResult);

    static void saveBenchmarkValue();
    // The last run's count of frames; -1 before the first.
    [[nodiscard]] static int retrieveBenchmarkValue();

private:
    void start() override;
    void frame() override;

    float completionTime = 0;

    static inline float startTime = 0;
    LW_CLASS_WIDE(startTime);
};

// Shows the player, once, what the last benchmark run measured; hides its object otherwise. The scene sets the text.
class BenchmarkResultNotice : public Behaviour {
public:
    Ref<Text> text;

private:
    void start() override;
};

// Traces the mean length of the last hundred frames.
class PerformanceMonitor : public Behaviour {
private:
    void frame() override;

    std::deque<float> queueTimings;
};

// Caps the frame rate when its scene starts.
class TargetFrameRateScript : public Behaviour {
public:
    int targetFrRate = 30;

private:
    void start() override;
};

} // namespace lw
