/*
 * Builds the drone equipment canvas: three rows of grades to buy and equip, a model that can be
 * turned, a note and two warnings that start hidden. addDroneScreen makes the canvas and puts the
 * view script on it before the helpers fill it. The helpers hand rows, model parts and the slider
 * to that script's static members, and the rows are given its static functions to call, so the
 * code here lays things out and leaves buying and equipping to the script.
 */
#include "content/scenes/game/game_scene.h"

#include "content/models/drone.h"
#include "content/screens/showroom.h"
#include "content/screens/upgrade_screen.h"
#include "engine/graphics/model.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/support/drone_management_view_script.h"
#include "game/support/drone_script.h"

#include <fmt/format.h>

namespace lw {
namespace {

using View = DroneManagementViewScript;
using namespace UpgradeScreen;

std::string describeArmour(int strength) {
    return fmt::format("Absorbs {} damage\nLost when worn out", strength);
}

// The table is indexed by grade, and its entry is multiplied by 100 because it covers one percent
// of a charge: an entry of 0.25 would read as 25 s. The result is rounded to a whole second.
std::string describeCharger(int grade) {
    return fmt::format("Full charge in\n{} s on the pad", roundToInt(DroneScript::RECHARGE_PERIODS[grade] * 100));
}

// A Standard grade carries just its texts and an equip function, as there is nothing to buy.
// Medium and Heavy add a price, a buy function and a confirm function, in that order. The index
// into View::rows is also the one given to rowPlace, so keep the two in step when moving a row.
void addEquipment(SceneObject& rows) {
    // The armour and charger texts are worked out from DroneScript's constants, but the battery's
    // are written by hand, so a change to the flight time has to be repeated here.
    constexpr const char* SAME_ENDURANCE = "Same flight time\nas the standard";
    addRow(rows, View::rows[0], rowPlace(0), Icon::Shield, "Armour plating",
           {{{"Standard", "No plating: bites\ngo to the hull", View::makeArmourStandardEquipped},
             {"Medium", describeArmour(DroneScript::ARMOUR_MED_MAX_HEALTH), View::makeArmourMediumEquipped,
              View::priceArmourMedium, View::armourMediumBuyButtonClicked, View::confirmPurchaseArmourMedium},
             {"Heavy", describeArmour(DroneScript::ARMOUR_HVY_MAX_HEALTH), View::makeArmourHeavyEquipped,
              View::priceArmourAdvanced, View::armourHeavyBuyButtonClicked, View::confirmPurchaseArmourHeavy}}});
    addRow(rows, View::rows[1], rowPlace(1), Icon::Battery, "Battery",
           {{{"Standard", "About 8 minutes\nin the air", View::makeBatteryStandardEquipped},
             {"Medium", SAME_ENDURANCE, View::makeBatteryMediumEquipped, View::priceBatteryMedium,
              View::batteryMediumBuyButtonClicked, View::confirmPurchaseBatteryMedium},
             {"Heavy", SAME_ENDURANCE, View::makeBatteryHeavyEquipped, View::priceBatteryAdvanced,
              View::batteryHeavyBuyButtonClicked, View::confirmPurchaseBatteryHeavy}}});
    addRow(rows, View::rows[2], rowPlace(2), Icon::Bolt, "Charger",
           {{{"Standard", describeCharger(DroneScript::CHARGER_GRADE_STD), View::makeChargerStandardEquipped},
             {"Medium", describeCharger(DroneScript::CHARGER_GRADE_MED), View::makeChargerMediumEquipped,
              View::priceChargerMedium, View::chargerMediumBuyButtonClicked, View::confirmPurchaseChargerMedium},
             {"Heavy", describeCharger(DroneScript::CHARGER_GRADE_HVY), View::makeChargerHeavyEquipped,
              View::priceChargerAdvanced, View::chargerHeavyBuyButtonClicked, View::confirmPurchaseChargerHeavy}}});
}

void addTurntable(SceneObject& canvas) {
    // The model's own origin is the lens, well forward of its middle.
    constexpr Vec3 LENS{0, 1.4f, 1.2f};
    SceneObject& model = canvas.addChild("droneModel");
    View::droneModel = model;
    addModel(model, "body", Models::droneBody(), LENS);
    addModel(model, "ducts", Models::droneDucts(), LENS);
    // Mirrors the hub across the middle: LENS has an x of 0, so a hub at x 0.5 would put the
    // blades at -0.5 and 0.5, at the same height and depth.
    for (const float side : {-1.0f, 1.0f})
        addModel(model, "blades", Models::droneBlades(), LENS + Models::DRONE_ROTOR_HUB * Vec3(side, 1, 1));
    View::droneArmourMed = addModel(model, "droneArmourMed", Models::droneArmourMedium(), LENS).object();
    View::droneArmourHeavy = addModel(model, "droneArmourHeavy", Models::droneArmourHeavy(), LENS).object();
    // The group already stands at LENS, so the rails below are used as they are; adding LENS to
    // them as well would shift the missiles off the body.
    SceneObject& missiles = model.addChild("missiles", LENS);
    for (int number = 0; const Vec3 rail : Models::DRONE_MISSILE_RAILS) {
        // Names count from 1 and slots from 0, so missile1 goes into slot 0. Should there be more
        // rails than slots, at() throws rather than writing past the end.
        View::droneModelMissile.at(std::size_t(number)) =
            addModel(missiles, fmt::format("missile{}", number + 1), Models::droneMissile(), rail).object();
        ++number;
    }
    addShowroom(canvas, "picture", leftColumn(76, 360), model, {.pitch = 22, .zoom = 1.12f});

    constexpr float THREE_QUARTER_VIEW = 0.11f;
    // The callback drops the value it is given, and the script's function takes none, so the
    // script needs View::turnSlider to read the position. That is filled in before setValue, in
    // case setting the value runs the callback.
    Slider& turn = Kit::slider(canvas, "Slider", leftColumn(444, Theme::CONTROL_HEIGHT), 0, 1,
                               [](float) { View::droneRotationSliderChanged(); });
    turn.accessibleName = "Turn the model";
    View::turnSlider = turn;
    turn.setValue(THREE_QUARTER_VIEW);
    // Goes with the slider's starting value: 180 + 360 * 0.11 is 219.6 degrees. Both use
    // THREE_QUARTER_VIEW, so the handle and the first pose change together.
    model.setEulerAngles({0, 180 + 360 * THREE_QUARTER_VIEW, 0});
}

// Comes back hidden, for a script to show when it applies. The place is fixed, so two warnings on
// one canvas lie on the same spot and would overlap if shown together.
SceneObject& addWarning(SceneObject& canvas, std::string name, std::string heading, std::string words, Color color) {
    SceneObject& warning = Kit::panel(canvas, std::move(name), leftColumn(560, 110), color, Theme::INK);
    Kit::label(warning, "Heading", Place::top(14, 8, 0, 30), std::move(heading), Theme::HEADING.coloured(color));
    Kit::label(warning, "Text", Place::fill(14, 42, 14, 8), std::move(words), Theme::BODY.sized(17));
    return warning.hide();
}

} // namespace

void addDroneScreen(GameScene& scene) {
    // The callback holds a reference to the menu, not to the scene, so the menu must live as long
    // as this canvas.
    SceneObject& canvas = addCanvas("DroneManagementView", "Drone equipment", [&menu = scene.menu] {
        View::closeSt();
        MenuButtonsControllerScript::resetLastButtonClicked();
        menu.deselectAllButtons();
    });
    canvas.add<View>().droneScriptNS = scene.drone;
    addEquipment(Kit::group(canvas, "drone"));
    addTurntable(canvas);
    Kit::label(Kit::group(canvas, "note", rowPlace(3)), "Text", Place::fill(0, 12, 0, 0),
               "Buy a grade, then equip it. Missiles and their launcher are sold under Equip.\n"
               "Dock to recharge and to mend hull and armour. A drone that goes down is lost for good.",
               Theme::BODY.coloured(Theme::DIM));
    View::droneNotDockedWarning =
        addWarning(canvas, "droneNotDockedWarning", "Drone not docked",
                   "It charges and repairs only on the pad. In flight the battery keeps draining.", Theme::AMBER);
    scene.drone.DroneMaintenanceScreenDroneIsLostMessage = addWarning(
        canvas, "droneIsLost", "Drone is lost", "There is no spare. Equipment bought now will never fly.", Theme::RED);
}

} // namespace lw
