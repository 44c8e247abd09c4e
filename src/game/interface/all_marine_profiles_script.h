#pragma once

#include "engine/scene/behaviour.h"
#include "game/marines/squad_size.h"

#include <array>

namespace lw {

// The squad overview: a row for each marine with name and portrait, health and its treatments, and weapons. The rows
// are "/CanvasVDU/border/Panel/allMarineProfiles/marine1" to "marine6"; squad_overview_row.cpp names their parts. The
// component sits on an object that is always active.
class AllMarineProfilesScript : public Behaviour {
public:
    // Set in the scene, where wanted: further texts that carry each marine's surname.
    std::array<Ref<Text>, SQUAD_SIZE> marineSurnameText;

    // Redraws all six rows from the marines. Does nothing until this scene's rows have been found.
    static void syncValues();
    static void assignMarineProfileEquipmentTogglesIfNull();

private:
    void start() override;
    void frame() override;
    void setUp();

    bool hasSetup = false;
    float timeLastSyncd = 5;
};

} // namespace lw
