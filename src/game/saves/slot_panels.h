#pragma once

#include "engine/scene/behaviour.h"

#include <array>

namespace lw {

// A console page that lists the three save slots as their files have them, afresh each time it opens. The scene sets
// every field; each text is on an object of its own.
class SlotPanel : public Behaviour {
public:
    struct Row {
        Ref<SceneObject> emptyMessage;
        Ref<Text> waveNumberText;
        // Optional.
        Ref<Text> completionPercentageText;
        // Available while the slot can be loaded.
        Ref<Button> loadButton{};
    };

    std::array<Row, 3> slot;

    void populateSlots();
};

class OptionsLoadGameScript : public SlotPanel {
public:
    // Optional.
    Ref<SceneObject> gameLoadedSuccessfullyObject;

private:
    void onEnable() override;
};

} // namespace lw
