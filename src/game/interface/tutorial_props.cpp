/*
 * Two small scene helpers: one passes visibility round a ring of three icons, the other ties an
 * object's visibility to the tutorial flag.
 */
#include "game/control/run_state.h"
#include "game/interface/tutorial_controller.h"

namespace lw {

void animateAutonomousButtonsTut::frame() {
    const float now = Time::now();
    if (now <= lastSwitched + speed)
        return;
    const std::array<Ref<SceneObject>, 3> icons{iconOne, iconTwo, iconThree};
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i]->isActiveSelf()) {
            // Lights the icon after i and wraps round: from i = 2, (2 + 1) % 3 is 0.
            for (std::size_t j = 0; j < icons.size(); ++j)
                icons[j]->setActive(j == (i + 1) % icons.size());
            break;
        }
    lastSwitched = now;
}

void hideIfNotTutorialMode::start() {
    apply();
}

void hideIfNotTutorialMode::physicsStep() {
    if (!onlyApplyOnStartup)
        apply();
}

void hideIfNotTutorialMode::apply() {
    objectToHide->setActive(RunState::isTutorialMode);
}

} // namespace lw
