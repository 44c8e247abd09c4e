/*
 * Builds the window in which a marine asks leave to attack a nest, and hands its parts to the
 * dialog script through static members. The three answers go straight to the script's static
 * handlers.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "content/screens/portraits.h"
#include "game/aliens/requesting_permission_to_engage_nest_script.h"

namespace lw {

void addNestDialog(GameScene& scene) {
    using Dialog = RequestingPermissionToEngageNestScript;
    SceneObject& window = Kit::panel(scene.panel, "requestingPermissionToEngageNestWindow", BattleLayout::QUESTION,
                                     Theme::AMBER, Theme::SOLID_PANEL);
    Dialog::requestPermissionToEngageNestPanel = window;
    // The script sits on an object of its own and not on the window, so that hiding the window
    // does not switch the script off as well.
    SceneObject::create("NestDialog").add<Dialog>();

    SceneObject& photo = Kit::group(window, "photo", Place::topLeft(12, 12, 92, 92));
    // Portraits count from 1 and slots from 0, so slot 0 gets marine 1. The pictures all fill the
    // same square.
    for (int number = 1; Ref<SceneObject> & stock : Dialog::defaultProfilePhotoMarine)
        stock = Kit::picture(photo, "stock", Place::fill(), Portraits::marine(number++)).object();
    Dialog::marineProfilePhoto = Kit::picture(photo, "custom", Place::fill());
    Dialog::marineNameText = Kit::label(window, "marineName", Place::topLeft(116, 10, 228, 28), "", Theme::HEADING);
    Kit::label(window, "message", Place::topLeft(116, 42, 232, 64), "Nest in sight. Requesting permission to engage.",
               Theme::BODY);

    SceneObject& answers = Kit::row(window, "answers", Place::bottom(12, 12, 0, Theme::CONTROL_HEIGHT));
    Kit::button(answers, "grant", Place::cell(), "Grant", Dialog::permissionGranted, Kit::Style::Main);
    Kit::button(answers, "delay", Place::cell(), "Delay", Dialog::permissionDelayed);
    Kit::button(answers, "deny", Place::cell(), "Deny", Dialog::permissionDenied);
}

} // namespace lw
