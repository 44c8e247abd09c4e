/*
 * Each step compares what a listed trigger overlaps now with the contacts it kept from the step
 * before, and queues the differences as exits and entries, with a stay for each contact that
 * remains or is new. Sending starts only after the last trigger has been worked through, in the
 * order exits, entries, stays. Queued events hold plain pointers, so the serials noted beside them
 * are compared again just before delivery.
 */
#include "engine/physics/trigger_pass.h"

#include "engine/core/prefetch.h"
#include "engine/core/random.h"
#include "engine/physics/collider_index.h"
#include "engine/scene/behaviour.h"

#include <utility>

namespace lw {

TriggerPass& TriggerPass::instance() {
    // Never destroyed, like the scene whose triggers it lists.
    static TriggerPass& pass = *new TriggerPass;
    return pass;
}

void TriggerPass::refreshListing(Collider& collider) {
    const bool belongs = collider.isLive() && collider.isTrigger();
    if (belongs == (collider.triggerSlot != Collider::UNLISTED))
        return;
    if (belongs) {
        collider.triggerSlot = int(triggers.size());
        triggers.push_back(&collider);
    } else {
        // The last collider fills the gap, so with slots 0, 1 and 2 in use, dropping slot 0 moves
        // the collider from slot 2 there. If the dropped collider is itself the last, the slot
        // written to the moved one is its own, which is why UNLISTED must be assigned afterwards.
        triggers[collider.triggerSlot] = triggers.back();
        triggers.back()->triggerSlot = collider.triggerSlot;
        triggers.pop_back();
        collider.triggerSlot = Collider::UNLISTED;
        collider.contacts.clear();
    }
}

void TriggerPass::run() {
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        prefetchAhead(i);
        Collider* trigger = triggers[i];
        findInside(*trigger);
        dropLeavers(*trigger);
        addNewcomers(*trigger);
        for (const Collider::Contact& contact : trigger->contacts)
            stays.push_back(eventOf(*trigger, *contact.collider));
    }
    shuffleStays();
    send(exits, "onTriggerExit", &Behaviour::onTriggerExit);
    send(entries, "onTriggerEnter", &Behaviour::onTriggerEnter);
    send(stays, "onTriggerStay", &Behaviour::onTriggerStay);
}

// Most triggers belong to a crowd of figures, each in memory of its own.
void TriggerPass::prefetchAhead(std::size_t at) const {
    // Work is staged by distance: the collider itself is requested first, because the next stage
    // has to read it to find its object and contacts.
    if (at + PREFETCH_FAR < triggers.size())
        prefetch(triggers[at + PREFETCH_FAR], sizeof(SphereCollider));
    if (at + PREFETCH_NEAR < triggers.size()) {
        const Collider& next = *triggers[at + PREFETCH_NEAR];
        next.object().prefetchTransform();
        prefetch(next.contacts.data(), sizeof(Collider::Contact));
    }
    if (at + PREFETCH_CLOSE < triggers.size())
        triggers[at + PREFETCH_CLOSE]->object().prefetchRelatives();
}

void TriggerPass::findInside(Collider& trigger) {
    inside.clear();
    const Shape& volume = trigger.shape();
    for (Collider* other : ColliderIndex::instance().near(volume.bounds(), trigger.sensed))
        if (&other->object() != &trigger.object() && volume.overlaps(other->shape())) {
            // The mark lives on the collider and is shared by all triggers, so it must be false
            // again before the next trigger is searched. dropLeavers clears it on known contacts
            // and addNewcomers on the rest.
            other->isNewlyFound = true;
            inside.push_back(other);
        }
}

void TriggerPass::dropLeavers(Collider& trigger) {
    std::erase_if(trigger.contacts, [&](const Collider::Contact& contact) {
        // Existence is tested first, since the pointer may be followed only if the entity is still
        // there. A contact whose serial has changed goes without an exit, and its mark stays set,
        // so if found again it counts as an entry.
        const bool wasSwitchedOff = !Entity::exists(contact.id) || contact.collider->serial != contact.serial;
        if (wasSwitchedOff)
            return true;
        if (std::exchange(contact.collider->isNewlyFound, false))
            return false;
        exits.push_back(eventOf(trigger, *contact.collider));
        return true;
    });
}

void TriggerPass::addNewcomers(Collider& trigger) {
    // Only colliders still marked are new. If the contacts were A and B and the search found B and
    // C, B lost its mark in dropLeavers, A was queued as an exit, and C alone stays here.
    std::erase_if(inside, [](Collider* other) { return !std::exchange(other->isNewlyFound, false); });
    std::ranges::sort(inside, ColliderIndex::comesFirst);
    for (Collider* other : inside) {
        trigger.contacts.push_back({other->serial, other, other->id()});
        entries.push_back(eventOf(trigger, *other));
    }
}

// Many sensors spend a throttle on whatever they hear of first. Any fixed order would starve the rest.
void TriggerPass::shuffleStays() {
    Random& random = Random::play();
    // Each pass settles the last open place: with three stays, place 2 swaps with one of 0 to 2,
    // then place 1 with 0 or 1.
    for (int count = int(stays.size()); count > 1; --count)
        std::swap(stays[count - 1], stays[random.rangeInt(0, count)]);
}

void TriggerPass::send(std::vector<Event>& events, const char* name, Callback callback) {
    // The test is made per event, not once up front, because a call-back for an earlier event may
    // have switched off a collider named in a later one.
    for (const Event& event : events)
        if (event.trigger->serial == event.triggerSerial && event.other->serial == event.otherSerial)
            sendToBehaviours(event.trigger->object(), name,
                             [&](Behaviour& behaviour) { (behaviour.*callback)(*event.other); });
    events.clear();
}

} // namespace lw
