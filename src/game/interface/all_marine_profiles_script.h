#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/interface/squad_overview_row.h"
#include "game/marines/squad_size.h"

#include <array>

namespace lw {

// The squad overview: a row for each marine with name and portrait, health and its treatments, and weapons. The
// component sits on an object that is always active.
class AllMarineProfilesScript : public Behaviour {
public:
    // Set in the scene, where wanted: further texts that carry each marine's surname.
    std::array<Ref<Text>, SQUAD_SIZE> marineSurnameText;
    // Set in the scene: the rows, in the marines' order.
    static inline std::array<SquadOverviewRow, SQUAD_SIZE> rows;
    LW_CLASS_WIDE(rows);

    // Redraws all six rows from the marines, passing over a row that this scene lacks.
    static void syncValues();

private:
    void start() override;
    void frame() override;
    void setUp();

    bool hasSetup = false;
    float timeLastSyncd = 5;
};

} // namespace lw
