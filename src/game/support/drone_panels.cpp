#include "game/support/drone_panels.h"

#include "engine/ui/text.h"
#include "game/control/game_settings_script.h"
#include "game/marines/marine_script_new.h"

namespace lw {

using Game = GameSettingsScript;

void PanelDroneMovementScript::physicsStep() {
    buttonFollowMarine->setActive(Game::currentlySelectedMarine &&
                                  Game::gameControlMode == Game::GAME_CONTROL_MODE_DRONE);
}

void PanelFlyToPointOfInterestScript::start() {
    every(0, 1, "displayCorrectNames", &PanelFlyToPointOfInterestScript::displayCorrectNames);
}

void PanelFlyToPointOfInterestScript::displayCorrectNames() {
    for (int i = 0; i < Game::MARINE_COUNT; ++i) {
        const Ref<MarineScriptNew> marine = Game::marineScripts[i];
        if (!marine)
            continue;
        withoutBezelButtonMarineTextField[i]->setText(marine->surname);
        buttonMarineDeadTextField[i]->setText(marine->surname);
        buttonMarineDead[i]->setActive(marine->isDead);
    }
    buttonFollowMarine->setActive(bool(Game::currentlySelectedMarine));
}

void DroneWeaponsPanelScript::start() {
    every(0, 1, "refreshTimed", &DroneWeaponsPanelScript::refreshTimed);
}

void DroneWeaponsPanelScript::refreshTimed() {
    const bool isArmed = Game::missileCount > 0;
    launchButton->setActive(isArmed);
    missileCrossHair->setActive(isArmed && droneWeaponsPanelMaximized->isActiveSelf());
}

} // namespace lw
