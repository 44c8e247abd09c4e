#pragma once

#include "engine/scene/behaviour.h"

#include <string>

namespace lw {

// A crashed truck from which an engineer takes parts. Its object's name begins with "BrokenMilitaryTruck", and its
// collider, tagged "SalvagableVehicle", is on a child.
class SalvageVehicleScript : public Behaviour {
public:
    // Set in the scene.
    Ref<SceneObject> salvagingProgressBarLabel;
    Ref<TextMesh> salvagingProgressBarLabelTextMesh;

    int salvageProgress = 0;

    // One point of the hundred that a salvage takes; returns the progress.
    int salvageFromVehicle();
    void resetSalvageProgress();
    [[nodiscard]] std::string getProgressBarValue() const;

private:
    void start() override { salvagingProgressBarLabel->hide(); }
};

} // namespace lw
