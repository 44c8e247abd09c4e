/*
 * Counts the parts taken from a wreck and shows the count as a bar on its label.
 */
#include "game/support/salvage_vehicle_script.h"

#include "engine/graphics/text_mesh.h"
#include "game/interface/bar_text.h"

namespace lw {

namespace {

constexpr int SALVAGE_POINTS = 100;

} // namespace

int SalvageVehicleScript::salvageFromVehicle() {
    salvageProgress = std::min(salvageProgress + 1, SALVAGE_POINTS);
    // The label shows from the first point to the 99th, and the hundredth hides it.
    salvagingProgressBarLabel->setActive(salvageProgress < SALVAGE_POINTS);
    salvagingProgressBarLabelTextMesh->setText("s " + getProgressBarValue());
    return salvageProgress;
}

void SalvageVehicleScript::resetSalvageProgress() {
    salvageProgress = 0;
    salvagingProgressBarLabel->hide();
}

// A cell lights only when its ten points are complete.
std::string SalvageVehicleScript::getProgressBarValue() const {
    // Whole-number division drops the unfinished cell: 37 points give 3, which is passed on as
    // 0.3.
    const int completeCells = salvageProgress / 10;
    return barText(float(completeCells) / 10);
}

} // namespace lw
