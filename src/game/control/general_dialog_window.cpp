/*
 * Queues messages for the player and releases them one at a time. The displayMessage overloads go
 * through post, which drops repeats and replaces superseded reports; the forced ones append
 * directly. A repeating timer takes the front message, discards it if isStale says so, and
 * otherwise routes it by messageType to a permission dialog or the message window. Showing one
 * sets isCurrentlyDisplayingMessage, which holds back the rest until finishedDisplayingWindow
 * clears it. A message that could not be shown stays at the front for the next tick.
 */
#include "game/control/general_dialog_window.h"

#include "engine/ui/text.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/requesting_permission_to_engage_nest_script.h"
#include "game/control/dialog_message_window_script.h"
#include "game/control/game_tag_comparer.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/marines/marine_script_new.h"
#include "game/support/miner_script.h"
#include "game/support/truck_permission_dialogs.h"
#include "game/support/vehicle_script.h"

#include <fmt/format.h>

namespace lw {
namespace {

using Message = GeneralDialogWindow::MessageToDisplay;

constexpr std::size_t HISTORY_LENGTH = 5;
constexpr std::string_view LINE_SEP = "\n----------------------------------------------\n";

bool isAboutTruckDoors(const Message& message) {
    return message.messageType == GeneralDialogWindow::TYPE_OPEN_TRUCK_DOORS ||
           message.messageType == GeneralDialogWindow::TYPE_LEAVE_VEHICLE;
}

Ref<MarineScriptNew> sendingMarine(const Message& message) {
    return GameTagComparer::isMarine(message.marine) ? message.marine->get<MarineScriptNew>() : nullptr;
}

Ref<MinerScript> sendingMiner(const Message& message) {
    return GameTagComparer::isMiner(message.marine) ? message.marine->get<MinerScript>() : nullptr;
}

// Whether events have overtaken a message while it waited.
bool isStale(const Message& message) {
    const Ref<VehicleScript> truck = SceneLinks::mainTruckVehicleScript;
    // Door requests are settled first and return early, because their marine field holds the truck
    // and says nothing about a dead sender.
    if (isAboutTruckDoors(message))
        return truck->doorsOpen || !message.alienNest;

    const Ref<MarineScriptNew> marine = sendingMarine(message);
    const Ref<MinerScript> miner = sendingMiner(message);
    if ((marine && marine->isDead) || (miner && miner->isDead))
        return true;
    // Insisting on both the marine and the nest here is what lets askAboutNest dereference them
    // unchecked.
    if (message.messageType == GeneralDialogWindow::TYPE_NEST_PERMISSION)
        return !marine || !message.alienNest || message.alienNest->get<AlienNestScript>()->isDead;
    // Matched by the exact heading, so rewording it where the message is posted would switch this
    // test off.
    if (message.heading == "STOP THE TRUCK")
        return !truck->isMoving || truck->isBlockedByObstacle();
    return message.messageGroup == GeneralDialogWindow::MESSAGE_GROUP_MARINE_RUN_TO_TRUCK &&
           message.heading == "Holding Position" && marine &&
           marine->state == MarineScriptNew::STATE_RUN_TOWARDS_VEHICLE;
}

// False keeps the request at the front of the queue, so the dialog is tried again at the next tick
// unless the request has gone stale; meanwhile the marine is told to wait.
bool askAboutNest(const Message& request) {
    const int nestNumber = request.alienNest->get<AlienNestScript>()->nestNumber;
    if (RequestingPermissionToEngageNestScript::displayForMarine(request.marine, nestNumber, request.alienNest))
        return true;
    sendingMarine(request)->waitingForPermissionToEngageAlienNest();
    return false;
}

bool askToOpenDoors(const Message& request) {
    using Dialog = RequestingPermissionToOpenTruckDoors;
    return request.message.empty() ? Dialog::displayForTruck(request.marine, request.alienNest)
                                   : Dialog::displayForTruck(request.marine, request.alienNest, request.message);
}

} // namespace

// The comparison is not symmetric: a waiting message with a group below 1 matches any group, and
// one with an empty type matches any type. One waiting in group -1 thus blocks the same message
// posted in group 1 if their types agree, but one waiting in group 1 does not block a copy in
// group -1.
bool GeneralDialogWindow::MessageToDisplay::repeats(const MessageToDisplay& queued) const {
    // One request about the doors speaks for everybody.
    if (isAboutTruckDoors(*this) && messageType == queued.messageType)
        return true;
    return (queued.messageGroup < 1 || messageGroup == queued.messageGroup) &&
           (queued.messageType.empty() || messageType == queued.messageType) && marine == queued.marine &&
           alienNest == queued.alienNest && heading == queued.heading && message == queued.message;
}

void GeneralDialogWindow::displayMessage(std::string heading, std::string message) {
    displayMessage(Ref<SceneObject>(), std::move(heading), std::move(message));
}

void GeneralDialogWindow::displayMessage(Ref<SceneObject> marine, std::string heading, std::string message,
                                         std::string messageType) {
    displayMessage(marine, Ref<SceneObject>(), std::move(heading), std::move(message), std::move(messageType));
}

void GeneralDialogWindow::displayMessage(Ref<SceneObject> marine, Ref<SceneObject> alienNest, std::string heading,
                                         std::string message, std::string messageType) {
    post({MESSAGE_GROUP_EXEMPT, std::move(messageType), std::move(heading), std::move(message), marine, alienNest});
}

void GeneralDialogWindow::displayMessage(int messageGroup, Ref<SceneObject> marine, std::string heading,
                                         std::string message, std::string messageType) {
    post({messageGroup, std::move(messageType), std::move(heading), std::move(message), marine, nullptr});
}

void GeneralDialogWindow::displayMessageForced(std::string heading, std::string message) {
    displayMessageForced(Ref<SceneObject>(), std::move(heading), std::move(message));
}

// Skips post, so the same text can wait twice. It still joins at the back and has to pass isStale
// like the rest.
void GeneralDialogWindow::displayMessageForced(Ref<SceneObject> marine, std::string heading, std::string message) {
    queueMessagesToDisplay.push_back(
        {MESSAGE_GROUP_EXEMPT, TYPE_GENERIC, std::move(heading), std::move(message), marine, nullptr});
}

void GeneralDialogWindow::post(MessageToDisplay message) {
    if (std::ranges::any_of(queueMessagesToDisplay, [&](const Message& queued) { return message.repeats(queued); }))
        return;
    // A marine whose group 1 report is waiting and who posts a different one of the same type
    // keeps a single entry: the newer text at the older one's place in the queue. Exempt messages
    // replace nothing and line up in order.
    const auto superseded = std::ranges::find_if(queueMessagesToDisplay, [&](const Message& queued) {
        return message.messageGroup != MESSAGE_GROUP_EXEMPT && queued.messageGroup == message.messageGroup &&
               queued.marine == message.marine && queued.messageType == message.messageType;
    });
    if (superseded == queueMessagesToDisplay.end())
        queueMessagesToDisplay.push_back(std::move(message));
    else
        *superseded = std::move(message);
}

void GeneralDialogWindow::start() {
    // The first look comes after five seconds, the next ones at intervals of three.
    every(5, 3, "displayNextQueuedMessage", &GeneralDialogWindow::displayNextQueuedMessage);
}

void GeneralDialogWindow::displayNextQueuedMessage() {
    if (RunState::isTutorialMode) {
        cancelTimers();
        return;
    }
    if (RunState::isPausedOrPlacing() || queueMessagesToDisplay.empty() || isCurrentlyDisplayingMessage)
        return;

    const Message& next = queueMessagesToDisplay.front();
    // A stale message is dropped without setting the flag but uses up the tick: with two stale
    // ones ahead, the third is reached six seconds later.
    if (!isStale(next)) {
        if (!show(next))
            return;
        isCurrentlyDisplayingMessage = true;
    }
    // The pop comes last because next refers to the front element, which must outlive the call to
    // show.
    queueMessagesToDisplay.pop_front();
}

bool GeneralDialogWindow::show(const MessageToDisplay& message) {
    if (message.messageType == TYPE_NEST_PERMISSION)
        return askAboutNest(message);
    if (message.messageType == TYPE_OPEN_TRUCK_DOORS)
        return askToOpenDoors(message);
    if (message.messageType == TYPE_LEAVE_VEHICLE)
        return RequestingPermissionToLeaveVehicle::displayForTruck(message.marine, message.alienNest);
    return showInWindow(message);
}

bool GeneralDialogWindow::showInWindow(const MessageToDisplay& message) {
    using Window = DialogMessageWindowScript;
    const Ref<MarineScriptNew> marine = sendingMarine(message);
    const bool isShown = marine                  ? Window::displayForMarine(*marine, message.heading, message.message)
                         : sendingMiner(message) ? Window::displayForMiner(message.heading, message.message)
                                                 : Window::display(message.heading, message.message);
    // Recorded only once it has appeared, so a message that took several tries enters the history
    // once.
    if (isShown)
        addToHistory(marine ? "[" + marine->surname + "]\n" : "", message);
    return isShown;
}

void GeneralDialogWindow::addToHistory(const std::string& prefix, const MessageToDisplay& message) {
    const bool hasBothParts = !message.heading.empty() && !message.message.empty();
    queueHistoricalMessages.push_front(prefix + message.heading + (hasBothParts ? " : " : " " + prefix) +
                                       message.message);
    // Each call adds one entry, so removing one is enough to hold the limit: a sixth pushes out
    // the oldest.
    if (queueHistoricalMessages.size() > HISTORY_LENGTH)
        queueHistoricalMessages.pop_back();
    historicalMessagesText->setText(fmt::to_string(fmt::join(queueHistoricalMessages, LINE_SEP)));
}

} // namespace lw
