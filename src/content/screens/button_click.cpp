/*
 * Gives a scene one shared click sound: the path lookup finds the object that an earlier call
 * made, and a new one is created only when that finds nothing.
 */
#include "content/screens/button_click.h"

#include "content/templates/effects.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "game/control/button_click_sound.h"

namespace lw {

ButtonClickSound& buttonClickOfScene() {
    if (const Ref<ButtonClickSound> existing = Scene::find<ButtonClickSound>("/ButtonClickSound"))
        return *existing;
    auto& click = SceneObject::create("ButtonClickSound").add<ButtonClickSound>();
    click.audioSource = addConsoleSound(click.object(), "click1");
    return click;
}

void playButtonClick() {
    buttonClickOfScene().playClickSound();
}

} // namespace lw
