#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"
#include "game/layers.h"
#include "game/marines/squad_size.h"

#include <array>
#include <string>

namespace lw {

class MarineScriptNew;

// The squad, marine n at index n - 1, its formation and its voice. The controller inherits them.
struct SquadState {
    static constexpr int LAYER_SCANNER = Layer::SCANNER;
    static constexpr int LAYER_IS_VISIBLE = Layer::SCANNER_SHOWN;
    static constexpr Vec3 POSITION_LAZARUS_CHAMBER{454.6f, 49.94f, 811.8f};
    static constexpr Vec3 POSITION_LAZARUS_RESURRECTION_POINT{486, 38.17916f, 824};
    static constexpr const char* DISBANDED = "disband";
    static constexpr float START_FORMATION_CATCHMENT_AREA_RADIUS = 40;

    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> marine;
    static inline std::array<Ref<MarineScriptNew>, SQUAD_SIZE> marineScripts;
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> flameThrowerParticlesMarine;

    // The one formation: "one", "two", "three" or "disband".
    static inline std::string formationCurrentlySelected = DISBANDED;
    static inline int formationDesiredSize = 0;
    static inline Ref<SceneObject> formationLeader;
    static inline Vec3 formationTargetLocation{};
    static inline float formationCatchmentAreaRadius = START_FORMATION_CATCHMENT_AREA_RADIUS;

    // Set by the scene: the squad's voice clips, which the console's controls play.
    static inline AudioClip audioMultipleSignalsSt;
    static inline AudioClip audioFormationSt;
    static inline AudioClip audioDisbandSt;

    // formations.cpp. The one formation is made, reshaped and disbanded through the selected marine, who leads it.
    // game_state.cpp. Finds the six marines of the scene by their numbers.
    static void initializeMarineReferences();
    static void formationOneSelected() { selectFormation("one"); }
    static void formationTwoSelected() { selectFormation("two"); }
    static void formationThreeSelected() { selectFormation("three"); }
    static void selectFormation(std::string shape);
    static void reformCurrentlySelectedFormation();
    static void formationDisband();
    static void formationLeaderIsDead();
    static void formationHalt();
    static void formationResume();
    static void formationResumeIfAllHalted();
    // The selected marine counts too; riders of the truck do not.
    [[nodiscard]] static int getCountLivingMarinesWithinFormationCatchment();

    // voice_lines.cpp. Spoken acknowledgements, for the console's controls. They may overlap.
    static void playAudioMultipleSignals();
    static void playAudioFormation();
    static void playAudioDisband();

    // The marines themselves, their leader and their target outlive the reset, which wants a formation of one: the
    // program starts with none.
    static void reset() {
        formationCurrentlySelected = DISBANDED;
        formationDesiredSize = 1;
        formationCatchmentAreaRadius = START_FORMATION_CATCHMENT_AREA_RADIUS;
    }
};

} // namespace lw
