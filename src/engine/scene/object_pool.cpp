/*
 * Copies move between an idle list and a loan list, and the one returned last is lent first.
 */
#include "engine/scene/object_pool.h"

#include "engine/scene/scene.h"

namespace lw {

Ref<ObjectPool> ObjectPool::numbered(int number) {
    const auto pool = std::ranges::find(live(), number, &ObjectPool::number);
    return pool == live().end() ? nullptr : *pool;
}

SceneObject& ObjectPool::borrow(Vec3 position, Quat rotation) {
    // Copies destroyed elsewhere are dropped first, so the one taken from the back exists.
    std::erase(idle, nullptr);
    std::erase(onLoan, nullptr);
    if (idle.empty())
        Scene::build([this] { idle.emplace_back(Scene::instantiate(templateName).hide()); });
    SceneObject& copy = *idle.back();
    idle.pop_back();
    onLoan.emplace_back(copy);
    return copy.setPosition(position).setRotation(rotation).show();
}

void ObjectPool::giveBack(Ref<SceneObject> copy) {
    // The erase doubles as the loan check: giving a copy back twice finds nothing the second time,
    // so it cannot become idle twice.
    if (!copy || std::erase(onLoan, copy) == 0)
        return;
    idle.push_back(copy);
    copy->hide();
}

} // namespace lw
