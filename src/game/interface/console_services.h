#pragma once

#include "engine/core/class_wide.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

namespace lw {

class MarineScriptNew;

// What the console sells for credits: medikits and the lazarus chamber for the squad, what a marine has in hand, and
// the repairs, reloads and sales of placed objects and of the truck's gun. Each service is refused, at no cost, when
// it would do nothing or the credits are short. The two questions before a sale are set by the scene that makes them;
// like the scene's other links they point at the old scene's objects until the next scene replaces them, so nothing
// resets them. The controller inherits them.
struct ConsoleServices {
    // Set by the scene: the two questions before a sale.
    static inline Ref<SceneObject> confirmSaleOfItemPanel, confirmSaleOfTruckMountedObjectPanel;
    LW_CLASS_WIDE(confirmSaleOfItemPanel);
    LW_CLASS_WIDE(confirmSaleOfTruckMountedObjectPanel);

    // marine_services.cpp
    static void repairCurrentlySelectedMarine();
    static void repairMarine(int marineNumber);
    static void lazarusMarine(int marineNumber);
    // The chamber takes one marine at a time, and outside the sandbox only one who fell in this wave or the last.
    [[nodiscard]] static bool isLazarusChamberInUse();
    [[nodiscard]] static bool isViableForLazarus(const MarineScriptNew& deadMarine);

    // What the selected marine, or the marine of that number, has in hand.
    static void equipFlameGun();
    static void equipGrenades();
    static void equipShells();
    static void equipTracker();
    static void equipFlameGunMarine(int marineNumber);
    static void equipGrenadesMarine(int marineNumber);
    static void equipShellsMarine(int marineNumber);
    static void equipTrackerMarine(int marineNumber);

    // object_services.cpp
    static void repairCurrentlySelectedObjectToPercentage(int percentage);
    static void reloadCurrentlySelectedObjectToPercentage(int percentage);
    static void reloadTruckMountedWeaponToPercentage(int percentage);

    // A sale is asked for and then confirmed. Confirming closes the question.
    static void sellCurrentlySelectedObject();
    static void confirmSellCurrentlySelectedObject();
    static void sellCurrentTruckMountedObject();
    static void confirmSellCurrentTruckMountedObject();

    // The truck carries one of its two guns, or none.
    [[nodiscard]] static Ref<SceneObject> fittedTruckSentryGun();
    static void equipTruckSentryGunOne() { fitTruckSentryGun(1); }
    static void equipTruckSentryGunTwo() { fitTruckSentryGun(2); }
    static void unEquipTruckSentryGuns() { fitTruckSentryGun(0); }
    static void fitTruckSentryGun(int gunNumber);
};

} // namespace lw
