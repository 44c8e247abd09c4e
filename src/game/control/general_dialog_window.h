#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <deque>
#include <string>

namespace lw {

// The radio: one queue for announcements, reports and requests for permission. Anybody may post; every three seconds
// the component hands the oldest message to the message window, or to the dialog that a request belongs to. It sits
// on the history panel, which must be active when the scene starts.
class GeneralDialogWindow : public Behaviour {
public:
    static constexpr int MESSAGE_GROUP_EXEMPT = -1;
    static constexpr int MESSAGE_GROUP_MARINE_RUN_TO_TRUCK = 1;

    static constexpr const char* TYPE_GENERIC = "generic";
    static constexpr const char* TYPE_NEST_PERMISSION = "alienNestCombatPermission";
    static constexpr const char* TYPE_OPEN_TRUCK_DOORS = "requestingTruckOpensDoor";
    static constexpr const char* TYPE_LEAVE_VEHICLE = "requestingLeaveVehicle";

    struct MessageToDisplay {
        int messageGroup = MESSAGE_GROUP_EXEMPT;
        // Empty counts as generic.
        std::string messageType;
        std::string heading;
        std::string message;
        // The sender, a marine or a miner; in a request about the truck, the truck.
        Ref<SceneObject> marine;
        // The nest that is asked about; in a request about the truck, who is asking.
        Ref<SceneObject> alienNest;

        [[nodiscard]] bool repeats(const MessageToDisplay& queued) const;
        bool operator==(const MessageToDisplay&) const = default;
    };

    // What every reset gives back: nothing waiting, nothing showing.
    struct Start {
        std::deque<MessageToDisplay> queueMessagesToDisplay;
        bool isCurrentlyDisplayingMessage = false;

        bool operator==(const Start&) const = default;
    };
    static Start statics;
    LW_CLASS_WIDE(statics);
    static constexpr std::deque<MessageToDisplay>& queueMessagesToDisplay = statics.queueMessagesToDisplay;
    static constexpr bool& isCurrentlyDisplayingMessage = statics.isCurrentlyDisplayingMessage;

    // Set by the scene: shows the last five messages, newest first.
    Ref<Text> historicalMessagesText;

    // A message that repeats a waiting one is dropped. One in a group takes the place of its sender's waiting one.
    static void displayMessage(std::string heading, std::string message);
    static void displayMessage(Ref<SceneObject> marine, std::string heading, std::string message,
                               std::string messageType = TYPE_GENERIC);
    static void displayMessage(Ref<SceneObject> marine, Ref<SceneObject> alienNest, std::string heading,
                               std::string message, std::string messageType);
    static void displayMessage(int messageGroup, Ref<SceneObject> marine, std::string heading, std::string message,
                               std::string messageType = {});
    // These are always queued.
    static void displayMessageForced(std::string heading, std::string message);
    static void displayMessageForced(Ref<SceneObject> marine, std::string heading, std::string message);

    static void finishedDisplayingWindow() { isCurrentlyDisplayingMessage = false; }
    static void resetStatics() { statics = {}; }

    void displayNextQueuedMessage();

private:
    static void post(MessageToDisplay message);

    void start() override;
    [[nodiscard]] bool show(const MessageToDisplay& message);
    [[nodiscard]] bool showInWindow(const MessageToDisplay& message);
    void addToHistory(const std::string& prefix, const MessageToDisplay& message);

    std::deque<std::string> queueHistoricalMessages;
};

inline GeneralDialogWindow::Start GeneralDialogWindow::statics;

} // namespace lw
