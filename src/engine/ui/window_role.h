#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace lw {

// What a window is to the player, which the rules that keep windows off one another's controls ask rather than its
// name: one that the player opened (a page, a unit's panel, the radio log, a camera, a list), or one that opened
// unasked (a question, a notice, a tip, advice, a radio message). `live()` lists the windows that are open.
class WindowRole : public Listed<WindowRole> {
public:
    enum Kind { Opened, Unasked };

    WindowRole() = default;
    WindowRole(Kind kind, std::function<void()> close) : kind(kind), close(std::move(close)) {}

    Kind kind = Opened;
    // How the window is closed when another of the player's windows opens over it and takes its place.
    std::function<void()> close;

    // Set by the rules once they have seen it open; a window that closes is new again when it next opens.
    bool isSeenOpen = false;

private:
    void onDisable() override { isSeenOpen = false; }
};

} // namespace lw
