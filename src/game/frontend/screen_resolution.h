#pragma once

#include "engine/scene/behaviour.h"

#include <string>

namespace lw {

// One of the resolutions that the player is offered.
struct ScreenResolution {
    // Such as "1280x800".
    std::string resolution;
    bool matchesNativeAspcectRatio = true;

    [[nodiscard]] static ScreenResolution of(int width, int height);
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    bool operator==(const ScreenResolution& other) const { return resolution == other.resolution; }
};

// Measures the display at launch, and takes the stored resolution or chooses a modest one. It switches nothing, and
// must have started before anything else reads the native size.
class StoreNativeScreenResolutionScript : public Behaviour {
public:
    // Optional: shows what was found or chosen.
    Ref<Text> debugText;

    void setResolutionFromString(const std::string& resolution);

private:
    void start() override;
    void showDebugText(const std::string& text);
};

// Makes sure that a resolution is stored: the native size where its aspect is a common one, otherwise 800x600.
class SetTheScreenResolution : public Behaviour {
private:
    void start() override;
};

// Switches the screen to a fixed size when its scene starts.
class SetScreenResolution : public Behaviour {
public:
    int x = 1024;
    int y = 768;
    // In place of x and y: the largest 4:3 size that is narrower than the display.
    bool useHighest4by3ResAvailable = false;

    // Both do nothing when the screen has that size already.
    static void stChangeTo(int width, int height);
    void changeTo(int width, int height);

private:
    void start() override;
};

// Switches to the display's own size when its scene starts.
class setScreenResToNative : public Behaviour {
private:
    void start() override;
};

// Switches to the player's resolution when its scene starts.
class setScreenResToUserSelected : public Behaviour {
public:
    static void setResToUserSelected();

private:
    void start() override { setResToUserSelected(); }
};

// The same for the game scene, but that the tutorial runs at 800x600.
class setTheScreenResAsUserSelected : public Behaviour {
private:
    void start() override;
};

} // namespace lw
