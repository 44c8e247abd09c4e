#pragma once

#include "engine/scene/behaviour.h"

namespace lw {

class AlienNestScript;

// On a trigger around a nest: offers the nest to the marines inside, tells the nest that they are near, and announces
// the first nest that the drone sees.
class MarinesInVicinityDetectorScript : public Behaviour {
public:
    // Set by the template.
    Ref<AlienNestScript> alienNestScript;

private:
    void start() override;
    void onTriggerStay(Collider& other) override;
    void toggleDetectingMarines();
    void toggleDetectingDroneForFirstTime();
    [[nodiscard]] bool isSeenByDrone() const;

    bool detectingMarines = false;
    float timeLastMarineDetectedInVicinity = 0;
};

} // namespace lw
