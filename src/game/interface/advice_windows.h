#pragma once

#include "engine/core/class_wide.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

namespace lw {

// The advice windows and the flags of the installation that say what a player has already seen and done. The windows
// are set by content when it builds the game scene, each inactive with a button that hides it; like the scene's other
// links, they point at the old scene's objects until the next scene replaces them, so nothing resets them. The flags
// live in the flags file. The controller inherits them.
struct AdviceWindows {
    static inline Ref<SceneObject> adviceWindowDockDrone, adviceWindowOutOfCredits, adviceWindowBlastDoors;
    LW_CLASS_WIDE(adviceWindowBlastDoors);
    LW_CLASS_WIDE(adviceWindowDockDrone);
    LW_CLASS_WIDE(adviceWindowOutOfCredits);
    static inline Ref<SceneObject> adviceWindowSupplyPod, adviceWindowMinersLocated, adviceWindowMarineLowHealth;
    LW_CLASS_WIDE(adviceWindowMarineLowHealth);
    LW_CLASS_WIDE(adviceWindowMinersLocated);
    LW_CLASS_WIDE(adviceWindowSupplyPod);
    static inline Ref<SceneObject> adviceWindowObjectNeedsRepair, adviceWindowMarineKilled, adviceWindowTruckRepaired;
    LW_CLASS_WIDE(adviceWindowMarineKilled);
    LW_CLASS_WIDE(adviceWindowObjectNeedsRepair);
    LW_CLASS_WIDE(adviceWindowTruckRepaired);
    static inline Ref<SceneObject> adviceWindowTruckRepairable;
    LW_CLASS_WIDE(adviceWindowTruckRepairable);

    // advice.cpp. None opens in the tutorial, and all but the last open once for an installation.
    static void displayAdviceWindowDockDrone();
    static void displayAdviceWindowOutOfCredits();
    static void displayAdviceBlastDoors();
    static void displayAdviceSupplyPod();
    static void displayAdviceMinersLocated();
    static void displayAdviceMarineLowHealth();
    static void displayAdviceObjectNeedsRepair();
    static void displayAdviceMarineKilled();
    static void displayAdviceTruckRepaired();
    static void displayAdviceWindowTruckRepairable();
    // Reads the advice flags ahead of need, so that no fight waits for the file.
    static void readAdviceFlags();

    static void save_hasEverPlayedGame(bool value);
    static void save_hasEverPlayedTutorial(bool value);
    static void save_hasEverOpenedOperationsManual(bool value);
    [[nodiscard]] static bool restore_hasEverPlayedGame();
    [[nodiscard]] static bool restore_hasEverPlayedTutorial();
    [[nodiscard]] static bool restore_hasEverOpenedOperationsManual();
};

} // namespace lw
