/*
 * Links a nest with the marines and the drone around it. One timer switches marine detection on
 * and off and tells the nest whether marines are near, from the time that onTriggerStay last
 * recorded. While detection is on, contacts also offer the nest to the marine. A second timer
 * waits for the drone to see a nest, announces it and then stops.
 */
#include "game/marines/marines_in_vicinity_detector_script.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "game/aliens/alien_nest_script.h"
#include "game/control/game_state_fields.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/scene_links.h"
#include "game/marines/marine_lookups.h"
#include "game/support/drone_script.h"

namespace lw {
namespace {

// Seconds. The detector looks and rests by turns, and remembers a marine across a rest.
constexpr float DETECTION_WINDOW = 4;
constexpr float MARINE_REMEMBERED = 5;
constexpr float DRONE_CHECK_PERIOD = 2;

constexpr float DISCOVERY_RANGE = 160;

} // namespace

void MarinesInVicinityDetectorScript::start() {
    every(DETECTION_WINDOW, DETECTION_WINDOW, "toggleDetectingMarines",
          &MarinesInVicinityDetectorScript::toggleDetectingMarines);
    every(DRONE_CHECK_PERIOD, DRONE_CHECK_PERIOD, "toggleDetectingDroneForFirstTime",
          &MarinesInVicinityDetectorScript::toggleDetectingDroneForFirstTime);
}

void MarinesInVicinityDetectorScript::toggleDetectingMarines() {
    // A marine last seen at 8 s, as a rest begins, still counts at 12 s, since 4 is less than 5.
    // If he has gone, the next check at 16 s finds 8 and clears the flag.
    alienNestScript->marinesInVicinity = Time::now() - timeLastMarineDetectedInVicinity < MARINE_REMEMBERED;
    detectingMarines = !detectingMarines;
}

void MarinesInVicinityDetectorScript::onTriggerStay(Collider& other) {
    if (RunState::isGamePaused || !detectingMarines || !GameTagComparer::isMarine(other.object()))
        return;
    timeLastMarineDetectedInVicinity = Time::now();
    // The script is looked up from the parent of the object that touched the trigger, and the
    // offer is skipped if none is found.
    if (const Ref<MarineScriptNew> marine = MarineScriptCache::getScriptFromObject(other.object().parent()))
        marine->considerAlienNest(alienNestScript->object());
}

void MarinesInVicinityDetectorScript::toggleDetectingDroneForFirstTime() {
    // The flag is shared by all nests, so once one is discovered the detectors of the others stop
    // looking at their next tick.
    if (RunState::hasNestBeenDiscoveredYet)
        return cancelTimer("toggleDetectingDroneForFirstTime");
    if (!isSeenByDrone())
        return;
    GeneralDialogWindow::displayMessage("NEST DISCOVERED",
                                        "They have nests! Destroying nests would stem the flow of hostiles.");
    writeThroughGameState(RunState::hasNestBeenDiscoveredYet, true);
    alienNestScript->nestLabelForSchematicView->show();
}

// Distance is measured from the main camera, but the facing is the drone's. With either of them
// missing, the nest counts as unseen.
bool MarinesInVicinityDetectorScript::isSeenByDrone() const {
    if (!SceneLinks::mainCamera || !SceneLinks::droneScript)
        return false;
    const SceneObject& landmark = *alienNestScript->isVisibleGameObject;
    return distance(landmark.position(), SceneLinks::mainCamera->position()) < DISCOVERY_RANGE &&
           SceneLinks::droneScript->isFacingObject(landmark);
}

} // namespace lw
