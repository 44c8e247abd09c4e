#pragma once

#include "engine/core/random.h"
#include "engine/particles/particle_settings.h"
#include "engine/scene/component.h"

#include <span>

namespace lw {

// A particle as it looks now, in world space. `size` is its width and `rotation` is in degrees.
struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    float size = 0;
    float rotation = 0;
    Color color;
};

// Emits particles from its object. Switching it off removes them.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    // These three reach the systems on the object's active descendants too. `play` begins a new run unless one is
    // still emitting; after `stop` the particles live out their lives; `clear` removes them.
    void play();
    void stop();
    void clear();

    [[nodiscard]] bool isEmitting() const;
    // Emitting, or some particle may still be alive.
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] float duration() const { return settings.duration; }

    // For drawing, over ParticleSystem::live(). The bounds are cheap and generous: test them first, since it is asking
    // for the particles that simulates them. The span is good until the next call.
    [[nodiscard]] Bounds bounds() const;
    [[nodiscard]] std::span<const Particle> particles();

    // The engine calls this in every physics step.
    static void sendHits();

    // May be changed at any time.
    ParticleSettings settings;

private:
    // A particle's whole life follows from how it was born.
    struct Birth {
        double time;
        float lifetime;
        Vec3 position;
        Vec3 velocity;
        float scale;
        float size;
        float rotation;
        float spin;
    };
    struct Motion {
        Vec3 position;
        Vec3 velocity;
    };

    void onEnable() override;
    void onDisable() override;
    template <class Action>
    void withDescendants(Action action);
    void beginRun();
    [[nodiscard]] double emissionEnd() const;
    void catchUp();
    void emitBetween(double from, double to);
    void emit(double time);
    [[nodiscard]] Motion motionOf(const Birth& birth, float age) const;
    [[nodiscard]] Particle appearanceOf(const Birth& birth, double now) const;
    [[nodiscard]] std::vector<Ref<SceneObject>> findStruckObjects();

    // The present run, on the program's clock, and how far it has been simulated.
    double runStart = 0;
    double stoppedAt = 0;
    double clearedAt = 0;
    double shownAt = 0;
    double simulatedUntil = 0;
    Vec3 simulatedPosition{};

    // Seeded for each run, so that how often the system is drawn changes nothing outside it.
    Random random{0};
    std::vector<Birth> births;
    std::vector<Particle> shown;
};

} // namespace lw
