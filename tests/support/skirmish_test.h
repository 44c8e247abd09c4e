/*
 * Sets up the least a fight needs: the combat phase, a credit balance, the links to the state and
 * console scripts, and templates from which aliens are built. The constructor puts these in place
 * on top of the save fixture's folder and records. After that a test calls launchAlien and
 * addWall, which return the scripts to be watched.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/text_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/aliens/alien_pool.h"
#include "game/aliens/alien_script_new.h"
#include "game/aliens/alien_sensors.h"
#include "game/base/obstacle_script.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/scene_links.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/layers.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/xenomorph_definition.h"
#include "support/save_test.h"

namespace lw {

// Combat on flat ground, with bare aliens and just enough of the two controllers to count credits.
class SkirmishTest : public SaveTest {
protected:
    SkirmishTest() {
        RunState::gamePhase = RunState::GAME_PHASE_COMBAT;
        RunState::isGamePaused = false;
        CreditsAndTallies::creditBalance = 1000;
        SaveLinks::gameStateScript = SceneObject::create("state").add<GameStateDefinition>();
        SceneObject& console = SceneObject::create("console").hide();
        SceneLinks::menuOptionsControllerScript = console.add<MenuOptionsControllerScript>();
        // The text field is reached through the link set just above, so the two assignments must
        // keep this order.
        SceneLinks::menuOptionsControllerScript->creditAmountTextField = console.add<Text>();
        Scene::defineTemplate("Xenomorph", furnishAlien);
        // A queen has the same parts as any other alien; only the flag set on the returned script
        // differs.
        Scene::defineTemplate("XenomorphQueen", [](SceneObject& root) { furnishAlien(root).isQueen = true; });
    }

    static AlienScriptNew& furnishAlien(SceneObject& root) {
        auto& alien = root.add<AlienScriptNew>();
        alien.animator = root.add<Animator>();
        // The eight references get a child each, all named "part", so they can be told apart by
        // reference but not by name.
        for (Ref<SceneObject>* part :
             {&alien.rigHipsObject, &alien.armour, &alien.onFire1, &alien.alienPingBlip, &alien.alienColliderObject,
              &alien.baseVisibleColliderObject, &alien.closeQuartersObject, &alien.beenHitDebris})
            *part = root.addChild("part");

        SceneObject& body = root.addChild("canSeeAlien", WORLD_UP).setTag("Alien").setLayer(Layer::ALIEN);
        body.add<SphereCollider>(1.5f);
        // One body stands in for four targets, so whatever looks for an alien by sight, landmine,
        // missile or fire meets the same collider.
        alien.canSeeAlienObject = alien.landmineSensitive = alien.missileSensitive = alien.fireDamageSensitive = body;

        // This child was made by the loop above, which therefore has to run first.
        SceneObject& baseSensor = alien.baseVisibleColliderObject->setLayer(Layer::SENSOR);
        alien.baseVisibleCollider = baseSensor.add<SphereCollider>(800.0f).sense(maskOf(Layer::BASE));
        baseSensor.add<BaseVisibleColliderScript>();
        SceneObject& jaws = root.addChild("jaws").setLayer(Layer::SENSOR);
        alien.attackingObstacleCollider = jaws.add<SphereCollider>(1.0f).sense(maskOf(Layer::STRUCTURE));
        jaws.add<AttackingObstacleScript>();
        return alien;
    }

    static AlienScriptNew& launchAlien(Vec3 point, int armourHealth = 0) {
        // Sizing the pool right before the take leaves an alien to be had, as the result is used
        // without a check.
        AlienPool::initializeWithSize(1);
        AlienScriptNew& alien = *AlienPool::take()->get<AlienScriptNew>();
        XenomorphDefinition record;
        record.positionX = point.x;
        record.positionZ = point.z;
        record.health = 30;
        // Armour follows from its health: 0 launches a bare alien, 40 an armoured one with 40
        // points.
        record.hasArmour = armourHealth > 0;
        record.armourHealth = armourHealth;
        record.avoidsObstacles = false;
        alien.launch(record, nullptr, point);
        return alien;
    }

    // The script sits on the root and the collider on a tagged child. Both healths get the same
    // value, so the wall starts undamaged.
    static ObstacleScript& addWall(Vec3 point, int health) {
        SceneObject& root = SceneObject::create("wall", point);
        root.addChild("solid").setTag("obstacle").setLayer(Layer::STRUCTURE).add<BoxCollider>(Vec3(20, 8, 2));
        auto& wall = root.add<ObstacleScript>();
        wall.health = wall.maxHealth = health;
        return wall;
    }
};

} // namespace lw
