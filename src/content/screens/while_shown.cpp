#include "content/screens/while_shown.h"

#include "engine/scene/behaviour.h"

namespace lw::Kit {
namespace {

class Refresher : public Behaviour {
public:
    explicit Refresher(Action refresh) : refresh(std::move(refresh)) {}

private:
    void lateFrame() override { refresh(); }

    Action refresh;
};

} // namespace

void whileShown(Parent object, Action refresh) {
    object.object.add<Refresher>(std::move(refresh));
}

Text& keepCurrent(Text& text, std::function<std::string()> words) {
    whileShown(text, [&text, words = std::move(words)] { text.setText(words()); });
    return text;
}

} // namespace lw::Kit
