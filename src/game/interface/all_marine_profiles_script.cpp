/*
 * Keeps the squad overview current: after a delay of 1, setUp draws the rows once and lets frame
 * work, which then renews the surnames every frame and the rows every SYNC_PERIOD.
 */
#include "game/interface/all_marine_profiles_script.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/interface/squad_overview_row.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"

#include <fmt/format.h>

namespace lw {

namespace {

constexpr float SYNC_PERIOD = 0.5f;

} // namespace

void AllMarineProfilesScript::start() {
    after(1, "setUp", &AllMarineProfilesScript::setUp);
}

void AllMarineProfilesScript::setUp() {
    hasSetup = true;
    syncValues();
}

void AllMarineProfilesScript::frame() {
    if (!hasSetup)
        return;
    for (std::size_t i = 0; i < marineSurnameText.size(); ++i) {
        if (marineSurnameText[i])
            marineSurnameText[i]->setText(SquadState::marineScripts[i]->surname);
    }
    // timeLastSyncd starts at 5, so the first periodic redraw comes once the time passes 5.5.
    if (Time::now() > timeLastSyncd + SYNC_PERIOD) {
        timeLastSyncd = Time::now();
        syncValues();
    }
}

void AllMarineProfilesScript::syncValues() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Ref<MarineScriptNew> marine = SquadState::marineScripts[i];
        // Without a marine the row keeps what it last showed.
        if (marine)
            rows[i].show(*marine);
    }
}

} // namespace lw
