#pragma once

#include "engine/scene/behaviour.h"
#include "game/frontend/scene_selector_script.h"
#include "game/interface/conversation_step.h"

#include <span>

namespace lw {

// Plays a chain of timed steps, each of which shows one speaker's line in place of the last, and then leaves the scene.
class Conversation : public Behaviour {
public:
    // Set by the scene. Only a conversation with a miner needs his text.
    std::span<const ConversationStep> steps;
    Ref<Text> marineOneDialog;
    Ref<Text> marineTwoDialog;
    Ref<Text> minerDialog;
    Ref<SceneSelectorScript> sceneSelectorScript;
    // Optional: lets the scene give each step its voice and its picture.
    std::function<void(const ConversationStep&)> onStep;

    // The name of the step shown last; empty before the first.
    std::string currentDialog;

    // Takes the next step now. Before the first line, that is the first line.
    void skipToNextSpeechFragment();
    virtual void goToMainMenu() = 0;

private:
    void start() override;
    void print(ConversationStep::Speaker speaker, std::string_view line);

    std::size_t nextStep = 0;
};

// The prologue: the commanding officer and the sergeant take stock after the crash.
class SettingTheSceneConversationScript : public Conversation {
public:
    void goToMainMenu() override { sceneSelectorScript->goToGameMode(); }
};

// After the sixth wave the miners offer to repair the truck. The run type that led here carries the game on.
class MinersCanRepairTruckConversationScript : public Conversation {
public:
    void goToMainMenu() override { sceneSelectorScript->goToInitialisingScreen(); }
};

} // namespace lw
