#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/class_wide.h"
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

    // The marines outlive the reset.
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> marine;
    LW_CLASS_WIDE(marine);
    static inline std::array<Ref<MarineScriptNew>, SQUAD_SIZE> marineScripts;
    LW_CLASS_WIDE(marineScripts);
    static inline std::array<Ref<SceneObject>, SQUAD_SIZE> flameThrowerParticlesMarine;
    LW_CLASS_WIDE(flameThrowerParticlesMarine);

    // The one formation. Its leader and its target outlive the reset.
    static inline Ref<SceneObject> formationLeader;
    LW_CLASS_WIDE(formationLeader);
    static inline Vec3 formationTargetLocation{};
    LW_CLASS_WIDE(formationTargetLocation);

    // What every reset gives back.
    struct Start {
        // "one", "two", "three" or "disband".
        std::string formationCurrentlySelected = DISBANDED;
        // A reset wants a formation of one; the program starts with none (state, below).
        int formationDesiredSize = 1;
        float formationCatchmentAreaRadius = 40;

        bool operator==(const Start&) const = default;
    };
    static Start state;
    LW_CLASS_WIDE(state);
    static constexpr std::string& formationCurrentlySelected = state.formationCurrentlySelected;
    static constexpr int& formationDesiredSize = state.formationDesiredSize;
    static constexpr float& formationCatchmentAreaRadius = state.formationCatchmentAreaRadius;

    // Set by the scene: the squad's voice clips, which the console's controls play.
    static inline AudioClip audioMultipleSignalsSt;
    LW_CLASS_WIDE(audioMultipleSignalsSt);
    static inline AudioClip audioFormationSt;
    LW_CLASS_WIDE(audioFormationSt);
    static inline AudioClip audioDisbandSt;
    LW_CLASS_WIDE(audioDisbandSt);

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

    static void reset() { state = {}; }
};

// The program starts with no formation size at all, where a reset wants one.
inline SquadState::Start SquadState::state{.formationDesiredSize = 0};

} // namespace lw
