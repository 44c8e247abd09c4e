/*
 * Turns the sandbox form into the start parameters of a game. While the form is up, frame corrects
 * the rescue count; the start button then resets the parameters, stores the choices and numbers,
 * and moves on only if every number could be read.
 */
#include "game/frontend/sand_box_game_canvas_script.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/frontend/sandbox_fields.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"

#include <charconv>

namespace lw {
namespace {

using Chosen = SurvivalStartGameParameters;

template <class Number>
bool read(Ref<Text> field, Number& number) {
    // The whole text has to be the number: "12" is read, while an empty text, " 12" and "12a" are
    // not. After "12a" number already holds 12, so use it only when this returns true.
    const std::string& text = field->text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

// Some of the trapped miners have to be rescued, and no more than there are.
void SandBoxGameCanvasScript::frame() {
    int trapped = 0;
    int toRescue = 0;
    // With 5 trapped, 0 becomes 1 and 9 becomes 5. The upper limit is applied last, so with none
    // trapped the result is 0; std::clamp would be undefined there, its limits being crossed.
    if (read(textFieldCountMiners, trapped) && read(textFieldMinCountMinersToRescue, toRescue))
        textFieldMinCountMinersToRescue->setText(std::to_string(std::min(std::max(toRescue, 1), trapped)));
}

void SandBoxGameCanvasScript::startSandBoxGamedd() {
    // The reset has to come first, or it would wipe what the following lines store.
    Chosen::resetStatics();
    Chosen::setTypeSandBox();
    storeChoices();
    if (storeNumbers())
        sceneSelectorScript->goToInitialisingScreen();
}

bool SandBoxGameCanvasScript::storeNumbers() const {
    // Stops at the first number that cannot be read. Those before it are already stored, which
    // does no lasting harm because the next attempt starts with a reset.
    return read(textFieldStartingBalance, Chosen::startingBalance) &&
           read(textFieldWaveDuration, Chosen::waveDuration) && read(textFieldCountXenos, Chosen::countXenos) &&
           read(textFieldCountNests, Chosen::countNests) && read(textFieldNestReward, Chosen::nestReward) &&
           read(textFieldPodReward, Chosen::podReward) && read(textFieldCountMiners, Chosen::countMiners) &&
           read(textFieldMinCountMinersToRescue, Chosen::minCountMinersToRescue) &&
           read(textFieldDroneMalfunctionDuration, Chosen::droneMalfunctioningDuration) &&
           read(textFieldAlienQueensPerNest, Chosen::countQueensInEachNest) &&
           read(textFieldAlienQueenFrequency, Chosen::queenSpawnFrequency) &&
           read(textFieldCountMarines, Chosen::countMarines);
}

void SandBoxGameCanvasScript::storeChoices() const {
    Chosen::timeOfDay = SandBoxTimeOfDayFieldScript::timeOfDay;
    Chosen::nestStrength = SandBoxNestStrengthFieldScript::nestStrength;
    Chosen::quakeFrequency = SandBoxQuakeFrequencyFieldScript::quakeFrequency;
    Chosen::quakeSeverity = SandBoxQuakeSeverityFieldScript::quakeSeverity;
    Chosen::podsEnabled = toggleSupplyPodsEnabled->isOn();
    Chosen::droneMalfunctioning = toggleDroneMalfunction->isOn();
    Chosen::truckIsOperational = toggleTruckIsOperational->isOn();
    Chosen::ratioOfArmouredXenos = sliderRatioArmouredAliensPerNest->value();
}

} // namespace lw
