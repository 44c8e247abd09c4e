#pragma once

#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <string_view>

namespace lw {

class GameStateDefinition;
class UniqueSaveManager;

// The save manager and the game-state record. Whoever changes a field that the record has too changes both. The
// controller inherits them.
struct SaveLinks {
    static inline Ref<SceneObject> saveGameHandler;
    static inline Ref<UniqueSaveManager> uniqueSaveManagerScript;
    static inline Ref<SceneObject> gameStateObj;
    static inline Ref<GameStateDefinition> gameStateScript;

    // save_bridge.cpp. A save that fails throws Store::Error and leaves the old file as it was.
    static void saveGame(std::string_view saveName);
    static void setupSaveGameHandlerReferencesIfNull();

    // The record belongs to the scene that is being left; the save manager outlives it.
    static void reset() {
        gameStateObj = nullptr;
        gameStateScript = nullptr;
    }
};

} // namespace lw
