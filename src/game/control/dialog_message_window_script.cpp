/*
 * Shows one radio message at a time in a sliding window, and separately makes objects blink. The
 * static display calls work through the shared instance, so the window's start() must have run
 * before them. Opening fills in the texts and sets a timer for die(), which only marks the window
 * as closing. The movement itself, and the hiding at the bottom, happen in physicsStep(), which
 * then notifies GeneralDialogWindow.
 */
#include "game/control/dialog_message_window_script.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/control/general_dialog_window.h"
#include "game/interface/window_rules.h"
#include "game/marines/marine_script_new.h"

namespace lw {
namespace {

constexpr float TIME_TO_LIVE = 4;
constexpr float SLIDE_PER_STEP = 9;

} // namespace

void DialogMessageWindowScript::start() {
    instance = this;
    moveTo(HIDDEN_Y);
    object().hide();
}

bool DialogMessageWindowScript::display(const std::string& heading, const std::string& message) {
    // The object stays active until the slide down has finished, so a closing window refuses new
    // messages too.
    if (instance->object().isActiveSelf())
        return false;
    instance->open(heading, message);
    return true;
}

bool DialogMessageWindowScript::displayForMarine(const MarineScriptNew& marine, const std::string& heading,
                                                 const std::string& message) {
    if (!display(heading, message))
        return false;
    // The sender is filled in after display(), because opening blanks the name and hides every
    // portrait.
    instance->marineNameText->setText(marine.surname + ":");
    instance->marineProfilePhoto->picture = marine.customProfilePhoto;
    // The marine's own photo comes first. Otherwise marine 1 uses portrait 0, and at() throws for
    // a number outside the squad.
    if (marine.customProfilePhoto)
        instance->marineProfilePhoto->object().show();
    else
        instance->defaultProfilePhotoMarine.at(marine.marineNumber - 1)->show();
    return true;
}

bool DialogMessageWindowScript::displayForMiner(const std::string& heading, const std::string& message) {
    if (!display(heading, message))
        return false;
    instance->marineNameText->setText("Miner");
    instance->minerProfilePhoto->show();
    return true;
}

// Opens the window without a sender.
void DialogMessageWindowScript::open(const std::string& heading, const std::string& message) {
    object().show();
    headingText->setText(heading);
    messageText->setText(message);
    marineNameText->setText("");
    for (const Ref<SceneObject>& portrait : defaultProfilePhotoMarine)
        portrait->hide();
    minerProfilePhoto->hide();
    marineProfilePhoto->object().hide();
    // Still true from the previous message; left so, it would keep the new one from rising.
    isClosing = false;
    isWaiting = false;
    after(TIME_TO_LIVE, "die", &DialogMessageWindowScript::die);
}

void DialogMessageWindowScript::die() {
    isClosing = true;
}

void DialogMessageWindowScript::physicsStep() {
    if (!isClosing)
        waitWhileCovered();
    // The way is 80 units, so at 9 a step it takes nine steps, the last one of 8. The equality
    // test below relies on landing exactly on the target.
    moveTo(moveTowards(currentPosY, isClosing || isWaiting ? HIDDEN_Y : SHOWN_Y, SLIDE_PER_STEP));
    if (isClosing && currentPosY == HIDDEN_Y) {
        object().hide();
        GeneralDialogWindow::finishedDisplayingWindow();
    }
}

// It has no other place to go: beside the player's window it would lie over the drone's controls.
void DialogMessageWindowScript::waitWhileCovered() {
    const bool isCovered = place && WindowRules::isUnderOpenedWindow(*place);
    // Acts only when the cover changes; restarting the timer at every step would keep it from ever
    // running out.
    if (isCovered == isWaiting)
        return;
    isWaiting = isCovered;
    if (isWaiting)
        cancelTimer("die");
    else
        after(TIME_TO_LIVE, "die", &DialogMessageWindowScript::die);
}

void DialogMessageWindowScript::moveTo(float y) {
    currentPosY = y;
    object().setLocalPosition(withY(object().localPosition(), y));
}

void blinkObject::start() {
    every(blinkRate, blinkRate, "blinkIt", &blinkObject::blinkIt);
}

void blinkObject::blinkIt() {
    SceneObject& target = objectToBlink ? *objectToBlink : object();
    target.setActive(!target.isActiveSelf());
}

} // namespace lw
