/*
 * Builds a wave's aliens ahead of time and lends them out from stacks, one for queens and one for
 * the rest. `refill` makes a record and an alien for each place; after that the same objects go
 * round through `pop` and `push`, hidden and marked dead while they wait. The register of launched
 * aliens is separate and only grows until it is reset.
 */
#include "game/aliens/alien_pool.h"

#include "game/aliens/alien_script_new.h"
#include "game/saves/xenomorph_definition.h"

namespace lw {

namespace {

// Every launch sets the health anew, so these only reach the save file.
constexpr int POOLED_ALIEN_HEALTH = 30;
constexpr int POOLED_QUEEN_HEALTH = 500;

void refill(AlienStack& stack, int count, AlienScriptNew::XenoType type) {
    stack.clear();
    for (int i = 0; i < count; ++i) {
        auto& record = createRecord<XenomorphDefinition>("XenomorphDefinition");
        // The record has to be complete before `fromFlyWeight` builds the alien from it.
        record.isQueen = type == AlienScriptNew::QUEEN;
        record.health = record.isQueen ? POOLED_QUEEN_HEALTH : POOLED_ALIEN_HEALTH;
        record.state = AlienScriptNew::STATE_RUN_TOWARDS_MINER;
        record.avoidsObstacles = false;
        stack.push(AlienScriptNew::fromFlyWeight(record.object(), type));
    }
}

void addOnce(std::vector<Ref<SceneObject>>& aliens, Ref<SceneObject> alien) {
    if (std::ranges::find(aliens, alien) == aliens.end())
        aliens.push_back(alien);
}

} // namespace

void AlienStack::push(Ref<SceneObject> alien) {
    // Whatever was aiming at it lets go.
    alien->get<AlienScriptNew>()->isDead = true;
    alien->hide().setPosition(ORIGIN);
    // The id set refuses a second entry, so an alien returned twice cannot be lent to two
    // borrowers.
    if (members.insert(alien.id()).second)
        aliens.push_back(alien);
}

Ref<SceneObject> AlienStack::pop() {
    while (!aliens.empty()) {
        const Ref<SceneObject> alien = aliens.back();
        aliens.pop_back();
        // Erased even for a destroyed alien, so that list and set stay in step. Until popped,
        // destroyed ones still count in `size`.
        members.erase(alien.id());
        if (alien)
            return alien;
    }
    return {};
}

void AlienPool::initializeWithSize(int countAliens) {
    refill(stackAliens, countAliens, AlienScriptNew::ORDINARY);
}

void AlienQueenPool::initializeWithSize(int countAlienQueens) {
    refill(stackAlienQueens, countAlienQueens, AlienScriptNew::QUEEN);
}

void RegisteredXenos::registerXeno(Ref<SceneObject> alien) {
    addOnce(listXenos, alien);
}

} // namespace lw
