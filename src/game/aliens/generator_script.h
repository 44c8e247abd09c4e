#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class AlienNestScript;

// Sends a pooled alien or nest guard out at a fixed period during combat. It sits on a direct child of its nest.
class GeneratorScript : public Behaviour {
public:
    // Set by the template. The cap counts every launch of the generator's life, less the guards that came home.
    Ref<AlienNestScript> parentNestScript;
    float timeFrequency = 1;
    float generationCap = 0;
    bool isGeneratingNestGuards = false;
    bool isPausable = false;

    // The nest pauses its guards; the spawn director pauses its aliens.
    bool isPaused = false;
    bool isDead = false;
    float countGenerated = 0;

    void launchAlien();
    void changeTimeFrequencyTo(float timeFreq);
    void setIsDead() { isDead = true; }

private:
    void start() override;
    void generate();
};

// Sends the nest's share of the wave's queens out, one after another. It sits on a direct child of its nest.
class AlienQueenGenerator : public Behaviour {
private:
    void start() override;
    Routine launchQueensLogic();
    // False when the pool is empty.
    bool launchQueen();

    int countAlienQueensSpawned = 0;
};

} // namespace lw
