/*
 * Gives squad tests a fixture with marines, aliens and a truck made from bare parts. The
 * constructor registers furnishMarine as the "Marine" template, enlist makes a marine from a
 * record and enters it in the squad's slots, and addAlien supplies something to see and shoot at.
 * Squad, selection and message state is static, so the helpers are static too and work on what the
 * current test has set up.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/general_dialog_window.h"
#include "game/control/scene_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/selection_state.h"
#include "game/layers.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/grenade_shell_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/marine_triggers.h"
#include "game/marines/squad_state.h"
#include "game/saves/marine_definition.h"
#include "game/support/vehicle_script.h"
#include "support/engine_test.h"

namespace lw {

// Bare marines on a flat plane. The game controller, the truck and the aliens are there but switched off, so that
// nothing acts except the marines.
class SquadTest : public EngineTest {
protected:
    using Marine = MarineScriptNew;

    static constexpr float RUNNING_SPEED = 10;

    SquadTest();

    template <class T>
    static T& addIdle(const char* name, Vec3 position = ORIGIN) {
        // Hidden before the component is added, so it is not active when it arrives. The object
        // stays hidden until the caller shows it, as the constructor does with the truck.
        return SceneObject::create(name, position).hide().add<T>();
    }

    static VehicleScript& truck() { return *SceneLinks::mainTruckVehicleScript; }

    // The marine has started, and is free to change state.
    static Marine& enlist(int number, Vec2 place = {}, const std::function<void(MarineDefinition&)>& prepare = {}) {
        MarineDefinition& record = SceneObject::create("record").add<MarineDefinition>();
        record.marineNumber = number;
        record.positionX = place.x;
        record.positionZ = place.y;
        // Runs after the number and place are set and before the marine is made from the record,
        // so it can override either and the marine still starts with the result.
        if (prepare)
            prepare(record);
        const Ref<Marine> marine = Marine::fromFlyWeight(record.object())->get<Marine>();
        SquadState::marineScripts[std::size_t(number - 1)] = marine;
        // The whole scene advances, not just the new marine: after two calls the first marine has
        // lived 1.2 seconds and the second 0.6.
        runSeconds(0.6f);
        return *marine;
    }

    static AlienScriptNew& addAlien(Vec3 position) {
        // Stays hidden until the health, the probe and the links to it are in place, so nothing
        // meets a half-built alien.
        SceneObject& body = SceneObject::create("alien", position).hide();
        AlienScriptNew& alien = body.add<AlienScriptNew>();
        alien.setEnabled(false);
        alien.health = 1000;
        // Marines find an alien by this probe's layer: both the target mask and the sensing
        // collider set in furnishMarine include it.
        SceneObject& probe = body.addChild("canSeeAlien").setTag("Alien").setLayer(Layer::ALIEN_SIGHT_PROBE);
        probe.add<SphereCollider>(1.5f);
        alien.beenHitDebris = alien.theCanSeeAlienGO = probe;
        body.show();
        return alien;
    }

    // formationOneSelected takes no arguments, so the size and the leader must be in the shared
    // state before the call. The selection is cleared afterwards, leaving no marine selected for
    // the rest of the test.
    static void formUp(Marine& leader, int size) {
        SquadState::formationDesiredSize = size;
        SelectionState::currentlySelectedMarineScript = leader;
        SquadState::formationOneSelected();
        SelectionState::currentlySelectedMarineScript = nullptr;
    }

    static int countMessages(std::string_view heading) {
        return int(std::ranges::count(GeneralDialogWindow::queueMessagesToDisplay, heading,
                                      &GeneralDialogWindow::MessageToDisplay::heading));
    }

    static testing::AssertionResult standsAt(const Marine& marine, Vec3 point, float tolerance = 0.9f) {
        // Height is dropped from both points, so a marine at {3, 1, 0} stands at {3, 0, 0}.
        return isNear(withY(marine.position(), 0), withY(point, 0), tolerance);
    }

private:
    static void furnishMarine(SceneObject& root) {
        Marine& m = root.add<Marine>();
        m.speed = RUNNING_SPEED;
        m.animator = root.add<Animator>();
        m.audioSource = root.add<AudioSource>();
        m.shoulderLightLight = root.add<Light>();
        // The list holds addresses of the marine's references, so the assignment in the loop fills
        // the members themselves, each with a child of its own. Everything below that uses a part,
        // such as its collider or the flames, relies on this having run first.
        for (Ref<SceneObject>* part : {&m.head,
                                       &m.chest,
                                       &m.pulseRifle,
                                       &m.flameThrower,
                                       &m.handHeldScanner,
                                       &m.armourHeavyLeftArmPad,
                                       &m.armourHeavyRightArmPad,
                                       &m.armourHeavyLeftThighPad,
                                       &m.armourHeavyRightThighPad,
                                       &m.armourHeavy,
                                       &m.armourMedium,
                                       &m.gunfireFlare,
                                       &m.flameThrowerParticles,
                                       &m.targettingAlienCollider,
                                       &m.canSeeTargetSourcePosition,
                                       &m.canSeeTargetSourcePositionFlameThrower,
                                       &m.alienColliderObject,
                                       &m.closeQuartersObject,
                                       &m.objectSelectionObject,
                                       &m.scannerObject,
                                       &m.nameLabelAlive,
                                       &m.nameLabelAliveSelected,
                                       &m.miniNameLabelAlive,
                                       &m.nameLabelDead,
                                       &m.healthBarLabel,
                                       &m.armourHealthBarLabel,
                                       &m.formationLabel,
                                       &m.combatHotZoneIndicator,
                                       &m.shoulderLight})
            *part = root.addChild("part", WORLD_UP);
        for (Ref<TextMesh>* text :
             {&m.nameLabelAliveTextMesh, &m.nameLabelAliveSelectedTextMesh, &m.miniNameLabelAliveTextMesh,
              &m.nameLabelDeadTextMesh, &m.healthBarLabelTextMesh, &m.armourHealthBarLabelTextMesh})
            *text = root.add<TextMesh>();

        m.alienColliderObject->setTag("Marine").setLayer(Layer::MARINE).add<SphereCollider>();
        m.legitTargetlayermask = maskOf(Layer::ALIEN_SIGHT_PROBE, Layer::STRUCTURE);
        m.alienCollider = m.targettingAlienCollider->setLayer(Layer::SENSOR).add<SphereCollider>();
        m.alienCollider->sense(maskOf(Layer::ALIEN_SIGHT_PROBE));
        // The trigger and the flame thrower each hold a link back to their marine, which has to be
        // set here as the template builds them.
        m.targettingAlienCollider->add<TargettingAlienScript>().marineScript = m;
        m.flameThrowerScript = root.add<FlameThrowerScript>();
        m.flameThrowerScript->marineScript = m;
        m.flameThrowerScript->smallFlames = m.flameThrowerParticles;
    }
};

} // namespace lw
