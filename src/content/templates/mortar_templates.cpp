/*
 * Assembles the mortar, the landmine and the templates for their shells and explosions. The two
 * furnish functions for structures start from a Structure, then add a script to the root and hand
 * it the child objects it will switch on and off. Lights, sounds and rings are therefore built in
 * advance, many of them hidden, and a sound marked OnEnable starts when its object is shown.
 * defineOrdnanceTemplates registers what is spawned by name later.
 */
#include "content/templates/structure_kit.h"

#include "content/models/palette.h"
#include "content/models/structures.h"
#include "content/screens/fire_control.h"
#include "content/templates/effects.h"
#include "content/templates/markers.h"
#include "content/tuning/structures.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/text_mesh.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/base/cluster_mortar_shell_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/object_placement_script.h"
#include "game/control/game_tag_comparer.h"
#include "game/frontend/timer_components.h"
#include "game/layers.h"
#include "game/support/billboards.h"

namespace lw {
namespace {

void furnishExplosion(SceneObject& root, float radius, std::string_view sound) {
    addExplosion(root.setLayer(Layer::EFFECTS), radius);
    addSound(root, sound, Playing::OnEnable);
}

// The root starts hidden, so the flash and its sound wait until the bomblet is shown. The sensing
// sphere has the full blast radius, while the visible explosion is drawn at 0.65 of it: a blast of
// 10 looks 6.5 wide from its centre.
void furnishBomblet(SceneObject& root, Tuning::Blast blast) {
    root.hide();
    furnishExplosion(root, blast.radius * 0.65f, "explosionSmall");
    root.add<SphereCollider>(blast.radius)
        .sense(maskOf(Layer::ALIEN, Layer::NEST, Layer::MARINE, Layer::MINER, Layer::STRUCTURE, Layer::MINE_ENTRANCE,
                      Layer::LANDMINE));
    root.add<clusterMortarWarheadScript>().damage = blast.damage;
    root.add<BombletFuse>();
}

SceneObject& addMortarFlash(SceneObject& frame) {
    SceneObject& flash = addMuzzleFlash(frame, "flash", Models::MORTAR_MUZZLE, 6, 90).setLocalEulerAngles({-57, 0, 0});
    flash.add<DisableAfterTime>();
    return flash;
}

// `shellGrade` indexes the table of scatter radii and is 0, 1 or 2 here. Both rings come hidden
// from their makers, so they are shown at once and the area alone decides whether they are seen.
SceneObject& addTargetArea(SceneObject& root, std::string name, int shellGrade) {
    SceneObject& area = root.addChild(std::move(name)).hide();
    addRangeRing(area, "scatter", clusterMortarShellScript::TARGET_AREA_RADII.at(shellGrade), Paint::WARNING).show();
    addSelectionRing(area, "aimPoint", 2).show();
    return area;
}

void addMortarScanner(mortarGunScript& mortar) {
    SceneObject& sensor = mortar.object().addChild("autoFireSensor").setLayer(Layer::SENSOR);
    mortar.mortarAutoFireSensorCollider = sensor;
    mortar.mortarAutoFireSensorSphereCollider =
        sensor.add<SphereCollider>(Tuning::MORTAR_SCANNER_RADIUS).sense(maskOf(Layer::ALIEN));
    // The landmine's trigger script is reused as an alien detector: the flag marks it as the
    // mortar's, and the callback leads back to the gun on the parent object.
    auto& trigger = sensor.add<LandmineScript>();
    trigger.isMortarTrigger = true;
    trigger.triggerToCallbackTo = mortar;
}

} // namespace

void furnishMortar(SceneObject& root, const StructureDesign& design) {
    const Structure pit(root, design);
    // Order matters: makeSolid looks up the ObstacleScript that makeDamageable adds, and the model
    // that it records there.
    pit.makeDamageable("defensive");
    pit.makeSolid();
    pit.placement.isMortarGun = true;
    pit.placement.isRotationAdjustable = pit.placement.isHeightAdjustable = false;
    // The root pitches towards the target; the pit stays level.
    auto& level = pit.frame.add<fixAxisRotation>();
    // With X and Z held, the frame can still turn about the vertical axis along with the root.
    level.fixX = level.fixZ = true;

    auto& mortar = root.add<mortarGunScript>();
    mortar.ammoReadout = addAmmunitionLabel(pit.frame, pit.labelPoint());
    mortar.gunFireFlare = addMortarFlash(pit.frame);
    mortar.gunFiringAudioSource = addSound(root, "mortarLaunch");
    mortar.mortarShellFallingAudioSource =
        addConsoleSound(root.addChild("whistle"), "shellWhistle", Playing::WhenAsked, 0.4f);
    // The last argument is the shell grade, so these three must stay in step with the order of
    // TARGET_AREA_RADII.
    mortar.mortarTargetAreaProjectorStd = addTargetArea(root, "targetAreaStd", 0);
    mortar.mortarTargetAreaProjectorMid = addTargetArea(root, "targetAreaMid", 1);
    mortar.mortarTargetAreaProjectorAdv = addTargetArea(root, "targetAreaAdv", 2);
    addMortarScanner(mortar);
    addFireControlPanel(mortar);
}

// A mine has two spheres. The small one on the "fuse" part puts the mine itself on the landmine
// layer, and the wide one on the root senses aliens over the blast radius. It gets neither health
// nor a solid block.
void furnishLandmine(SceneObject& root, const StructureDesign& design) {
    const Tuning::Blast blast = Tuning::LANDMINES.at(design.grade);
    const Structure casing(root, design);
    casing.placement.isRotationAdjustable = casing.placement.isHeightAdjustable = false;
    // Drawn one unit wider than the sensed radius, and hidden until the script's object is
    // switched on.
    SceneObject& ring = addRangeRing(casing.frame, "blastRadiusSphere", blast.radius + 1, Paint::WARNING);
    casing.addPart("fuse", Layer::LANDMINE).setTag(GameTagComparer::LANDMINE).add<SphereCollider>(1.5f);
    // Structure's constructor put the root on the structure layer, so this change has to come
    // after it.
    root.setLayer(Layer::SENSOR).add<SphereCollider>(blast.radius).sense(maskOf(Layer::ALIEN));

    auto& mine = root.add<LandmineScript>();
    mine.blastRadiusSphere = ring;
    mine.damage = blast.damage;
    mine.explosionSound = root.addChild("bang").hide();
    addSound(*mine.explosionSound, design.grade == 0 ? "explosionSmall" : "explosionMedium", Playing::OnEnable);
    // The mine lingers for as long as its explosion, but there is nothing left to see.
    mine.explosionSound->add<disableAfterSeconds>().objectToDisable = casing.frame;
}

void defineOrdnanceTemplates() {
    Scene::defineTemplate("clusterMortarShell", [](SceneObject& root) {
        root.add<clusterMortarShellScript>().numberOfWarheads = Tuning::BOMBLETS_PER_SHELL;
    });
    // `grade` is captured by value because the template runs long after the loop has ended. It
    // picks both the name and the blast, so BOMBLET_TEMPLATES needs a name for each entry of
    // BOMBLETS.
    for (std::size_t grade = 0; grade < Tuning::BOMBLETS.size(); ++grade)
        Scene::defineTemplate(clusterMortarShellScript::BOMBLET_TEMPLATES[grade],
                              [grade](SceneObject& root) { furnishBomblet(root, Tuning::BOMBLETS[grade]); });
    // Silent, since furnishLandmine gives each mine a bang of its own.
    Scene::defineTemplate(MINE_EXPLOSION, [](SceneObject& root) { addExplosion(root.setLayer(Layer::EFFECTS), 6); });
    Scene::defineTemplate("BigFieryGroundExplosion",
                          [](SceneObject& root) { furnishExplosion(root.hide(), 17, "explosionLarge"); });
}

} // namespace lw
