#pragma once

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

    void select(const std::string& value);

protected:
    SandBoxChoiceField(std::string& chosen, std::string chosenAtStart)
        : chosen(chosen), chosenAtStart(std::move(chosenAtStart)) {}

private:
    void start() override { select(chosenAtStart); }

    std::string& chosen;
    std::string chosenAtStart;
};

class SandBoxTimeOfDayFieldScript : public SandBoxChoiceField {
public:
    static inline std::string timeOfDay;
    SandBoxTimeOfDayFieldScript() : SandBoxChoiceField(timeOfDay, "DAY") {}
};

class SandBoxNestStrengthFieldScript : public SandBoxChoiceField {
public:
    static inline std::string nestStrength;
    SandBoxNestStrengthFieldScript() : SandBoxChoiceField(nestStrength, "LOW") {}
};

class SandBoxQuakeSeverityFieldScript : public SandBoxChoiceField {
public:
    static inline std::string quakeSeverity;
    SandBoxQuakeSeverityFieldScript() : SandBoxChoiceField(quakeSeverity, "LOW") {}
};

class SandBoxQuakeFrequencyFieldScript : public SandBoxChoiceField {
public:
    static inline std::string quakeFrequency;
    SandBoxQuakeFrequencyFieldScript() : SandBoxChoiceField(quakeFrequency, "LOW") {}
};

} // namespace lw
