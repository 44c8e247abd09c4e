/*
 * Runs a scripted conversation on a timer. Every advance shows one line and books the next advance
 * after that step's delay, until the list runs out and the subclass decides where the game goes.
 */
#include "game/interface/conversation.h"

#include "engine/ui/text.h"

#include <fmt/format.h>

namespace lw {

void Conversation::start() {
    constexpr float OPENING_SILENCE = 2;
    print(ConversationStep::Nobody, {});
    after(OPENING_SILENCE, "startConversation", &Conversation::skipToNextSpeechFragment);
}

void Conversation::skipToNextSpeechFragment() {
    // A skip by hand leaves the earlier advance pending; uncancelled, it would cut the new line
    // short.
    cancelTimers();
    if (nextStep == steps.size()) {
        goToMainMenu();
        return;
    }
    const ConversationStep& step = steps[nextStep++];
    currentDialog = step.name;
    print(step.speaker, step.line);
    after(step.delay, "nextStep", &Conversation::skipToNextSpeechFragment);
    if (onStep)
        onStep(step);
}

void Conversation::print(ConversationStep::Speaker speaker, std::string_view line) {
    const std::array texts{marineOneDialog, marineTwoDialog, minerDialog};
    for (const Ref<Text>& text : texts)
        if (text)
            text->setText("");
    // The speaker's enum value is the index into texts, so both must keep the same order.
    if (speaker != ConversationStep::Nobody)
        texts[speaker]->setText(fmt::format("\"{}\"", line));
}

} // namespace lw
