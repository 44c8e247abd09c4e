/*
 * Holds the sandbox form's choices of a word. Each derived field owns a class-wide string and
 * lends it to the base, which writes every selection there, so the form can read the choice
 * without a reference to the field.
 */
#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <string>
#include <vector>

namespace lw {

// One of several words, chosen on the sandbox form. The choice is class-wide, and starts afresh with each form.
class SandBoxChoiceField : public Behaviour {
public:
    struct Choice {
        std::string value;
        Ref<SceneObject> button;
        Ref<SceneObject> buttonSelected;
    };

    // Set by the scene.
    std::vector<Choice> choices;

    // The value is stored even if no choice has it; then every plain button shows and none is
    // selected.
    void select(const std::string& value);

protected:
    SandBoxChoiceField(std::string& chosen, std::string chosenAtStart)
        : chosen(chosen), chosenAtStart(std::move(chosenAtStart)) {}

private:
    // The class-wide string outlives the form, so the default is selected again here, which also
    // sets the buttons to match.
    void start() override { select(chosenAtStart); }

    // Refers to the derived class's static string, which outlives the field.
    std::string& chosen;
    std::string chosenAtStart;
};

class SandBoxTimeOfDayFieldScript : public SandBoxChoiceField {
public:
    static inline std::string timeOfDay;
    LW_CLASS_WIDE(timeOfDay);
    SandBoxTimeOfDayFieldScript() : SandBoxChoiceField(timeOfDay, "DAY") {}
};

class SandBoxNestStrengthFieldScript : public SandBoxChoiceField {
public:
    static inline std::string nestStrength;
    LW_CLASS_WIDE(nestStrength);
    SandBoxNestStrengthFieldScript() : SandBoxChoiceField(nestStrength, "LOW") {}
};

class SandBoxQuakeSeverityFieldScript : public SandBoxChoiceField {
public:
    static inline std::string quakeSeverity;
    LW_CLASS_WIDE(quakeSeverity);
    SandBoxQuakeSeverityFieldScript() : SandBoxChoiceField(quakeSeverity, "LOW") {}
};

class SandBoxQuakeFrequencyFieldScript : public SandBoxChoiceField {
public:
    static inline std::string quakeFrequency;
    LW_CLASS_WIDE(quakeFrequency);
    SandBoxQuakeFrequencyFieldScript() : SandBoxChoiceField(quakeFrequency, "LOW") {}
};

} // namespace lw
