/*
 * Attaches small behaviours to scene objects so that they look after themselves while active.
 * whileShown is the base: it runs an action late in the frame, and the text and placement helpers
 * are actions given to it. standsInFor instead reacts to its cover being switched on and off.
 */
#include "content/screens/while_shown.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"
#include "game/interface/window_rules.h"

namespace lw::Kit {
namespace {

class Refresher : public Behaviour {
public:
    explicit Refresher(Action refresh) : refresh(std::move(refresh)) {}

private:
    void lateFrame() override { refresh(); }

    Action refresh;
};

class StandIn : public Behaviour {
public:
    explicit StandIn(Ref<SceneObject> covered) : covered(std::move(covered)) {}

private:
    void onEnable() override { setCoveredShown(false); }
    // The covered object is shown again whenever the cover goes off, even if something else had
    // hidden it in the meantime.
    void onDisable() override { setCoveredShown(true); }

    void setCoveredShown(bool isShown) {
        if (covered)
            covered->setActive(isShown);
    }

    Ref<SceneObject> covered;
};

// Still shown, so that it comes back by itself once there is room, and whoever shows and hides it need know nothing.
void waitAboveTheScreen(Place& place, const Box2& box) {
    // Moves the box up by the y of its lower edge: one from y = 40 to 90 ends up at -50 to 0, just
    // out of sight.
    place.offsetMin.y -= box.max.y;
    place.offsetMax.y -= box.max.y;
}

} // namespace

void whileShown(Parent object, Action refresh) {
    object.object.add<Refresher>(std::move(refresh));
}

Text& keepCurrent(Text& text, std::function<std::string()> words) {
    whileShown(text, [&text, words = std::move(words)] { text.setText(words()); });
    return text;
}

void makesWayForOpened(SceneObject& object, Place home) {
    whileShown(object, [&object, home] {
        Place& place = object.get<UiRect>()->place;
        // Back to its home before measuring; otherwise each frame's shift would be added to the
        // last one's.
        place = home;
        const Box2 box = frameOf(object).bounds();
        if (const std::optional<float> across = WindowRules::shiftClearOfOpened(box, Theme::MARGIN)) {
            place.offsetMin.x += *across;
            place.offsetMax.x += *across;
        } else {
            waitAboveTheScreen(place, box);
        }
    });
}

void hidesUnderOpened(SceneObject& object) {
    // Home is the place at the time of this call, so set the place first: later changes to it are
    // overwritten in the next frame.
    whileShown(object, [&object, home = object.get<UiRect>()->place] {
        Place& place = object.get<UiRect>()->place;
        place = home;
        if (WindowRules::isUnderOpenedWindow(object))
            waitAboveTheScreen(place, frameOf(object).bounds());
    });
}

void standsInFor(Parent cover, SceneObject& covered) {
    cover.object.add<StandIn>(covered);
}

} // namespace lw::Kit
