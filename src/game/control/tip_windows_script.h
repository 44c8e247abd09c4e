#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <array>
#include <string_view>

namespace lw {

class ButtonClickSound;

// The tips that are offered before a wave, one window at a time. It sits on the tips panel, which starts active with
// all its windows hidden, and must start after the game controller.
class TipWindowsScript : public Behaviour {
public:
    static constexpr int numberTipWindows = 19;
    // The plain tag of the flags file's value that says whether the tips are offered.
    static constexpr std::string_view ENABLED_TAG = "tipWindowsEnabled";

    // Set by the scene. The notice that tips have been switched off lies outside the panel and starts hidden.
    std::array<Ref<SceneObject>, numberTipWindows> tipWindow;
    Ref<SceneObject> tipWindowsDisabled;
    Ref<ButtonClickSound> buttonClickSound;

    // The countdown to the wave waits for this.
    static inline bool hasBeenClosed = false;
    LW_CLASS_WIDE(hasBeenClosed);

    [[nodiscard]] static bool areTipWindowsEnabled();
    static void setAndStoreTipWindowsEnabled();
    static void setAndStoreTipWindowsDisabled();

    // The panel's buttons. Closing is for this wave, cancelling for good.
    void nextTip();
    void prevTip();
    void showRandomTip();
    void closeHints();
    void cancelHints();

private:
    void start() override;
    void startDelayed();
    void turnToTip(int index);
    void showTipWindow(int index);
    void close();

    int currentTipNumber = 0;
};

} // namespace lw
