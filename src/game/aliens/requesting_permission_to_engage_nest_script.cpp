#include "game/aliens/requesting_permission_to_engage_nest_script.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/aliens/alien_lookups.h"
#include "game/control/general_dialog_window.h"
#include "game/marines/marine_lookups.h"

namespace lw {
namespace {

// How often an open request is checked against the battle, in seconds.
constexpr float OVERTAKEN_CHECK_PERIOD = 0.5f;

} // namespace

using NestDialog = RequestingPermissionToEngageNestScript;

void NestDialog::start() {
    requestPermissionToEngageNestPanel->hide();
    every(OVERTAKEN_CHECK_PERIOD, OVERTAKEN_CHECK_PERIOD, "withdrawIfOvertaken", &NestDialog::withdrawIfOvertaken);
}

// Nobody can answer a question about a nest that is gone, and until it is answered the radio says nothing else, not
// even that the wave is won.
void NestDialog::withdrawIfOvertaken() {
    if (!requestPermissionToEngageNestPanel || !requestPermissionToEngageNestPanel->isActiveSelf())
        return;
    const Ref<MarineScriptNew> marine = marineScriptRequestingPermissionToEngageNest;
    const Ref<AlienNestScript> nest = targetNest ? AlienNestScriptCache::retrieve(targetNest) : nullptr;
    if (marine && !marine->isDead && nest && !nest->isDead)
        return;
    finishRequest();
}

bool NestDialog::displayForMarine(Ref<SceneObject> marine, int nestNumber, Ref<SceneObject> targettedNest) {
    if (requestPermissionToEngageNestPanel->isActiveSelf())
        return false;
    MarineScriptNew& asker = *MarineScriptCache::retrieve(marine);
    marineScriptRequestingPermissionToEngageNest = asker;
    targetNestNumber = nestNumber;
    targetNest = targettedNest;
    asker.alienNestCombatTimeLastAskedForPermission = Time::now();
    // Until the answer it waits, and does not ask again behind its own question: that request would open as soon as
    // this one is answered, and a grant on it would undo a denial.
    asker.alienNestCombatWaitingForPermission = true;

    requestPermissionToEngageNestPanel->show();
    if (marineNameText)
        marineNameText->setText(asker.surname + ":");
    const bool hasCustomPhoto = asker.customProfilePhoto != nullptr;
    for (int number = 1; number <= int(defaultProfilePhotoMarine.size()); ++number)
        defaultProfilePhotoMarine[number - 1]->setActive(!hasCustomPhoto && number == asker.marineNumber);
    marineProfilePhoto->picture = asker.customProfilePhoto;
    marineProfilePhoto->object().setActive(hasCustomPhoto);
    return true;
}

void NestDialog::permissionGranted() {
    rememberAnswer(true);
    // Either of them may have died while the question was open.
    const Ref<MarineScriptNew> marine = marineScriptRequestingPermissionToEngageNest;
    const Ref<AlienNestScript> nest = AlienNestScriptCache::retrieve(targetNest);
    if (marine && !marine->isDead && nest && !nest->isDead)
        marine->alienNestCombatGranted(targetNest);
    finishRequest();
}

void NestDialog::permissionDenied() {
    rememberAnswer(false);
    if (marineScriptRequestingPermissionToEngageNest)
        marineScriptRequestingPermissionToEngageNest->alienNestCombatDenied();
    finishRequest();
}

void NestDialog::permissionDelayed() {
    if (marineScriptRequestingPermissionToEngageNest)
        marineScriptRequestingPermissionToEngageNest->alienNestCombatDelayed();
    finishRequest();
}

void NestDialog::rememberAnswer(bool isPermitted) {
    const Ref<MarineScriptNew> marine = marineScriptRequestingPermissionToEngageNest;
    if (marine && targetNestNumber >= 1 && targetNestNumber <= int(marine->hasPermissionToAttackNest.size()))
        marine->hasPermissionToAttackNest[targetNestNumber - 1] = isPermitted;
}

void NestDialog::finishRequest() {
    if (marineScriptRequestingPermissionToEngageNest)
        marineScriptRequestingPermissionToEngageNest->alienNestCombatWaitingForPermission = false;
    requestPermissionToEngageNestPanel->hide();
    GeneralDialogWindow::finishedDisplayingWindow();
}

} // namespace lw
