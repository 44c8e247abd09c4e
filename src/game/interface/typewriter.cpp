/*
 * Types segments into a text field as time passes, or puts them all out at once on a tap. Each
 * `physicsStep` calls `typeIfDue`, which adds at most one character and closes the line once its
 * last one is out. `displayingTextImmediate` stops that typing and tells a first tap from a
 * second.
 */
#include "game/interface/typewriter.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/frontend/scene_selector_script.h"

namespace lw {
namespace {

bool continuesUtf8Character(char byte) {
    return (byte & 0xc0) == 0x80;
}

} // namespace

void Typewriter::start() {
    if (!targetTextField)
        targetTextField = object().get<Text>();
    audioSource = object().get<AudioSource>();
}

void Typewriter::enableCallBackObject() {
    if (callBackObjectToEnable)
        callBackObjectToEnable->show();
}

void Typewriter::typeIfDue() {
    // The later of the two times decides, so after a line the longer of `speed` and
    // `pauseBetweenSegments` is waited, not their sum.
    if (isFinished() || Time::now() <= std::max(nextUnPauseTime, nextCharTime))
        return;
    typeCharacter();
    if (currentChar == textSegments[currentSegment].size())
        endLine();
}

void Typewriter::typeCharacter() {
    const std::string_view line = textSegments[currentSegment];
    // A character goes out whole: at the start of "é" (0xC3 0xA9) `end` is 1, then 2, as 0xA9
    // continues it. In an empty line `end` stays 0, so nothing is added and `typeIfDue` ends the
    // line at once.
    std::size_t end = std::min(currentChar + 1, line.size());
    while (end < line.size() && continuesUtf8Character(line[end]))
        ++end;
    append(line.substr(currentChar, end - currentChar));
    currentChar = end;
    nextCharTime = Time::now() + speed;
    if (audioSource)
        audioSource->play();
}

void Typewriter::endLine() {
    append("\n");
    nextUnPauseTime = Time::now() + pauseBetweenSegments;
    currentChar = 0;
    ++currentSegment;
    if (audioSource)
        audioSource->stop();
}

void Typewriter::append(std::string_view text) {
    targetTextField->setText(targetTextField->text() + std::string(text));
}

void Typewriter::showEverything() {
    displayingTextImmediate = true;
    if (audioSource)
        audioSource->stop();
    // Drops what was typed so far, or those lines would appear twice.
    targetTextField->setText("");
    for (const std::string& segment : textSegments)
        append(segment + '\n');
    enableCallBackObject();
}

void vidiPrintText::physicsStep() {
    if (!isActivated || displayingTextImmediate)
        return;
    typeIfDue();
    if (isFinished())
        after(delayBeforeCallBack, "enableCallBackObject", &Typewriter::enableCallBackObject);
}

void vidiPrintText::displayAllTextImmediately() {
    if (!isActivated)
        return;
    // Still false when the typing ran to its end by itself, so even then the first tap only
    // rewrites the text.
    if (!displayingTextImmediate) {
        showEverything();
        return;
    }
    if (canvas1)
        canvas1->hide();
    if (canvas2)
        canvas2->show();
}

void vidiPrintText2::physicsStep() {
    if (displayingTextImmediate)
        return;
    typeIfDue();
    if (isFinished())
        enableCallBackObject();
}

void vidiPrintText2::displayAllTextImmediately() {
    if (displayingTextImmediate)
        sceneSelector->goToCrashCutScene1();
    else
        showEverything();
}

} // namespace lw
