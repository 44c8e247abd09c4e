/*
 * Keeps hidden explosions for reuse, the last one returned being the first handed out.
 */
#include "game/base/ground_dust_explosion_pool.h"

#include "engine/scene/scene.h"

namespace lw {

void GroundDustExplosionPool::initializeWithSize(int size) {
    stackObjects.clear();
    for (int i = 0; i < size; ++i)
        put(Scene::instantiate("BigFieryGroundExplosion", ORIGIN));
}

Ref<SceneObject> GroundDustExplosionPool::get() {
    if (stackObjects.empty())
        return nullptr;
    const Ref<SceneObject> explosion = stackObjects.back();
    stackObjects.pop_back();
    return explosion;
}

void GroundDustExplosionPool::put(Ref<SceneObject> explosion) {
    // An explosion already waiting is refused, as listing it twice would let get hand it to two
    // users at once.
    if (!explosion || std::ranges::find(stackObjects, explosion) != stackObjects.end())
        return;
    explosion->hide().setPosition(ORIGIN);
    stackObjects.push_back(explosion);
}

} // namespace lw
