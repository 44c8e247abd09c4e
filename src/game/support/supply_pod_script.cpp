/*
 * Makes landed pods from their saved records and lets each pay its reward once. A repeating timer
 * looks for a living marine or the working truck near the pod. The first success pays, announces
 * it, clears the recoverable flag in pod and record alike, and stops the timer.
 */
#include "game/support/supply_pod_script.h"

#include "engine/scene/scene.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/supply_pod_definition.h"
#include "game/support/record_fields.h"
#include "game/support/vehicle_script.h"

namespace lw {

namespace {

constexpr float SECURING_DISTANCE = 20;

} // namespace

SceneObject& SupplyPodScript::fromFlyWeight(SceneObject& recordObject) {
    SupplyPodDefinition& record = *recordObject.get<SupplyPodDefinition>();
    SceneObject& pod = Scene::instantiate("SupplyPod", {record.positionX, record.positionY, record.positionZ});
    placeAsRecorded(pod, record);

    SupplyPodScript& script = *pod.get<SupplyPodScript>();
    // The flag comes from the record, so a pod that was secured before the save does not pay
    // again.
    loadMirroredFields(script, record);
    script.supplyPodDefinition = record;
    activeSupplyPods.emplace_back(pod);
    return pod;
}

void SupplyPodScript::start() {
    every(0, 5, "checkForMinerFindingMe", &SupplyPodScript::checkForMinerFindingMe);
}

void SupplyPodScript::checkForMinerFindingMe() {
    // While play is held nothing is paid, but the timer runs on and tries again five seconds
    // later.
    const bool isPlayHeld = RunState::isPausedOrPlacing() || RunState::waveFailed || RunState::waveCompleted;
    if (!isSupplyPodRecoverable || isPlayHeld || !isWithinReachOfSquad())
        return;
    CreditsAndTallies::depositBounty(rewardAmount);
    GeneralDialogWindow::displayMessage("SUPPLY POD SECURED",
                                        "GOOD JOB TEAM !\nRECOVERED : " + std::to_string(rewardAmount) + " cr");
    setRecoverable(false);
    cancelTimer("checkForMinerFindingMe");
}

bool SupplyPodScript::isWithinReachOfSquad() const {
    // Serves marines and truck alike, and tests for null first. A wrecked truck has isDead set, so
    // it secures nothing. The limit is exclusive: 19.9 is near enough, 20 is not.
    const auto canSecure = [this](const auto& unit) {
        return unit && !unit->isDead && distance(unit->position(), position()) < SECURING_DISTANCE;
    };
    return std::ranges::any_of(SquadState::marineScripts, canSecure) || canSecure(SceneLinks::mainTruckVehicleScript);
}

void SupplyPodScript::setRecoverable(bool recoverable) {
    writeThrough(*this, supplyPodDefinition, isSupplyPodRecoverable, recoverable);
}

} // namespace lw
