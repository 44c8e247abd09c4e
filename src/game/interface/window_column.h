#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/ui_rect.h"

#include <optional>
#include <vector>

namespace lw {

// The windows that open unasked at the top of the view: questions that wait for an answer, short notices, tips and
// advice. They share one column down the middle of the view, of two lanes where the view is wide enough, in order of
// rank, each whole and none over another; of one rank the newest is highest. A window for which there is no room yet
// waits above the screen, still open, until one above it closes, and a note under the last says how many wait. In a
// fight the column keeps to the top of the view, so that the middle stays clear for the fight. Whoever opens or closes
// a window needs to know nothing of this: the column looks at them after every frame. Nor does one, or the note, lie
// over a window that the player has opened (those that `WindowRules` counts): it moves aside, or below that window,
// or waits while there is no room clear of it; the note then waits with it, and shows once it has room.
class WindowColumn : public Behaviour {
public:
    struct Member {
        Ref<SceneObject> window;
        // Lower ranks lie higher.
        int rank = 0;
        // A card is as wide as the column allows and as high as its text needs, with `around` about the text.
        // Without a text the window keeps the size that its place gives it.
        Ref<Text> text;
        Vec2 around{};
    };

    // Set by the scene. Each window's parent covers the screen.
    std::vector<Member> windows;
    // The note of how many wait, which the column shows and hides, with its text.
    Ref<SceneObject> waitingNote;
    Ref<Text> waitingCount;
    // While shown, the column begins below `above` and ends above `below`.
    std::vector<Ref<SceneObject>> above;
    std::vector<Ref<SceneObject>> below;
    // In units of the interface: where the column may begin, its gaps, the room kept at each side for the panels
    // there, and its cards' least and greatest width. `bottom` is kept clear of the bottom of the screen, and
    // `margin` of its sides by a window that makes way for a panel.
    float top = 52;
    float margin = 16;
    float gap = 8;
    float bottom = 68;
    float sides = 296;
    float narrowestCard = 360;
    // In a fight the column ends this share of the view's height from the top.
    float fightShare = 0.4f;
    float widestCard = 520;

private:
    struct Placed {
        Vec2 size{};
        // When it was last seen to open, for newest first.
        std::uint64_t openedAt = 0;
        bool wasOpen = false;
    };

    void lateFrame() override;
    [[nodiscard]] std::vector<std::size_t> openInOrder();
    [[nodiscard]] Box2 room() const;
    // Where the window may lie clear of the player's windows and of `others`, nearest the box that the column gave
    // it, within the column's room; nothing if there is no such place.
    [[nodiscard]] std::optional<Box2> clearPlace(const Box2& box, const Box2& column,
                                                 const std::vector<Box2>& others) const;
    void showWaiting(std::size_t count, float y, const Box2& column, const std::vector<Box2>& shown);
    [[nodiscard]] Vec2 sizeOf(const Member& member, const Placed& placed, float cardWidth) const;

    std::vector<Placed> placed;
    std::uint64_t openings = 0;
};

} // namespace lw
