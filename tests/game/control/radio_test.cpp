#include "engine/ui/image.h"
#include "engine/ui/text.h"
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
    EXPECT_EQ(waitingHeadings(), "AADCE");
}

TEST_F(RadioTest, MessagesAreShownOneAtATimeAndTheLastFiveAreKept) {
    for (const char* heading : {"1", "2", "3", "4", "5"})
        Radio::displayMessage(heading, "x");
    Radio::displayMessage(addMarine(3).object(), "6", "x");

    runSeconds(8.5f);
    EXPECT_EQ(window.headingText->text(), "1");
    EXPECT_EQ(window.object().localPosition().y, -266);
    runSeconds(27);
    EXPECT_EQ(window.marineNameText->text(), "Reyes:");
    EXPECT_TRUE(window.defaultProfilePhotoMarine[2]->isActive());
    EXPECT_TRUE(history.text().starts_with("[Reyes]\n6 : x\n---"));
    EXPECT_TRUE(history.text().ends_with("---\n2 : x"));
    runSeconds(5);
    EXPECT_FALSE(window.object().isActive());
}

TEST_F(RadioTest, NothingLeftOverBlocksTheQueue) {
    Radio::isCurrentlyDisplayingMessage = true;
    Radio::resetStatics();

    SceneObject& nest = SceneObject::create("nest");
    Radio::displayMessage(addMarine(1).object(), nest, "", "", Radio::TYPE_NEST_PERMISSION);
    nest.destroyNow();
    MarineScriptNew& fallen = addMarine(2);
    Radio::displayMessage(fallen.object(), "Help", "me");
    fallen.isDead = true;
    Radio::displayMessage("Still", "here");

    runSeconds(11.5f);
    EXPECT_EQ(history.text(), "Still : here");
}

} // namespace
} // namespace lw
