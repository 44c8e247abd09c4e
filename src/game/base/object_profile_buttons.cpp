/*
 * Runs the two priced buttons in a row, one for ammunition and one for health. Each frame the
 * price is worked out afresh from the row's object and handed to showPrice, and a click works it
 * out again before pay takes the credits. Only when pay returns true is the service carried out,
 * after which the handler calls frame itself so that the row is current at once. A price of 0 is
 * how every path says that there is nothing to sell.
 */
#include "game/base/object_profile_buttons.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/base/sentry_gun_script.h"
#include "game/control/button_click_sound.h"
#include "game/control/credits_and_tallies.h"
#include "game/interface/service_prices.h"
#include "game/scene_paths.h"

#include <algorithm>
#include <optional>

namespace lw {

namespace {

// A balance equal to the price is enough. A price of 0 or less is refused, so callers need no
// check of their own for "nothing to buy".
bool canBuyAt(int price) {
    return price > 0 && CreditsAndTallies::creditBalance >= price;
}

// In whole percent, as the gun's own panel and readout show it (the tutorial's worn look included); nothing for an
// object that has no gun.
std::optional<int> ammunitionOf(const SceneObject& placed) {
    if (!placed.get<SentryGunScript>() && !placed.get<mortarGunScript>())
        return std::nullopt;
    // Rounded to the nearest point, so a fraction of 0.456 reads as 46.
    return roundToInt(shownAmmunitionFraction(placed) * 100);
}

// A null reference is not standing. An object without an ObstacleScript cannot die, so it counts
// as standing.
bool isStanding(Ref<SceneObject> placed) {
    const Ref<ObstacleScript> structure = placed ? placed->get<ObstacleScript>() : nullptr;
    return placed && !(structure && structure->isDead());
}

} // namespace

void ObjectProfilesButton::showPrice(int price) {
    hideOption->setActive(!canBuyAt(price));
    // A price that is too high is still written out: with 80 credits and a price of 100 the cover
    // is on and the text reads 100.
    priceText->setText(price > 0 ? std::to_string(price) : "");
}

bool ObjectProfilesButton::pay(int price) {
    if (!canBuyAt(price))
        return false;
    if (const Ref<ButtonClickSound> buttonClickSound = Scene::find<ButtonClickSound>(ScenePath::BUTTON_CLICK_SOUND))
        buttonClickSound->playClickSound();
    CreditsAndTallies::spendCredit(price);
    return true;
}

void ObjectProfilesReloadButtonScript::frame() {
    if (!isStanding(objectBeingReloaded)) {
        // Returns without touching the ammunition cell, which keeps its last text.
        showPrice(0);
        return;
    }
    const std::optional<int> ammunition = ammunitionOf(*objectBeingReloaded);
    showPrice(ammunition ? priceFrom(*ammunition) : 0);
    if (objectsAmmoCountBarOnObjectsProfile)
        objectsAmmoCountBarOnObjectsProfile->setText(ammunition ? std::to_string(*ammunition) : "n/a");
}

// At 40 percent with a target of 100 and a point cost of 2.5, this gives 60 * 2.5 = 150. Above the
// target the result is negative, which canBuyAt refuses. The object must be set and have a
// placement, so callers check isStanding first.
int ObjectProfilesReloadButtonScript::priceFrom(int currentPercentage) const {
    const float pointCost = objectBeingReloaded->get<ObjectPlacementScript>()->percentagePointReloadCost;
    return roundToInt((reloadPercentage - float(currentPercentage)) * pointCost);
}

void ObjectProfilesReloadButtonScript::repairClicked() {
    if (!isStanding(objectBeingReloaded))
        return;
    const std::optional<int> ammunition = ammunitionOf(*objectBeingReloaded);
    // The order matters: the price can only be worked out once there is a gun, and pay comes last
    // because it takes the credits.
    if (!ammunition || !pay(priceFrom(*ammunition)))
        return;
    // An ammunition value means that one of the two guns is present, so without a sentry script
    // the mortar script must exist.
    if (const Ref<SentryGunScript> sentry = objectBeingReloaded->get<SentryGunScript>())
        sentry->gunScript->reloadToPercentage(roundToInt(reloadPercentage));
    else
        objectBeingReloaded->get<mortarGunScript>()->reloadToPercentage(roundToInt(reloadPercentage));
    frame();
}

void ObjectProfilesRepairButtonScript::frame() {
    // The cost is also 0 for a dead structure. Asking for it reads the health through
    // getCurrentHealthPercentage, so a low structure brings up its advice and warning from here.
    showPrice(obstacleBeingRepaired ? obstacleBeingRepaired->getCostOfRepairingToPercentage(repairPercentage) : 0);
    // A structure's health goes below 0 with the bite that finishes it; the cell reads 0.
    if (obstacleBeingRepaired && objectsHealthBarOnObjectsProfile)
        objectsHealthBarOnObjectsProfile->setText(
            std::to_string(std::max(floorToInt(obstacleBeingRepaired->getCurrentHealthPercentage() * 100), 0)));
}

void ObjectProfilesRepairButtonScript::repairClicked() {
    // A structure already at the target costs 0, so pay fails and repairToPercentage is never
    // reached.
    if (!obstacleBeingRepaired || !pay(obstacleBeingRepaired->getCostOfRepairingToPercentage(repairPercentage)))
        return;
    obstacleBeingRepaired->repairToPercentage(repairPercentage);
    frame();
}

} // namespace lw
