/*
 * Shows a structure's damage on its body: dents in the mesh, sinking into the ground, and a change
 * of model as health falls. Bites come in through takeDentingBite, which makes the dent itself and
 * then takes the health, while other blows are dented by takeDamage through performDeformation.
 * Both end in dentAlong, which casts a ray at the collider and pushes the mesh where it hits. The
 * depth sunk and the current health band are kept between calls, so repairs and model changes work
 * from the previous state.
 */
#include "game/base/obstacle_script.h"

#include "engine/core/random.h"
#include "engine/graphics/dentable_mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/terrain/terrain.h"
#include "game/aliens/alien_script_new.h"
#include "game/control/scene_links.h"
#include "game/frontend/display_settings.h"

namespace lw {

namespace {

constexpr float BITE_REACH = 50;
constexpr float BITE_FORCE = 0.3f;
constexpr float QUEEN_BITE_FORCE = 0.6f;

// A blow that comes from nowhere in particular starts this far from the structure's middle, in any direction.
constexpr float BLOW_SCATTER = 5;
constexpr float BLOW_HEIGHT = 10;
// A raised blow starts at most 5 + 10 = 15 from the middle, so this reach always gets there.
constexpr float BLOW_REACH = 20;

// The door takes each blow as three lighter ones, from just outside its face.
constexpr float DOOR_BLOW_DIVISOR = 2.5f;
constexpr float DOOR_BLOW_STAND_OFF = 3;

// A partial repair beats out more of the dents than of the damage.
constexpr float DENT_REPAIR_BONUS = 1.5f;

bool areDentsShown() {
    return DisplaySettings::structuresDeform == 1;
}

} // namespace

void ObstacleScript::takeDentingBite(int damage, const AlienScriptNew& alien) {
    const Vec3 jaws = alien.getCanSeeTargetSourcePosition(Random::decoration().range(-0.5f, 2));
    const float force = alien.isQueen ? QUEEN_BITE_FORCE : BITE_FORCE;
    // Without a mesh the bite always does harm; with one, the ray must hit first. False is passed
    // because the dent has already been made, and true would add a second.
    if (!dentableMesh || dentAlong(jaws, getRandomDeformationPoint(), BITE_REACH, force))
        takeDamage(damage, false);
    // Tested after the damage, because this very bite may have killed the structure.
    if (deformationSinkIntoGround && !hasDied) {
        measureSinking();
        sinkTo(sunkDepth + float(damage) * deformationHeightPerDamagePoint);
    }
}

void ObstacleScript::performDeformation(int damage) {
    if (!areDentsShown() || !dentableMesh)
        return;
    // Having both points marks a door-like shape, which is struck along its width instead of at
    // its middle.
    if (deformationPointOne && deformationPointTwo) {
        dentBlastDoor(damage);
        return;
    }
    const Vec3 middle = dentableMesh->position();
    Vec3 from = middle + Random::decoration().onUnitSphere() * BLOW_SCATTER;
    from.y = applyDeformationPositionOffset ? from.y + BLOW_HEIGHT : deformationPointTwo->position().y;
    dentAlong(from, middle, BLOW_REACH, float(damage) * deformationAmountPerDamagePoint);
}

// Gives a structure that is already damaged its dents in one blow, without taking health: at 35 of
// 50 it is dented as if by 15 damage.
void ObstacleScript::performDeformationIfNotFullHealth() {
    if (health < maxHealth)
        performDeformation(maxHealth - health);
}

void ObstacleScript::disableDeformationStuff() {
    if (dentableMeshObject)
        dentableMeshObject->destroy();
}

// The second point only sets the direction. The ray runs for the whole reach and may strike beyond
// that point. Returns whether it hit, which decides if a bite does harm.
bool ObstacleScript::dentAlong(Vec3 from, Vec3 towards, float reach, float force) {
    const Vec3 direction = normalized(towards - from);
    const auto hit = dentableMeshCollider->raycast({from, direction}, reach);
    if (hit)
        dentableMesh->deform(hit->point, direction * force);
    return hit.has_value();
}

void ObstacleScript::dentBlastDoor(int damage) {
    const Vec3 one = deformationPointOne->position();
    const Vec3 two = deformationPointTwo->position();
    const Vec3 entrance = SceneLinks::baseEntrance ? SceneLinks::baseEntrance->position() : position();
    // Three blows at 1/2.5 each add up to 1.2 times a single one. For 100 damage at 0.009 a point,
    // each has a force of 0.36.
    const float force = float(damage) * deformationAmountPerDamagePoint / DOOR_BLOW_DIVISOR;
    for (const Vec3 target : {one, lerp(one, two, 0.5f), two}) {
        const Vec3 inside = entrance + Random::decoration().onUnitSphere() * BLOW_SCATTER;
        // Starts on the side of the target facing away from the entrance and strikes back towards
        // it, so the door is pushed inwards.
        dentAlong(target + normalized(target - inside) * DOOR_BLOW_STAND_OFF, target, BITE_REACH, force);
    }
}

// A random point on the line between the two, shifted up or down, spreads bites over the structure
// instead of wearing one spot.
Vec3 ObstacleScript::getRandomDeformationPoint() const {
    if (!deformationPointOne || !deformationPointTwo)
        return position();
    Random& random = Random::decoration();
    const Vec3 onLine = lerp(deformationPointTwo->position(), deformationPointOne->position(), random.value());
    return onLine + WORLD_UP * random.range(deformationRandomPositionHeightAdjustLower,
                                            deformationRandomPositionHeightAdjustUpper);
}

void ObstacleScript::measureSinking() {
    // Measured once, before the first sinking. Measured again later, the lowered top would give a
    // smaller rate, and repairs would no longer match the bites.
    if (deformationHeightPerDamagePoint != 0)
        return;
    const Vec3 top = topOfObject->position();
    // With the top 4 above the ground and 50 health, each point sinks it by 4 / 50 * 0.5 = 0.04,
    // so losing all 50 sinks it by 2, half its height.
    deformationHeightPerDamagePoint = (top.y - Terrain::groundHeight(top)) / float(maxHealth) * 0.5f;
}

// Only bites sink a structure, so a repair of other damage must not lift it above where it was built.
void ObstacleScript::sinkTo(float depth) {
    depth = std::max(depth, 0.0f);
    // The move is relative to the depth already sunk: from 0.2 to 0.5 it goes down by 0.3.
    object().moveBy(WORLD_UP * (sunkDepth - depth));
    sunkDepth = depth;
}

// Must run before the new health is stored, since the gain is the difference between the two.
// Going from 20 to 35 of 50 mends 15 / 50 * 1.5 = 0.45 of the dents. Full health mends everything
// and returns the structure to its built height exactly, with no rounding left over.
void ObstacleScript::repairDeformation(int newHealth) {
    if (!areDentsShown())
        return;
    const auto regained = float(newHealth - health);
    if (dentableMesh)
        dentableMesh->repair(newHealth == maxHealth ? 1 : regained / float(maxHealth) * DENT_REPAIR_BONUS);
    if (deformationSinkIntoGround)
        sinkTo(newHealth == maxHealth ? 0 : sunkDepth - regained * deformationHeightPerDamagePoint);
}

int ObstacleScript::getCurrentHealthBand() const {
    // Rounds down to tens and goes one band up: 47 percent is band 50, and 50 percent is band 60.
    // The clamp keeps full health at 100 and puts zero or negative health in band 10, so the model
    // index stays within 0 to 9.
    return std::clamp(floorToInt(healthFraction() * 100) / 10 + 1, 1, 10) * 10;
}

void ObstacleScript::showModelForHealthBand() {
    if (!modelChangesWithHealth)
        return;
    const auto modelOf = [this](int band) -> const std::string& { return resource_name_model[band / 10 - 1]; };
    const int previousHealthBand = std::exchange(currentHealthBand, getCurrentHealthBand());
    // Compares templates rather than bands, so bands that share one cause no swap. The new band
    // has been stored by then either way.
    if (modelOf(previousHealthBand) == modelOf(currentHealthBand))
        return;

    SceneObject& model = Scene::instantiate(modelOf(currentHealthBand));
    // The old model supplies the parent, so it must still exist at this point.
    model.setParentKeepingLocal(modelIntegrityCurrent->parent());
    if (dentableMesh) {
        // The dents are undone before the mesh is pointed at the new model's renderer.
        dentableMesh->repair(1);
        dentableMesh->target = model.get<MeshRenderer>();
    }
    // The member refers to the new model before the old one is destroyed.
    std::exchange(modelIntegrityCurrent, model)->destroy();
}

} // namespace lw
