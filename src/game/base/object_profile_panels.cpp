/*
 * Keeps the panels of the selected object and of the truck's gun in step with the game by polling
 * on timers, and passes clicks and switch changes back to the object concerned. The target is
 * looked up again on each refresh and each click, so nothing here holds on to an object after the
 * selection or the fitted gun changes. The refresh timers of the two switch panels start when the
 * panel is enabled and are cancelled when it is disabled.
 */
#include "game/base/object_profile_panels.h"

#include "engine/ui/toggle.h"
#include "game/base/canvas_mortar_management_view_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/base/sentry_gun_script.h"
#include "game/control/component_lookup.h"
#include "game/control/game_instance.h"
#include "game/interface/console_panels.h"
#include "game/interface/console_services.h"
#include "game/interface/selection_state.h"
#include "game/saves/placeable_object_definition.h"

namespace lw {

namespace {

// A change made elsewhere in the game can take this long to appear on an open panel.
constexpr float REFRESH_PERIOD = 0.3f;

// The result can be null, when the selection has no such component, so each caller tests it before
// use.
template <class T>
Ref<T> onSelectedObject() {
    return ComponentLookup<T>::retrieve(SelectionState::currentlySelectedObject);
}

template <class T>
Ref<T> onTruckGun() {
    // Without a game instance the fitted gun is not asked for at all.
    return GameInstance::INSTANCE ? ComponentLookup<T>::retrieve(ConsoleServices::fittedTruckSentryGun()) : nullptr;
}

} // namespace

void ObjectProfilePanelScript::start() {
    every(0.05f, 0.05f, "refreshOptions", ConsolePanels::setObjectProfileSettings);
}

void refreshObjectProfile::onEnable() {
    // The first delay is 0 so that a newly opened panel need not wait a full period with old
    // contents.
    every(0, REFRESH_PERIOD, "performRefresh", &refreshObjectProfile::performRefresh);
}

void refreshObjectProfile::performRefresh() {
    ConsolePanels::setObjectProfileSettingsForGivenGameObject();
    const Ref<ObjectPlacementScript> placement = onSelectedObject<ObjectPlacementScript>();
    // With no placement selected, all three rows are hidden, and the toggle keeps its last state
    // out of sight.
    customiseEquipButton->setActive(placement && placement->isMortarGun);
    fireControlButton->setActive(placement && placement->isMortarGun);
    enabledButton->setActive(placement && placement->canBeEnabledDisabled);
    if (placement)
        toggleEnabledButton->setOn(placement->isEnabled);
}

// The refresh copies isEnabled back onto the toggle, so a change that was not stored here would be
// undone on screen within one period.
void refreshObjectProfile::toggleEnabledChanged() {
    const Ref<ObjectPlacementScript> placement = onSelectedObject<ObjectPlacementScript>();
    if (!placement)
        return;
    writeThrough(*placement, placement->placeableObjectDefinitionScript, placement->isEnabled,
                 toggleEnabledButton->isOn());
}

void refreshObjectProfile::fireControlButtonClicked() {
    // The button can outlive a change of selection by up to one refresh, so the mortar is looked
    // up again and a click without one does nothing.
    if (const Ref<mortarGunScript> mortar = onSelectedObject<mortarGunScript>())
        mortar->showControlPanel();
}

void refreshObjectProfile::customiseEquipButtonClicked() {
    if (const Ref<mortarGunScript> mortar = onSelectedObject<mortarGunScript>())
        CanvasMortarManagementViewScript::display(mortar);
}

void refreshObjectProfileTruckMounted::start() {
    // Once is enough, because the refresh below sets only the toggle and never hides its row.
    enabledButton->show();
}

void refreshObjectProfileTruckMounted::onEnable() {
    every(0, REFRESH_PERIOD, "performRefresh", &refreshObjectProfileTruckMounted::performRefresh);
}

void refreshObjectProfileTruckMounted::performRefresh() {
    const Ref<ObjectPlacementScript> placement = onTruckGun<ObjectPlacementScript>();
    // With no gun fitted, the panel keeps the values it last showed.
    if (!placement)
        return;
    // A fitted gun must carry a structure and a sentry script besides its placement, since neither
    // is tested here.
    const ObstacleScript& structure = *onTruckGun<ObstacleScript>();
    const gunTurretScript& turret = *onTruckGun<SentryGunScript>()->gunScript;
    toggleEnabledButton->setOn(placement->isEnabled);
    // The casts keep the division from being done in whole numbers, which would give 0 for any
    // damaged gun. With 30 of 50 health and a resale value of 200, the offer is 0.6 * 200 = 120.
    resaleOffer.showValue(float(structure.health) / float(structure.maxHealth) * placement->resaleValue);
    reload.buttons.showPrices(turret.ammunitionCount / turret.maxAmmunitionCount, placement->percentagePointReloadCost);
    if (reload.section)
        reload.section->show();
}

void refreshObjectProfileTruckMounted::toggleEnabledChanged() {
    if (const Ref<ObjectPlacementScript> placement = onTruckGun<ObjectPlacementScript>())
        placement->isEnabled = toggleEnabledButton->isOn();
}

} // namespace lw
