/*
 * Follows radio messages from the static queue, through the window that shows them one at a time,
 * to the history text. Messages enter by the overloads of displayMessage, which may drop a repeat
 * or replace an older report. The fixture builds the window's panel by hand and lets engine time
 * move the queue on. Messages about a dead or destroyed subject must not hold up those behind
 * them, and neither must an open question about a nest.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/aliens/alien_nest_script.h"
#include "game/aliens/requesting_permission_to_engage_nest_script.h"
#include "game/control/dialog_message_window_script.h"
#include "game/control/general_dialog_window.h"
#include "game/marines/marine_script_new.h"
#include "support/engine_test.h"

namespace lw {
namespace {

using Radio = GeneralDialogWindow;

class RadioTest : public EngineTest {
protected:
    RadioTest() {
        // The queue and its flags are static, so they are cleared before the radio and its window
        // first run.
        Radio::resetStatics();
        SceneObject::create("history").add<Radio>().historicalMessagesText = history;
        SceneObject& panel = window.object();
        window.headingText = panel.addChild("heading").add<Text>();
        window.messageText = panel.addChild("message").add<Text>();
        window.marineNameText = panel.addChild("name").add<Text>();
        window.minerProfilePhoto = panel.addChild("miner");
        window.marineProfilePhoto = panel.addChild("photo").add<RawImage>();
        for (Ref<SceneObject>& portrait : window.defaultProfilePhotoMarine)
            portrait = panel.addChild("portrait");
    }

    // Inactive, so that it does nothing by itself.
    static MarineScriptNew& addMarine(int number) {
        auto& marine = SceneObject::create("marine").hide().setTag("Marine").add<MarineScriptNew>();
        marine.marineNumber = number;
        marine.surname = "Reyes";
        return marine;
    }

    // Joins the headings in queue order, so one string checks both what is waiting and in which
    // order.
    static std::string waitingHeadings() {
        std::string headings;
        for (const Radio::MessageToDisplay& message : Radio::queueMessagesToDisplay)
            headings += message.heading;
        return headings;
    }

    Text& history = SceneObject::create("text").add<Text>();
    DialogMessageWindowScript& window = SceneObject::create("window").add<DialogMessageWindowScript>();
};

TEST_F(RadioTest, RepeatsAreDroppedAndAMarinesLatestTruckReportReplacesHisLast) {
    SceneObject& one = addMarine(1).object();
    SceneObject& two = addMarine(2).object();
    Radio::displayMessage("A", "text");
    Radio::displayMessage("A", "text");
    Radio::displayMessageForced("A", "text");
    Radio::displayMessage(Radio::MESSAGE_GROUP_MARINE_RUN_TO_TRUCK, one, "B", "");
    Radio::displayMessage(Radio::MESSAGE_GROUP_MARINE_RUN_TO_TRUCK, two, "C", "");
    Radio::displayMessage(Radio::MESSAGE_GROUP_MARINE_RUN_TO_TRUCK, one, "D", "");
    Radio::displayMessage(SceneObject::create("truck"), one, "E", "", Radio::TYPE_OPEN_TRUCK_DOORS);
    Radio::displayMessage(SceneObject::create("truck"), two, "F", "", Radio::TYPE_OPEN_TRUCK_DOORS);
    // The second A is dropped as a repeat, but the forced one is queued. D replaces B, from the
    // same marine, and takes its place ahead of C. F is dropped because a message about the truck
    // doors is already waiting, although it names another truck object and another marine.
    EXPECT_EQ(waitingHeadings(), "AADCE");
}

TEST_F(RadioTest, MessagesAreShownOneAtATimeAndTheLastFiveAreKept) {
    for (const char* heading : {"1", "2", "3", "4", "5"})
        Radio::displayMessage(heading, "x");
    Radio::displayMessage(addMarine(3).object(), "6", "x");

    runSeconds(8.5f);
    EXPECT_EQ(window.headingText->text(), "1");
    EXPECT_EQ(window.object().localPosition().y, -266);
    // At 35.5 seconds the sixth message is up. Its marine has number 3, and the portraits count
    // from 0, so his is at index 2.
    runSeconds(27);
    EXPECT_EQ(window.marineNameText->text(), "Reyes:");
    EXPECT_TRUE(window.defaultProfilePhotoMarine[2]->isActive());
    // The newest comes first. Six were shown and five are kept, so the text ends with 2, and 1 has
    // gone.
    EXPECT_TRUE(history.text().starts_with("[Reyes]\n6 : x\n---"));
    EXPECT_TRUE(history.text().ends_with("---\n2 : x"));
    runSeconds(5);
    EXPECT_FALSE(window.object().isActive());
}

TEST_F(RadioTest, NothingLeftOverBlocksTheQueue) {
    // Set as if a message were still on show. Unless the reset clears it, the queue waits for a
    // window that never closes.
    Radio::isCurrentlyDisplayingMessage = true;
    Radio::resetStatics();

    SceneObject& nest = SceneObject::create("nest");
    Radio::displayMessage(addMarine(1).object(), nest, "", "", Radio::TYPE_NEST_PERMISSION);
    // The nest goes, and below the marine dies, after their messages were queued but before these
    // could be shown. Neither may reach the history.
    nest.destroyNow();
    MarineScriptNew& fallen = addMarine(2);
    Radio::displayMessage(fallen.object(), "Help", "me");
    fallen.isDead = true;
    Radio::displayMessage("Still", "here");

    runSeconds(11.5f);
    EXPECT_EQ(history.text(), "Still : here");
}

// The radio says nothing else while the question is open, so one that nobody can answer any more must not stay.
TEST_F(RadioTest, AQuestionAboutANestClosesUnansweredWhenItsNestOrItsMarineIsGone) {
    using Dialog = RequestingPermissionToEngageNestScript;
    // The question's panel and pictures are static fields, filled before the component that uses
    // them is added. The same panel serves all three passes of the loop.
    SceneObject& panel = SceneObject::create("question");
    panel.addChild("marineName").add<Text>();
    for (Ref<SceneObject>& portrait : Dialog::defaultProfilePhotoMarine)
        portrait = panel.addChild("portrait");
    Dialog::marineProfilePhoto = panel.addChild("photo").add<RawImage>();
    Dialog::requestPermissionToEngageNestPanel = panel;
    SceneObject::create("dialog").add<Dialog>();

    enum class Overtaken { NestDestroyed, NestDead, MarineDead };
    for (const Overtaken overtaken : {Overtaken::NestDestroyed, Overtaken::NestDead, Overtaken::MarineDead}) {
        SCOPED_TRACE(static_cast<int>(overtaken));
        MarineScriptNew& marine = addMarine(4);
        auto& nest = SceneObject::create("nest").hide().add<AlienNestScript>();
        nest.nestNumber = 3;
        Radio::displayMessage(marine.object(), nest.object(), "", "", Radio::TYPE_NEST_PERMISSION);
        runSeconds(5.5f);
        ASSERT_TRUE(panel.isActive());
        // The marine is inactive and does not set this himself. Closing the question has to clear
        // it, or he would go on waiting.
        marine.alienNestCombatWaitingForPermission = true;
        // Queued while the question is open, so it can be shown only once that has closed.
        Radio::displayMessage("WAVE COMPLETE!", "");

        if (overtaken == Overtaken::NestDestroyed)
            nest.object().destroyNow();
        else if (overtaken == Overtaken::NestDead)
            nest.isDead = true;
        else
            marine.isDead = true;
        runSeconds(0.6f);
        EXPECT_FALSE(panel.isActive());
        EXPECT_FALSE(marine.alienNestCombatWaitingForPermission);
        // Nest 3 is at index 2. The question closes without an answer, yet the marine ends up with
        // permission.
        EXPECT_TRUE(marine.hasPermissionToAttackNest[2]);
        runSeconds(3);
        EXPECT_TRUE(history.text().starts_with("WAVE COMPLETE!")) << history.text();
        // Gives the message time to leave the window before the next pass queues its question.
        runSeconds(5);
    }
}

} // namespace
} // namespace lw
