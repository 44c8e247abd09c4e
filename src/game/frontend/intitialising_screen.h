#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class SceneSelectorScript;
class Typewriter;

// Shows the crew and the rescue ship's progress before the game scene. The scene sets every field.
class intitialisingScreen : public Behaviour {
public:
    // The ship's local position: its x after so many finished waves, and its y.
    [[nodiscard]] static constexpr float shipX(int finishedWaves) { return 2.7f * float(finishedWaves) - 43; }
    static constexpr float SHIP_Y = -7.4f;

    Ref<SceneSelectorScript> sceneSelector;
    Ref<SceneObject> starChart;
    Ref<SceneObject> rescueTeamShipIcon;
    Ref<Text> rescueTeamStatus;
    Ref<Typewriter> vidiPrintForCrewMemberNames;
    Ref<Typewriter> vidiPrintForCrewMemberSerialNumbers;
    Ref<Typewriter> vidiPrintForPairedMessages;

    // Loads the game scene.
    void aaa();
    void displayRescueTeamStatusMessage(int waveNumber);

private:
    void start() override;
    void listCrew();
};

// Ends the initialising screen when its own object is first shown.
class goToTheScene : public Behaviour {
public:
    Ref<intitialisingScreen> scriptInitialisingScreen;

private:
    void start() override { scriptInitialisingScreen->aaa(); }
};

} // namespace lw
