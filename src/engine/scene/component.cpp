/*
 * Carries a component from creation through its live spells to its burial. Switching and
 * destruction both go through refreshLiveState, which compares the wanted state with liveNow and
 * acts only on a difference, so repeated requests cost nothing.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"

namespace lw {

Vec3 Component::position() const {
    return owner->position();
}

void Component::setEnabled(bool on) {
    if (on != enabled) {
        enabled = on;
        refreshLiveState();
    }
}

void Component::removeFromObject() {
    world().doomedComponents.emplace_back(this);
}

// Most objects have one watcher at most, which a move then tells without looking through the components. This is
// asked for far more often than it changes anything, so it reads before it writes.
void Component::watchPlacement() const {
    SceneObject& watched = *owner;
    if (watched.soleWatcher == this || watched.hasSeveralWatchers)
        return;
    if (watched.soleWatcher)
        watched.hasSeveralWatchers = true;
    else
        watched.soleWatcher = const_cast<Component*>(this);
}

void Component::pose(SceneObject& object) {
    object.poser = this;
}

void Component::stopPosing(SceneObject& object) {
    // Another component may have become the poser since, and its claim must stand.
    if (object.poser == this)
        object.poser = nullptr;
}

void Component::refreshLiveState() {
    // During a build the announcement waits in the world's list, but a dying component goes on at
    // once.
    if (!dying && world().buildDepth > 0) {
        world().unannounced.emplace_back(this);
        return;
    }
    if (!dying && !created && owner->isActive()) {
        // Set before the call, so a refresh from inside onCreate does not run it twice. The wanted
        // state is worked out afterwards, as onCreate may have changed `enabled`.
        created = true;
        runGuarded("onCreate", [this] { onCreate(); });
    }
    const bool shouldBeLive = enabled && !dying && owner->isActive();
    if (shouldBeLive == liveNow)
        return;
    liveNow = shouldBeLive;
    liveStateChanged();
    if (shouldBeLive)
        runGuarded("onEnable", [this] { onEnable(); });
    else
        runGuarded("onDisable", [this] { onDisable(); });
}

void Component::announceDestruction() {
    if (dying)
        return;
    // With this set, the refresh finds the component unfit to be live, so a live one gets
    // onDisable before onDestroy.
    dying = true;
    refreshLiveState();
    if (created)
        runGuarded("onDestroy", [this] { onDestroy(); });
}

void Component::removeNow() {
    announceDestruction();
    // The call-backs just run may have led to the burial already, and a second one would put the
    // component in the graveyard twice.
    if (isDestroyed())
        return;
    std::erase(owner->attached, this);
    std::erase(owner->attachedBehaviours, this);
    if (owner->soleWatcher == this)
        owner->soleWatcher = nullptr;
    bury();
}

void Component::bury() {
    dying = true;
    releaseScheduledWork();
    retire();
    world().graveyard.emplace_back(this);
}

void Component::logFailure(const char* callback, const std::exception& failure) const {
    Log::error("{} {} {}: {}", owner->path(), readableName(*exactType), callback, failure.what());
}

} // namespace lw
