/*
 * Builds the panel that is shown while a bought object is being placed: its name and price, a hint
 * or refusal, arrows, sliders and the final decision. Clicks and slider changes go to the shop's
 * methods, while `ObjectPlacementButtonsScript` is given the parts to show, hide or fill. Some
 * parts are linked to the menu scripts as well, which is why those links are made last. A separate
 * behaviour moves the panel aside when it would cover the object.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/while_shown.h"
#include "content/texts/shop_catalogue.h"
#include "engine/device/input.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/placement.h"
#include "game/base/object_placement_buttons_script.h"
#include "game/base/shop_items.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"

#include <fmt/format.h>

namespace lw {
namespace {

using Shop = MenuOptionsControllerScript;
using Theme::CONTROL_HEIGHT, Theme::MARGIN;

constexpr float CAPTION_WIDTH = 84;

// A strip across the panel, `y` below its top and a margin in from either side. `indent` moves
// just the left edge: the sliders pass CAPTION_WIDTH, so they start at MARGIN + 84.
Place line(float y, float height = CONTROL_HEIGHT, float indent = 0) {
    return {{0, 0}, {1, 0}, {MARGIN + indent, y}, {-MARGIN, y + height}};
}

void addHeading(SceneObject& panel, Shop& shop) {
    Text& name = Kit::label(panel, "heading", Place::topLeft(MARGIN, 10, 204, 32), "", Theme::HEADING);
    Text& price = Kit::label(panel, "price", Place::topRight(MARGIN, 10, 80, 32), "", Theme::CREDITS.rightAligned());
    // The placed object is a copy of a template, so its shop item is found through the template's
    // name. With nothing placed or no match, the last name and price stay as they were.
    Kit::whileShown(panel, [&] {
        for (const ShopItem& item : SHOP_ITEMS) {
            if (!shop.objectPlaced || !Scene::isCopyOf(shop.objectPlaced->name(), item.templateName))
                continue;
            name.setText(catalogueEntry(item).name);
            price.setText(fmt::format("{} cr", item.price));
        }
    });
}

// A refusal covers the hint.
void addVerdicts(SceneObject& panel, ObjectPlacementButtonsScript& controls) {
    // The hint and the three refusals share this strip, which ends at 100, just short of the
    // arrows at 108. The refusals are added after the hint and start hidden.
    const Place place = line(44, 56);
    Kit::label(panel, "hint", place, "Drag on the ground to move it,\nor nudge it with the arrows.", Theme::CAPTION);
    const auto addRefusal = [&](std::string name, Icon icon, std::string text) -> SceneObject& {
        SceneObject& note = Kit::box(panel, std::move(name), place, Color::hex(0x2a1416), Theme::RED).object();
        Kit::icon(note, "Icon", Place::left(10, 0, 26, 26), icon, Theme::RED);
        Kit::label(note, "Text", Place::fill(46, 4, 8, 4), std::move(text), Theme::LABEL.sized(17));
        return note.hide();
    };
    controls.powerSourceOutOfRangeMessage =
        addRefusal("noPower", Icon::Bolt, "No power here.\nKeep inside a power ring.");
    controls.tooCloseToBuildingMessage =
        addRefusal("tooClose", Icon::Warning, "Too close to the base.\nDrag it further out.");
    controls.tooFarFromBuildingMessage = addRefusal("tooFar", Icon::Warning, "Too far from the base.\nDrag it nearer.");
}

void addNudges(SceneObject& panel, Shop& shop) {
    SceneObject& row = Kit::row(panel, "nudges", line(108));
    // `clicked` is kept by value since it is a parameter of this helper; the shop is held by
    // reference and must outlive the buttons.
    const auto addNudge = [&](const char* name, Icon icon, void (Shop::*clicked)()) {
        Kit::iconButton(row, name, Place::cell(), icon, name, [&shop, clicked] { (shop.*clicked)(); });
    };
    addNudge("Left", Icon::ArrowLeft, &Shop::objectSelectionLeftClicked);
    addNudge("Up", Icon::ArrowUp, &Shop::objectSelectionUpClicked);
    addNudge("Down", Icon::ArrowDown, &Shop::objectSelectionDownClicked);
    addNudge("Right", Icon::ArrowRight, &Shop::objectSelectionRightClicked);
}

// The caption lies to the slider's left, and is its child so as to be hidden with it.
Slider& addSlider(SceneObject& panel, std::string name, float y, std::string caption, Kit::Action onChange) {
    Slider& slider = Kit::slider(panel, std::move(name), line(y, CONTROL_HEIGHT, CAPTION_WIDTH), 0, 1,
                                 [onChange = std::move(onChange)](float) { onChange(); });
    slider.setValue(0.5f);
    // Copied before the label below takes the string by move; the other way round, the accessible
    // name could end up empty.
    slider.accessibleName = caption;
    Kit::label(slider, "caption", Place::left(-CAPTION_WIDTH, 0, CAPTION_WIDTH, 20), std::move(caption),
               Theme::CAPTION);
    return slider;
}

void addSliders(SceneObject& panel, ObjectPlacementButtonsScript& controls, Shop& shop) {
    Slider& rotation =
        addSlider(panel, "sliderRotation", 162, "TURN", [&shop] { shop.objectSelectionRotationSliderValueChanged(); });
    // The script and the shop must hold the same slider, since one shows its state and the other
    // reads its value.
    controls.sliderRotation = shop.objectPlacementRotationSlider = rotation;
    controls.rotationSlider = rotation.object();
    // The number shares the caption's strip: it runs from 46 to 2 left of the slider, beside the
    // short word TURN.
    controls.textRotationValue =
        Kit::label(rotation, "value", Place::left(-46, 0, 44, 20), "", Theme::READOUT.sized(13).rightAligned());
    Slider& height =
        addSlider(panel, "sliderHeight", 212, "HEIGHT", [&shop] { shop.objectSelectionHeightSliderValueChanged(); });
    controls.heightSlider = height.object();
    shop.objectPlacementHeightSlider = height;
}

void addDecisions(SceneObject& panel, ObjectPlacementButtonsScript& controls, Shop& shop) {
    SceneObject& mounting = Kit::group(panel, "equipToVehicle", line(266)).hide();
    controls.equipToVehicleControls = mounting;
    controls.equipToVehicleButton =
        Kit::button(mounting, "button", Place::fill(), Icon::Truck, "Mount on the truck", [&shop] {
            shop.equipObjectToTruckClicked();
        }).object();

    SceneObject& row = Kit::group(panel, "decision", line(320, 52));
    // Confirm stops 120 short of the right edge and Cancel is 112 wide, which leaves 8 between
    // them. The "Working..." label fills the same row as both, so the script is handed all three
    // to switch.
    controls.confirmButton = Kit::button(
                                 row, "confirm", Place::fill(0, 0, 120, 0), "Confirm",
                                 [&shop] { shop.objectPlacementOkayClicked(); }, Kit::Style::Main)
                                 .object();
    controls.cancelButton = Kit::button(row, "cancel", Place::right(0, 0, 112, 0), "Cancel", [&shop] {
                                shop.objectPlacementCancelClicked();
                            }).object();
    controls.promptWorking =
        Kit::label(row, "working", Place::fill(), "Working...", Theme::HEADING.coloured(Theme::AMBER).centred())
            .object();
}

// Moves the panel to the other side of the screen when the object being placed comes under it, so that the object
// can still be dragged there; never while a finger or the mouse is down, which would move the panel under a drag, nor
// in the tutorial, whose cards keep the left for themselves.
class KeepClearOfThePlacedObject : public Behaviour {
public:
    // Must be set as soon as the component is added, because `lateFrame` uses it without a test
    // for null.
    Ref<Shop> shop;

private:
    void lateFrame() override {
        const Ref<SceneObject> placed = shop->objectPlaced;
        // The object has to be projected by the camera that the player is looking through, which
        // differs while the map is shown.
        const Ref<Camera> camera = RunState::isMapShown() ? SceneLinks::gameControlMapCameraSt : Camera::main();
        if (!placed || !camera || RunState::isTutorialMode || Input::isMouseHeld() || !Input::touches().empty())
            return;
        const Vec3 screen = camera->worldToScreenPoint(placed->position());
        // A point behind the camera still projects to some screen position, but a meaningless one
        // that could move the panel for nothing.
        if (screen.z <= 0)
            return;
        constexpr float REACH = 60;
        // A negative inset grows the box, so the panel gives way before the object is under it:
        // one 50 units outside its edge counts, one 70 outside does not.
        const Box2 panel = frameOf(object()).bounds().inset(-REACH);
        if (panel.contains(screenToCanvas(Vec2(screen))))
            object().get<UiRect>()->place =
                isOnTheLeft() ? BattleLayout::PLACEMENT_PANEL : BattleLayout::PLACEMENT_PANEL_LEFT;
    }

    // The side is read from the panel's own place, so there is no flag to keep in step. Exact
    // comparison works because the place is copied from these constants; the two layouts must
    // differ in `anchorMin.x`.
    [[nodiscard]] bool isOnTheLeft() const {
        return object().get<UiRect>()->place.anchorMin.x == BattleLayout::PLACEMENT_PANEL_LEFT.anchorMin.x;
    }
};

} // namespace

void addPlacementControls(GameScene& scene) {
    SceneObject& panel =
        Kit::panel(scene.panel, "objectPlacementControls", BattleLayout::PLACEMENT_PANEL, Theme::TEAL, Theme::INK)
            .hide();
    // Being closed by another window counts as a cancel, so the shop is not left in the middle of
    // a placement.
    Kit::opened(panel, [&shop = scene.menu] { shop.objectPlacementCancelClicked(); });
    panel.add<KeepClearOfThePlacedObject>().shop = scene.menu;
    scene.menu.objectPlacementControls = panel;
    auto& controls = panel.add<ObjectPlacementButtonsScript>();
    addHeading(panel, scene.menu);
    addVerdicts(panel, controls);
    addNudges(panel, scene.menu);
    addSliders(panel, controls, scene.menu);
    addDecisions(panel, controls, scene.menu);

    // A scrim over the menu bar, hidden at first and raised to the order of the work panels so
    // that it can lie over the bar.
    SceneObject& cover = Kit::box(scene.panel, "panelHideMenu", BattleLayout::MENU_BAR, Theme::SCRIM).object();
    scene.menu.panelHideMenu = Kit::raise(cover, BattleLayout::WORK_PANEL_ORDER).hide();
    // These links copy fields that `addVerdicts` and `addDecisions` fill in, so they have to come
    // after those calls.
    scene.menu.tooCloseToBuildingPanel = controls.tooCloseToBuildingMessage;
    scene.menu.equipToVehicleControls = controls.equipToVehicleControls;
    scene.menuButtons.tooFarFromPowerSource = controls.powerSourceOutOfRangeMessage;
    scene.menuButtons.tooFarFromBuilding = controls.tooFarFromBuildingMessage;
}

} // namespace lw
