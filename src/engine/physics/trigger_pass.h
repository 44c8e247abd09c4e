#pragma once

#include "engine/physics/collider.h"

namespace lw {

// Works out, once a physics step, what is inside each live trigger, and only then tells the behaviours, which are free
// to move, switch and destroy colliders as they hear of it.
class TriggerPass {
public:
    [[nodiscard]] static TriggerPass& instance();

    // Lists a live trigger and drops anything else. One that is dropped forgets what was inside it.
    void refreshListing(Collider& collider);
    void run();

private:
    // It is dropped if either collider has been switched off since it was noted.
    struct Event {
        Collider* trigger;
        Collider* other;
        std::uint64_t triggerSerial;
        std::uint64_t otherSerial;
    };
    using Callback = void (Behaviour::*)(Collider&);

    void prefetchAhead(std::size_t at) const;
    void findInside(Collider& trigger);
    void dropLeavers(Collider& trigger);
    void addNewcomers(Collider& trigger);
    void shuffleStays();
    static Event eventOf(Collider& trigger, Collider& other) {
        return {&trigger, &other, trigger.serial, other.serial};
    }
    static void send(std::vector<Event>& events, const char* name, Callback callback);

    std::vector<Collider*> triggers;

    // Kept from step to step for their memory alone.
    std::vector<Collider*> inside;
    std::vector<Event> exits;
    std::vector<Event> entries;
    std::vector<Event> stays;
};

} // namespace lw
