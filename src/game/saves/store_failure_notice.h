#pragma once

#include "engine/core/class_wide.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// How the player hears that a setting, a flag or the crew roster could not be stored, as a failed save says "Save
// failed. Nothing was overwritten.", and that one of the game's files other than a save was found damaged, as a
// damaged slot says "SAVE DAMAGED". Every screen where the player changes one has a line for it, which starts hidden
// and hides itself again after a while; a notice shows on the running scene's line or, in a scene without one, on
// the line of the next scene that has one. Whoever stores then shows what is really stored.
class StoreFailureNotice {
public:
    static constexpr const char* TEXT = "Change not stored.\nThe data folder cannot be written.";
    // How long a line stays, as long as the failed save's.
    static constexpr float SECONDS_SHOWN = 8;

    // Set by the scene, as it builds the line and its text. Shows it at once if a notice waits for a line.
    static void shownBy(SceneObject& line, Text& text);

    // Runs `write`, which stores `what`. Whether it was stored: a failure of the store is logged and shown.
    static bool tryToStore(std::string_view what, const std::function<void()>& write);

    // Tells that one of the game's files is damaged, once a scene for each file; a save's slot tells of it instead.
    static void tellDamaged(std::string_view fileName);
    // From then on, each damaged file that the store reads is told so.
    static void listenToTheStore();
    // What the line says of damaged files, by their titles, such as "Crew roster damaged.\nDefaults in use." or
    // "Settings and 2 other files damaged.\nDefaults in use.".
    [[nodiscard]] static std::string damagedText(const std::vector<std::string>& titles);

private:
    static void show(std::string text);

    // The running scene's line and its text; empty in a scene that has none.
    static inline Ref<SceneObject> line;
    LW_CLASS_WIDE(line);
    static inline Ref<Text> lineText;
    LW_CLASS_WIDE(lineText);

    static inline bool isWaitingForALine = false;
    LW_CLASS_WIDE(isWaitingForALine);
    // What the line shows, or is to show once there is one.
    static inline std::string shownText;
    LW_CLASS_WIDE(shownText);
    // The titles of the damaged files told of since the last line was set, unless they wait for this one.
    static inline std::vector<std::string> damagedTitles;
    LW_CLASS_WIDE(damagedTitles);
};

} // namespace lw
