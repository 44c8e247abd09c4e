#pragma once

#include "engine/core/class_wide.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <string_view>

namespace lw {

class GameStateDefinition;
class UniqueSaveManager;

// The save manager and the game-state record. Whoever changes a field that the record has too changes both. The
// controller inherits them.
struct SaveLinks {
    // The save manager outlives the reset.
    static inline Ref<SceneObject> saveGameHandler;
    LW_CLASS_WIDE(saveGameHandler);
    static inline Ref<UniqueSaveManager> uniqueSaveManagerScript;
    LW_CLASS_WIDE(uniqueSaveManagerScript);

    // The record belongs to the scene that is being left: every reset forgets it.
    struct Start {
        Ref<SceneObject> gameStateObj;
        Ref<GameStateDefinition> gameStateScript;

        bool operator==(const Start&) const = default;
    };
    static Start state;
    LW_CLASS_WIDE(state);
    static constexpr Ref<SceneObject>& gameStateObj = state.gameStateObj;
    static constexpr Ref<GameStateDefinition>& gameStateScript = state.gameStateScript;

    // save_bridge.cpp. A save that fails throws Store::Error and leaves the old file as it was.
    static void saveGame(std::string_view saveName);
    static void setupSaveGameHandlerReferencesIfNull();

    static void reset() { state = {}; }
};

inline SaveLinks::Start SaveLinks::state;

} // namespace lw
