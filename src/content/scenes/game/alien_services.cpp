/*
 * Sets up what the aliens of a battle share: acid splashes, two pools of sounds and the object
 * that directs their spawning. The splashes are made in advance and hidden, three kinds of them
 * under one AcidEffectsManagerScript, so that none has to be built in the middle of a fight.
 * Nothing is taken from the scene that is passed in.
 */
#include "content/scenes/game/game_scene.h"

#include "content/models/palette.h"
#include "content/templates/effects.h"
#include "engine/particles/particle_system.h"
#include "game/aliens/acid_effects_manager_script.h"
#include "game/aliens/keeping_it_interesting_xeno_force_generator.h"
#include "game/aliens/xeno_sound_effects.h"
#include "game/layers.h"

namespace lw {
namespace {

// Fills every slot it is given, so the length of splashes sets how many are made. More drops also
// fly faster and raise a larger mist: 8 give a top speed of 14 and a mist of 2.3, while 28 give 24
// and 4.3.
void addSplashes(AcidEffectsManagerScript& manager, AcidEffectsManagerScript::Effects& splashes, int type,
                 EmitterShape shape, int drops) {
    for (Ref<DemoReactivator>& splash : splashes) {
        SceneObject& object = manager.acidEffects->addChild("acid").hide();
        object.add<ParticleSystem>(ParticleSettings{.duration = 0.2f,
                                                    .bursts = {{0, drops}},
                                                    .shape = shape,
                                                    .lifetime = {0.3f, 0.55f},
                                                    .speed = {6, 10 + float(drops) * 0.5f},
                                                    .gravity = 40,
                                                    .size = {0.5f, 1.1f},
                                                    .colors = {Paint::ACID, Paint::ACID, Paint::ACID.withAlpha(0)},
                                                    .look = ParticleLook::Streak});
        // A child of the splash, so that hiding or showing the splash does the same to its mist.
        object.addChild("mist").add<ParticleSystem>(
            ParticleSettings{.duration = 0.2f,
                             .bursts = {{0, 2}},
                             .shape = shape,
                             .lifetime = 0.5f,
                             .speed = 3,
                             .size = 1.5f + float(drops) * 0.1f,
                             .growth = 2,
                             .colors = {Paint::ACID.withAlpha(0.4f), Paint::ACID.withAlpha(0)}});
        splash = object.add<DemoReactivator>();
        splash->type = type;
        splash->TimeDelayToReactivate = 0;
    }
}

void addAcid() {
    auto& manager = SceneObject::create("AcidEffects").setLayer(Layer::EFFECTS).add<AcidEffectsManagerScript>();
    // addSplashes hangs its objects on acidEffects, so this has to be set before the first call.
    manager.acidEffects = manager.object();
    // A shot's spray leans halfway between up and backwards. Those of the grenades go straight up
    // and spread wider, at 60 and 75 against 40.
    addSplashes(manager, manager.acidGunshot, DemoReactivator::TYPE_GUN_SHOT,
                EmitterShape::cone(40, 0, {0, 0.7f, -0.7f}), 8);
    addSplashes(manager, manager.acidGrenadeHit, DemoReactivator::TYPE_GRENADE_HIT, EmitterShape::cone(60, 1, WORLD_UP),
                14);
    addSplashes(manager, manager.acidGrenadeKill, DemoReactivator::TYPE_GRENADE_KILL,
                EmitterShape::cone(75, 1.5f, WORLD_UP), 28);
}

} // namespace

void addAlienServices(GameScene&) {
    addAcid();
    addSoundPool(SceneObject::create("XenoSounds").add<XenoSoundEffectsManagerScript>());
    addSoundPool(SceneObject::create("XenoHittingSounds").add<XenoHittingSoundEffectsManagerScript>());

    SceneObject& director = SceneObject::create("SpawnDirector");
    director.add<KeepingItInterestingXenoForceGenerator>();
    // The monitor sits on the same object as the generator, whose static field is pointed at it
    // here.
    KeepingItInterestingXenoForceGenerator::defensiveSectorMonitor = director.add<DefensiveSectorMonitor>();
}

} // namespace lw
