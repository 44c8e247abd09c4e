#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/scene_object.h"

#include <set>
#include <vector>

namespace lw {

// Inactive aliens waiting at the origin, last in first out. No alien is in it twice, and one that has been destroyed
// meanwhile is never handed out.
class AlienStack {
public:
    void clear() {
        aliens.clear();
        members.clear();
    }
    void push(Ref<SceneObject> alien);
    // Empty when there is none.
    [[nodiscard]] Ref<SceneObject> pop();
    [[nodiscard]] std::size_t size() const { return aliens.size(); }

private:
    std::vector<Ref<SceneObject>> aliens;
    // Their ids, so that filling the stack costs a look-up for each alien, not a search.
    std::set<EntityId> members;
};

// The wave's ordinary aliens and guards, all built at its start: the pool's size caps how many are about at once.
class AlienPool {
public:
    static inline AlienStack stackAliens;
    LW_CLASS_WIDE(stackAliens);

    static void initializeWithSize(int countAliens);
    [[nodiscard]] static Ref<SceneObject> take() { return stackAliens.pop(); }
    static void returnIt(Ref<SceneObject> alien) { stackAliens.push(alien); }
};

// The same for the wave's queens.
class AlienQueenPool {
public:
    static inline AlienStack stackAlienQueens;
    LW_CLASS_WIDE(stackAlienQueens);

    static void initializeWithSize(int countAlienQueens);
    [[nodiscard]] static Ref<SceneObject> take() { return stackAlienQueens.pop(); }
    static void returnIt(Ref<SceneObject> queen) { stackAlienQueens.push(queen); }
};

// Every alien that a generator has launched in this scene, once each.
class RegisteredXenos {
public:
    static inline std::vector<Ref<SceneObject>> listXenos;
    LW_CLASS_WIDE(listXenos);

    static void registerXeno(Ref<SceneObject> alien);
    static void resetStatics() { listXenos.clear(); }
};

} // namespace lw
