/*
 * Keeps the idle missiles as a stack, so the one put back last is the next to leave. A missile
 * that is handed out is no longer listed here until its user puts it back.
 */
#include "game/support/missile_pool.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace lw {

void MissilePool::initializeWithSize(int size) {
    stackMissiles.clear();
    for (int i = 0; i < size; ++i)
        stackMissiles.emplace_back(Scene::instantiate("missile", originPos));
}

bool MissilePool::isEmpty() {
    return stackMissiles.empty() || !stackMissiles.back();
}

Ref<SceneObject> MissilePool::get() {
    if (isEmpty())
        return nullptr;
    const Ref<SceneObject> missile = stackMissiles.back();
    stackMissiles.pop_back();
    return missile;
}

void MissilePool::put(SceneObject& missile) {
    // The explosion opened this sphere, and a missile must wait in the pool with it closed.
    missile.get<SphereCollider>()->setEnabled(false);
    stackMissiles.emplace_back(missile);
}

} // namespace lw
