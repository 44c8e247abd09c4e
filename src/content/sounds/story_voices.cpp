/*
 * Registers the voices of the story's radio calls and conversations, and the boom of the title.
 * The words come from the story texts, so a line changed there is spoken anew under the same clip
 * name when the recipes are next run.
 */
#include "content/sounds/sounds.h"

#include "content/texts/story_texts.h"

namespace lw::synth {
namespace {

void addCalls(SoundBank& bank, std::span<const Story::RadioCall> calls) {
    for (const Story::RadioCall& call : calls)
        bank.addLine(call.clip, call.voice, call.words);
}

void addDialogue(SoundBank& bank, const Story::Dialogue& dialogue) {
    // In the order of ConversationStep::Speaker.
    constexpr Speaker VOICES[] = {Speaker::Commander, Speaker::Sergeant, Speaker::Engineer};
    // Steps spoken by Nobody have no voice and must not reach VOICES, which is indexed by the
    // speaker; a new speaker needs an entry there.
    for (const ConversationStep& step : dialogue.steps)
        if (step.speaker != ConversationStep::Nobody)
            bank.addLine(dialogue.clipOf(step), VOICES[step.speaker], std::string(step.line));
}

} // namespace

void addStoryVoices(SoundBank& bank) {
    addCalls(bank, Story::DESCENT);
    addCalls(bank, Story::ESCAPE);
    addCalls(bank, Story::RESCUE);
    addDialogue(bank, Story::PROLOGUE);
    addDialogue(bank, Story::TRUCK_TALK);
    bank.add("titleHit", 0.7f, [] {
        // The tone drops from 70 to 55 Hz in its first half and then holds. With the tail the
        // whole lasts 6 s.
        return (sine(3, {70, 55, 55}).struck(3, 0.01f) + clang(3.5f, 110) * 0.35f + clang(3.5f, 220) * 0.15f)
            .reverberant(2.5f, 0.5f);
    });
}

} // namespace lw::synth
