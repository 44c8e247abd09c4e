#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"
#include "game/marines/squad_size.h"

#include <array>
#include <string>

namespace lw {

class MarineScriptNew;

// The window that slides up with one radio message, from local height -346 to -266, and down again four seconds later.
// It sits on the window's panel, which starts active and hides itself. The height shifts the panel's rectangle, so
// lay that out 266 above where the open window belongs. It opens unasked, so while one of the player's windows lies
// over its place it waits down out of sight, and its four seconds begin again once the place is clear.
class DialogMessageWindowScript : public Behaviour {
public:
    // Set by the scene. The portraits are objects of their own, shown one at a time.
    Ref<Text> headingText;
    Ref<Text> messageText;
    Ref<Text> marineNameText;
    std::array<Ref<SceneObject>, SQUAD_SIZE> defaultProfilePhotoMarine;
    Ref<SceneObject> minerProfilePhoto;
    // For a marine with a photo of the player's own.
    Ref<RawImage> marineProfilePhoto;
    // Where the open window stands.
    Ref<SceneObject> place;

    // Each is false, and does nothing, while the window shows another message.
    static bool display(const std::string& heading, const std::string& message);
    static bool displayForMarine(const MarineScriptNew& marine, const std::string& heading, const std::string& message);
    static bool displayForMiner(const std::string& heading, const std::string& message);

    // Starts the slide down.
    void die();

private:
    static constexpr float HIDDEN_Y = -346;
    static constexpr float SHOWN_Y = -266;

    void start() override;
    void physicsStep() override;
    void open(const std::string& heading, const std::string& message);
    void moveTo(float y);
    void waitWhileCovered();

    static inline Ref<DialogMessageWindowScript> instance;
    LW_CLASS_WIDE(instance);
    float currentPosY = HIDDEN_Y;
    bool isClosing = false;
    bool isWaiting = false;
};

// Makes an object blink. The scene sets both fields.
class blinkObject : public Behaviour {
public:
    // The component's own object when empty.
    Ref<SceneObject> objectToBlink;
    // Seconds between one switch and the next.
    float blinkRate = 0.5f;

private:
    void start() override;
    void blinkIt();
};

} // namespace lw
