#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "content/screens/portraits.h"
#include "content/screens/while_shown.h"
#include "content/templates/effects.h"
#include "engine/ui/ui.h"
#include "game/control/dialog_message_window_script.h"
#include "game/control/general_dialog_window.h"
#include "game/control/wave_end_links.h"
#include "game/interface/console_links.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/marines/squad_size.h"

#include <fmt/format.h>

namespace lw {
namespace {

// The window's script holds the open window this far below its place.
constexpr float OPEN_WINDOW_DROP = 266;
// The log's size where the view has room for it.
constexpr Vec2 LOG_SIZE{460, 320};

void addSenderPictures(SceneObject& window, DialogMessageWindowScript& script) {
    SceneObject& frame = Kit::box(window, "Sender", Place::left(10, 0, 64, 64), Theme::CONTROL, Theme::EDGE).object();
    // The radio's sign blinks while a message from no one in particular is up.
    auto& blink = frame.add<blinkObject>();
    blink.objectToBlink = Kit::icon(frame, "Radio", Place::fill(14), Icon::Speaker, Theme::AMBER).object();
    blink.blinkRate = 0.5f;
    for (int number = 1; number <= SQUAD_SIZE; ++number) {
        RawImage& photo =
            Kit::picture(frame, fmt::format("marine{}", number), Place::fill(), Portraits::marine(number));
        script.defaultProfilePhotoMarine[number - 1] = photo.object();
        ConsoleLinks::dialogMessageWindowMarinePhoto[number - 1] = photo;
    }
    script.minerProfilePhoto = Kit::picture(frame, "miner", Place::fill(), Portraits::miner()).object();
    script.marineProfilePhoto = Kit::picture(frame, "custom", Place::fill());
}

void addSlidingWindow(GameScene& scene) {
    // The slot hides the window while it slides behind the menu bar.
    SceneObject& slot = Kit::group(scene.panel, "messageSlot", BattleLayout::MESSAGE_WINDOW);
    slot.get<UiRect>()->clips = true;
    SceneObject& window = Kit::panel(slot, "messageWindow", Place::fill(0, -OPEN_WINDOW_DROP, 0, OPEN_WINDOW_DROP),
                                     Theme::AMBER, Theme::SOLID_PANEL);
    Kit::unasked(window);
    addConsoleSound(window, "message", Playing::WhenAsked);
    auto& script = window.add<DialogMessageWindowScript>();
    script.place = slot;
    addSenderPictures(window, script);

    SceneObject& words = Kit::group(window, "Words", Place::fill(84, 5, 12, 5));
    script.marineNameText =
        Kit::label(words, "Name", Place::top(0, 0, 0, 15), "", Theme::CAPTION.coloured(Theme::TEAL));
    script.headingText =
        Kit::label(words, "Heading", Place::top(0, 14, 0, 22), "", {Font::TitleBold, 18, Theme::AMBER});
    script.messageText = Kit::label(words, "Message", Place::fill(0, 38, 0, 0), "",
                                    Theme::READOUT.sized(14).aligned(Align::Start, Align::Start).fitted(TextFit::Wrap));
}

// The queue's component has to stay active, so it is only the page inside its panel that opens and closes.
void addHistory(GameScene& scene) {
    SceneObject& radio = Kit::group(scene.panel, "messageHistory");
    SceneObject& page = Kit::raise(Kit::group(radio, "Page"), BattleLayout::CONSOLE_ORDER + 1).hide();
    scene.menuButtons.radioLog = page;
    const Kit::Window log = Kit::window(page, "Window", Place::topRight(Theme::MARGIN, 48, LOG_SIZE.x, LOG_SIZE.y),
                                        "Radio log", [&page] { page.hide(); });
    // Down from its button, and no nearer the middle than the countdown's edge, so that Start wave stays in reach
    // on a narrow view.
    Kit::whileShown(log.root, [&window = log.root] {
        const float room = Ui::canvasSize().x / 2 - BattleLayout::COUNTDOWN.offsetMax.x - Theme::GAP - Theme::MARGIN;
        window.get<UiRect>()->place = Place::topRight(Theme::MARGIN, 48, std::min(LOG_SIZE.x, room), LOG_SIZE.y);
    });
    Kit::opened(log.root, [&page] { page.hide(); });
    radio.add<GeneralDialogWindow>().historicalMessagesText =
        Kit::label(log.body, "Entries", Place::fill(), "Nothing on the radio yet.",
                   Theme::READOUT.sized(14).aligned(Align::Start, Align::Start).fitted(TextFit::Wrap));

    SceneObject& corner = Kit::raise(Kit::group(radio, "Corner"), BattleLayout::CONSOLE_ORDER + 1);
    Button& open = Kit::button(
        corner, "Open", Place::topRight(8, 0, 104, 44), Icon::Speaker, "Log",
        [&page] { page.setActive(!page.isActiveSelf()); }, Kit::Style::Bare);
    open.accessibleName = "Radio log";
}

} // namespace

void addMessageWindow(GameScene& scene) {
    addSlidingWindow(scene);
    addHistory(scene);
    WaveEndLinks::audioPodInbound = AudioClip::named("podInbound");
}

} // namespace lw
