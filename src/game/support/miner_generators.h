#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

// Announces a mine's trapped miners and then lets them out, one at a time, where its object stands.
class TrappedMinerGenerator : public Behaviour {
public:
    // Set in the scene: seconds between two miners.
    float timeFrequency = 1;
    bool isPausable = false;
    bool isPaused = false;

    int generationCap = 0;
    int countGenerated = 0;
    bool isActive = false;

    void activateAfterDelay(float activationDelay);

private:
    void start() override;
    void activate();
    void generate();
    void launchNext();
};

// One of the six mine entrances. Its collider, tagged "MineEntrance", is on a child.
class MineEntranceScript : public Behaviour {
public:
    // Set in the scene: the object with the entrance's TrappedMinerGenerator.
    Ref<SceneObject> minerGenerator;

    void activateGenerator(float activationDelay, int numberOfMiners);
};

// Where the engineer comes out, near the base.
class MinerOnMissionGenerator : public Behaviour {
public:
    // Does nothing while an engineer is out.
    void launchMiner();
};

} // namespace lw
