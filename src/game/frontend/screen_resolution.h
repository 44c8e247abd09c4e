#pragma once

#include "engine/device/screen.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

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

// The option list of the display as measured: the native size, then the smaller sizes of its aspect that fit, largest
// first, and on phones 800x600 as well.
[[nodiscard]] std::vector<ScreenResolution> resolutionOptions();
// The stored resolution, when there is one and the display can show it: within its native size, or one of its modes.
[[nodiscard]] std::optional<Resolution> storedResolution();
// The stored resolution or, when there is none, what the settings screens would choose from the option list.
[[nodiscard]] std::string storedOrDefaultResolution(const std::vector<ScreenResolution>& options);

// Eight buttons, each of which stands for the entry of a list of resolutions with its number, and a marker over the
// button of the chosen one. The scene sets every reference.
struct ResolutionButtons {
    static constexpr int COUNT = 8;

    std::array<Ref<SceneObject>, COUNT> buttonScreenResolution;
    std::array<Ref<Text>, COUNT> buttonScreenResolutionText;
    std::array<Ref<SceneObject>, COUNT> buttonScreenResolutionSelected;
    std::array<Ref<Text>, COUNT> buttonScreenResolutionSelectedText;

    void hideAllSelected();
    // Labels and shows a button for each of the first eight entries, hides the rest, and hides the markers.
    void showAvailableResolutionButtons(const std::vector<ScreenResolution>& list);
    // Marks the first entry that is the player's resolution.
    void highlightSelectedResolution(const std::vector<ScreenResolution>& list);
    // Button `number`, counted from 1, marked at once; nothing when the list has no such entry.
    [[nodiscard]] const ScreenResolution* choose(const std::vector<ScreenResolution>& list, int number);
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

// Switches the screen to a fixed size when its scene starts.
class SetScreenResolution : public Behaviour {
public:
    int x = 1024;
    int y = 768;
    // In place of x and y: the largest 4:3 size that is narrower than the display.
    bool useHighest4by3ResAvailable = false;

    // Does nothing when the screen has that size already.
    static void stChangeTo(int width, int height);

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
