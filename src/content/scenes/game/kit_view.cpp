/*
 * Builds the marine kit screen on a canvas of its own: the marine's name and a model that can be
 * turned in the left column, with weapons and upgrades in rows. Widgets are mostly stored in
 * static fields of CanvasMarinesKitViewScript and the buttons call its static functions, so they
 * can be wired before the component exists. The turning slider is the exception: it calls a member
 * function, which is why addPreview is given the instance.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/showroom.h"
#include "content/screens/upgrade_screen.h"
#include "content/templates/marine_figure.h"
#include "game/base/canvas_marines_kit_view_script.h"
#include "game/marines/marine_script_new.h"

#include <fmt/format.h>

namespace lw {
namespace {

using View = CanvasMarinesKitViewScript;
using namespace UpgradeScreen;

// Starts 10 below the surname, which ends at 120 + 34 = 154, and ends at 164 + 484 = 648, 12 above
// the slider at 660. The deceased warning uses the same place.
const Place PICTURE = leftColumn(164, 484);

std::string describe(const GrenadeGrade& grade) {
    return fmt::format("{} damage, blast x{:.1f}\nOne every {:g} s", grade.damage, grade.blastScale,
                       grade.secondsBetweenShots);
}

std::string describe(const BulletGrade& grade) {
    return fmt::format("{} damage a hit\nA shot every {:g} s", grade.damage, grade.secondsBetweenShots);
}

// The three lines run from 52 to 248, between the Previous button (0 to 48) and the Next button
// (252 to 300).
void addIdentity(SceneObject& marine) {
    View::rankText = Kit::label(marine, "rank", leftColumn(76, 20, 52, 196), "", Theme::CAPTION.centred());
    View::firstnameText = Kit::label(marine, "firstname", leftColumn(96, 24, 52, 196), "", Theme::LABEL.centred());
    View::surnameText = Kit::label(marine, "surname", leftColumn(120, 34, 52, 196), "", Theme::TITLE.centred());
}

void addWeapons(SceneObject& marine) {
    addHeading(marine, "weapons", rowPlace(0), Icon::Crosshair, "Primary weapon");
    const Card rifle =
        addCard(marine, rowPlace(0), 0, 2,
                {"Pulse rifle", "Bullets, which are free,\nor grenades, which are not", View::pulseRifleEquipped},
                "pulseRifleAvailable", "pulseRifleSelected");
    // The field named Available gets the card's equip button and the one named Selected gets its
    // sign. The flame gun below follows the same pattern.
    View::pulseRifleAvailable = rifle.equipButton;
    View::pulseRifleSelected = rifle.sign;
    const Card flameGun = addCard(marine, rowPlace(0), 1, 2,
                                  {"Flame thrower", "Burns all in its jet\nFuel costs credits", View::flameGunEquipped},
                                  "flameGunAvailable", "flameGunSelected");
    View::flameGunAvailable = flameGun.equipButton;
    View::flameGunSelected = flameGun.sign;
}

void addUpgrades(SceneObject& marine) {
    // The cards stand in the order of the grade table: index 0 is Standard, 1 Medium and 2 Heavy.
    // Their text is made from the table, so it follows a change of its figures. Standard has an
    // equip action but no price, buy or confirm entries.
    addRow(marine, View::grenades, rowPlace(1), Icon::Grenade, "Grenades",
           {{{"Standard", describe(GRENADE_GRADES[0]), View::grenadeStandardEquipped},
             {"Medium", describe(GRENADE_GRADES[1]), View::grenadeMediumEquipped, View::priceGrenadesMedium,
              View::grenadesMediumBuyButtonClicked, View::confirmPurchaseGrenadesMedium},
             {"Heavy", describe(GRENADE_GRADES[2]), View::grenadeHeavyEquipped, View::priceGrenadesHeavy,
              View::grenadesHeavyBuyButtonClicked, View::confirmPurchaseGrenadesHeavy}}});
    addRow(marine, View::bullets, rowPlace(2), Icon::Ammunition, "Bullets",
           {{{"Standard", describe(BULLET_GRADES[0]), View::bulletStandardEquipped},
             {"Medium", describe(BULLET_GRADES[1]), View::bulletMediumEquipped, View::priceBulletsMedium,
              View::bulletsMediumBuyButtonClicked, View::confirmPurchaseBulletsMedium},
             {"Heavy", describe(BULLET_GRADES[2]), View::bulletHeavyEquipped, View::priceBulletsHeavy,
              View::bulletsHeavyBuyButtonClicked, View::confirmPurchaseBulletsHeavy}}});
    // Armour has no grade table here. The points of Medium and Heavy come from constants of
    // MarineScriptNew, while the text of Standard is fixed.
    addRow(marine, View::armour, rowPlace(3), Icon::Shield, "Body armour",
           {{{"Standard", "Fatigues and helmet\nNo armour points", View::makeArmourStandardEquipped},
             {"Medium", fmt::format("Plated vest\n{} armour points", MarineScriptNew::ARMOUR_MED_MAX_HEALTH),
              View::makeArmourMediumEquipped, View::priceArmourMedium, View::armourMediumBuyButtonClicked,
              View::confirmPurchaseArmourMedium},
             {"Heavy", fmt::format("Full plate\n{} armour points", MarineScriptNew::ARMOUR_HVY_MAX_HEALTH),
              View::makeArmourHeavyEquipped, View::priceArmourHeavy, View::armourHeavyBuyButtonClicked,
              View::confirmPurchaseArmourHeavy}}});
}

void addPreview(SceneObject& canvas, View& view) {
    SceneObject& model = canvas.addChild("marineModel");
    const MarineFigure figure = addMarineFigure(model, "idle1");
    // One figure carries both weapons and the armour pieces. Each goes to the view as an object of
    // its own, so that it can be shown or hidden apart from the rest.
    View::pulseRifleModelGameObject = figure.pulseRifle;
    View::flameThrowerModelGameObject = figure.flameThrower;
    View::marineModelArmourMedium = figure.armourMedium;
    View::marineModelArmourHeavy = figure.armourHeavy;
    View::marineModelArmourHeavyPad = figure.heavyPads;
    addShowroom(canvas, "picture", PICTURE, model, {.pitch = 10, .zoom = 1.1f});
    Slider& slider = Kit::slider(canvas, "marineRotateSlider", leftColumn(660, Theme::CONTROL_HEIGHT), 0, 1,
                                 [&view](float) { view.marineRotationSliderChanged(); });
    slider.accessibleName = "Turn";
    slider.setValue(0.08f);
    view.marineRotateSlider = slider;
    view.marinePreview = model;
    // The handler is passed no value, so the slider and the model are stored in the view before
    // this call. Calling it once here lets the view act on the starting value of 0.08 without
    // waiting for the player to move the slider.
    view.marineRotationSliderChanged();
}

void addDeceasedWarning(SceneObject& canvas) {
    SceneObject& warning = Kit::box(canvas, "marineIsDeceasedWarning", PICTURE, Theme::SCRIM, Theme::RED).object();
    View::marineIsDeceasedWarning = warning;
    Text& message = Kit::label(warning, "warningMessage", Place::centre(12, 0, 0, 36), "Marine deceased",
                               Theme::TITLE.coloured(Theme::RED).centred());
    // This line is a child of the message above, 40 below its top; as the message is 36 high, that
    // leaves a gap of 4. It is stored apart from the warning, so it can be switched by itself.
    View::lazarusMessage = Kit::label(message, "lazarusMessage", Place::top(0, 40, 0, 26),
                                      "Reviving in the lazarus chamber", Theme::LABEL.centred())
                               .object();
}

} // namespace

void addKitView(GameScene&) {
    SceneObject& canvas = addCanvas("CanvasMarinesKitView", "Marine kit", View::close);
    SceneObject& marine = Kit::group(canvas, "marine");
    addIdentity(marine);
    addWeapons(marine);
    addUpgrades(marine);
    addPreview(canvas, canvas.add<View>());
    // The warning is added after the picture, because it takes the same place and has to lie over
    // it.
    addDeceasedWarning(canvas);
    View::buttonPrev = Kit::iconButton(canvas, "buttonPrev", leftColumn(88, 56, 0, 48), Icon::ChevronLeft, "Previous",
                                       View::displayPrevMarine)
                           .object();
    View::buttonNext = Kit::iconButton(canvas, "buttonNext", leftColumn(88, 56, 252, 48), Icon::ChevronRight, "Next",
                                       View::displayNextMarine)
                           .object();
}

} // namespace lw
