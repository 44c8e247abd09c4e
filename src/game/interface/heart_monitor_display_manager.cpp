/*
 * Shows the one trace that fits a marine's state, and finds his monitor by his number.
 */
#include "game/interface/heart_monitor_display_manager.h"

#include "game/marines/marine_script_new.h"

namespace lw {

void HeartMonitor::show(bool isDead, int pulseRateRange) const {
    const bool isRaised = pulseRateRange == 2;
    const bool isRapid = pulseRateRange == 3;
    // Death outranks the pulse band, so a dead marine shows only the flatline.
    normal->setActive(!isDead && !isRaised && !isRapid);
    raised->setActive(!isDead && isRaised);
    rapid->setActive(!isDead && isRapid);
    flatline->setActive(isDead);
}

void HeartMonitorDisplayManager::setHeartMonitor(const MarineScriptNew& marine) {
    // Marine 1 has index 0. A number without a monitor is ignored.
    if (INSTANCE && marine.marineNumber >= 1 && marine.marineNumber <= std::ssize(INSTANCE->heartMonitorMarine))
        INSTANCE->heartMonitorMarine[marine.marineNumber - 1].show(marine.isDead, marine.pulseRateRange);
}

} // namespace lw
