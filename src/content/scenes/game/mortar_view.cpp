/*
 * Builds the mortar's upgrade screen as a canvas of its own, with four rows of three grades and a
 * turning model of the gun. Each row binds labels and figures to members of `View`, which take
 * over once a grade is bought or equipped. The figures are read from the tables of the gun, its
 * shells and the tuning, so a change there shows on the cards without an edit here. Only the
 * trigger row is described by fixed text.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/showroom.h"
#include "content/screens/upgrade_screen.h"
#include "content/templates/structures.h"
#include "content/tuning/structures.h"
#include "game/base/canvas_mortar_management_view_script.h"
#include "game/base/cluster_mortar_shell_script.h"
#include "game/base/mortar_gun_script.h"

#include <fmt/format.h>

namespace lw {
namespace {

using View = CanvasMortarManagementViewScript;
using namespace UpgradeScreen;

// `grade` indexes both tables directly and must be 0, 1 or 2, in the order of the cards. `{:g}`
// drops trailing zeros, so 2.50 reads as 2.5.
std::string describeMortar(int grade) {
    return fmt::format("Range {:g} m\nA shot every {:g} s", mortarGunScript::FIRING_RANGES[grade],
                       mortarGunScript::FIRING_RATES[grade]);
}

// Speed comes from the gun's table and scatter from the shell's, so the two must list their grades
// in the same order.
std::string describeShells(int grade) {
    return fmt::format("Speed {:g} m/s\nScatter {:g} m", mortarGunScript::SHELL_SPEEDS[grade],
                       clusterMortarShellScript::TARGET_AREA_RADII[grade]);
}

std::string describeBomblets(int grade) {
    return fmt::format("{} damage each\nBlast {:g} m", Tuning::BOMBLETS[grade].damage, Tuning::BOMBLETS[grade].radius);
}

// Entries are positional. A standard grade stops after its equip member, while the other two go on
// with a price, a buy handler and a confirm member.
void addUpgrades(SceneObject& rows) {
    addRow(rows, View::mortar, rowPlace(0), Icon::Crosshair, "Mortar",
           {{{"Standard", describeMortar(0), View::makeMortarStandardEquipped},
             {"Medium", describeMortar(1), View::makeMortarMediumEquipped, View::priceMortarGunMedium,
              View::mortarMediumBuyButtonClicked, View::confirmPurchaseMortarMedium},
             {"Advanced", describeMortar(2), View::makeMortarAdvancedEquipped, View::priceMortarGunAdvanced,
              View::mortarAdvancedBuyButtonClicked, View::confirmPurchaseMortarHeavy}}});
    addRow(rows, View::shells, rowPlace(1), Icon::Missile, "Shells",
           {{{"Standard", describeShells(0), View::makeShellsStandardEquipped},
             {"Medium", describeShells(1), View::makeShellsMediumEquipped, View::priceShellsMedium,
              View::shellsMediumBuyButtonClicked, View::confirmPurchaseShellsMedium},
             {"Advanced", describeShells(2), View::makeShellsAdvancedEquipped, View::priceShellsAdvanced,
              View::shellsAdvancedBuyButtonClicked, View::confirmPurchaseShellsAdvanced}}});
    // The Advanced card is bought through `bombletsHeavyBuyButtonClicked`; both names mean the
    // third grade, index 2.
    addRow(rows, View::bomblets, rowPlace(2), Icon::Grenade, "Bomblets",
           {{{"Standard", describeBomblets(0), View::makeBombletsStandardEquipped},
             {"Medium", describeBomblets(1), View::makeBombletsMediumEquipped, View::priceBombletsMedium,
              View::bombletsMediumBuyButtonClicked, View::confirmPurchaseBombletsMedium},
             {"Advanced", describeBomblets(2), View::makeBombletsAdvancedEquipped, View::priceBombletsAdvanced,
              View::bombletsHeavyBuyButtonClicked, View::confirmPurchaseBombletsAdvanced}}});
    addRow(
        rows, View::trigger, rowPlace(3), Icon::Clock, "Trigger",
        {{{"Manual", "Fires when you\npress the button", View::makeTriggerStandardEquipped},
          {"Timer", "Fires by itself\nat a set interval", View::makeTriggerMediumEquipped, View::priceTriggerMedium,
           View::triggerMediumBuyButtonClicked, View::confirmPurchaseTriggerMedium},
          {"Scanner", "Fires when an alien\nis at the target", View::makeTriggerAdvancedEquipped,
           View::priceTriggerAdvanced, View::triggerAdvancedBuyButtonClicked, View::confirmPurchaseTriggerAdvanced}}});
}

} // namespace

void addMortarView(GameScene&) {
    SceneObject& canvas = addCanvas("MortarManagementView", "Mortar upgrades", View::close);
    canvas.add<View>();
    addUpgrades(Kit::group(canvas, "mortar"));

    // The model hangs under the canvas and is furnished before the showroom is given it. The 130
    // degrees about the vertical axis are just the angle at which its spin begins.
    SceneObject& model = canvas.addChild("mortarModel").setLocalEulerAngles({0, 130, 0});
    furnishStructureLook(model, "mortarGun");
    addShowroom(canvas, "picture", leftColumn(76, 400), model);
    spin(model);
    Kit::label(canvas, "note", leftColumn(492, 212),
               "Upgrades belong to this mortar alone. Buy a grade, then equip it.\n\n"
               "Choose among the triggers that you own in its fire control.",
               Theme::BODY.coloured(Theme::DIM));
}

} // namespace lw
