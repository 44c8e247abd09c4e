#include "content/screens/while_shown.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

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
    void onDisable() override { setCoveredShown(true); }

    void setCoveredShown(bool isShown) {
        if (covered)
            covered->setActive(isShown);
    }

    Ref<SceneObject> covered;
};

} // namespace

void whileShown(Parent object, Action refresh) {
    object.object.add<Refresher>(std::move(refresh));
}

Text& keepCurrent(Text& text, std::function<std::string()> words) {
    whileShown(text, [&text, words = std::move(words)] { text.setText(words()); });
    return text;
}

void standsInFor(Parent cover, SceneObject& covered) {
    cover.object.add<StandIn>(covered);
}

} // namespace lw::Kit
