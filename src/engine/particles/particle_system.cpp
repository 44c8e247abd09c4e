/*
 * Keeps particles as a list of births, from which place, speed, size and colour at a given time
 * are computed rather than stepped. beginRun sets the times of a run; catchUp drops the dead and
 * emits what has fallen due since simulatedUntil. A system without hit layers catches up when
 * particles is called for its picture, one with them in sendHits, which then tells the objects
 * struck. Times of birth are counted from runStart, not from the last frame.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace lw {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();
constexpr double INSTANT = 1e-6;
constexpr double SHORTEST_RUN = 1e-3;
// A system that was simulated longer ago than this has been out of sight, and nobody knows which way it came.
constexpr double RECENTLY = 0.3;

double now() {
    return world().clock.now;
}

float draw(Random& random, Spread spread) {
    return spread.min == spread.max ? spread.min : random.range(spread.min, spread.max);
}

// A place of birth and a unit direction.
Ray drawLaunch(Random& random, const EmitterShape& shape) {
    switch (shape.kind) {
    case EmitterShape::Kind::Sphere: {
        const Vec3 outwards = random.onUnitSphere();
        // The cube root spreads births evenly through the ball: a draw of 0.125 lands at half the
        // radius, which holds an eighth of the volume.
        return {outwards * shape.radius * std::cbrt(random.value()), outwards};
    }
    case EmitterShape::Kind::Box:
        return {(Vec3{random.value(), random.value(), random.value()} - 0.5f) * shape.size,
                normalized(shape.direction)};
    case EmitterShape::Kind::Cone:
        break;
    }
    const Quat aim = rotationBetween(WORLD_FORWARD, shape.direction);
    // One point on the disc decides both place and tilt: near the middle it flies almost straight,
    // at the rim at the full angle, and with an angle of 30 a point halfway out leans 15 degrees.
    const Vec3 onDisc(random.insideUnitCircle(), 0);
    const float offAxis = radians(shape.angle) * length(onDisc);
    return {aim * onDisc * shape.radius,
            aim * (normalized(onDisc) * std::sin(offAxis) + WORLD_FORWARD * std::cos(offAxis))};
}

Color colorAt(const std::vector<Color>& colors, float life) {
    if (colors.size() < 2)
        return colors.empty() ? Color{} : colors.front();
    // Three colours at a life of 0.75 give 1.5, halfway from the second to the third. At a life of
    // 1 the clamp below keeps the pair in range and the last colour comes out whole.
    const float place = life * float(colors.size() - 1);
    const std::size_t before = std::min(std::size_t(place), colors.size() - 2);
    return lerp(colors[before], colors[before + 1], place - float(before));
}

} // namespace

template <class Action>
void ParticleSystem::withDescendants(Action action) {
    for (const Ref<ParticleSystem>& system : object().getAllInChildren<ParticleSystem>())
        action(*system);
}

void ParticleSystem::play() {
    withDescendants([](ParticleSystem& system) {
        if (system.isLive() && !system.isEmitting())
            system.beginRun();
    });
}

void ParticleSystem::stop() {
    withDescendants([](ParticleSystem& system) { system.stoppedAt = std::min(system.stoppedAt, now()); });
}

void ParticleSystem::clear() {
    withDescendants([](ParticleSystem& system) {
        system.births.clear();
        system.clearedAt = system.simulatedUntil = now();
    });
}

void ParticleSystem::onEnable() {
    if (settings.playOnEnable)
        beginRun();
}

void ParticleSystem::onDisable() {
    births.clear();
    runStart = stoppedAt = 0;
}

// The old run is settled before runStart and stoppedAt are overwritten, because emission is
// reckoned from them.
void ParticleSystem::beginRun() {
    // What the last run still owes matters only if somebody is watching, or can be hit.
    if (settings.hitLayers != 0 || now() - shownAt < RECENTLY)
        catchUp();
    random = Random((settings.hitLayers != 0 ? Random::play() : Random::decoration()).next());
    runStart = now();
    stoppedAt = NEVER;
    // Emission leaves out its starting moment, so it begins a touch early to catch a beat at the
    // very start of the run.
    simulatedUntil = runStart - INSTANT;
}

double ParticleSystem::emissionEnd() const {
    return settings.looping ? stoppedAt : std::min(stoppedAt, runStart + std::max<double>(duration(), SHORTEST_RUN));
}

bool ParticleSystem::isEmitting() const {
    return now() < emissionEnd();
}

bool ParticleSystem::isPlaying() const {
    return clearedAt < emissionEnd() && now() < emissionEnd() + settings.lifetime.max;
}

void ParticleSystem::catchUp() {
    const double time = now();
    // The dead go first, because emit refuses new births while the list is full.
    std::erase_if(births, [&](const Birth& birth) { return birth.time + birth.lifetime <= time; });
    if (const auto excess = std::ssize(births) - std::max(settings.maxParticles, 0); excess > 0)
        births.erase(births.begin(), births.begin() + excess);
    if (simulatedUntil < runStart || time - simulatedUntil > RECENTLY)
        simulatedPosition = position();
    // What was born longer ago than the longest lifetime is dead by now, so after 60 seconds
    // unseen a lifetime of 2 needs only the last 2 emitted. simulatedUntil moves on afterwards,
    // since emit reads it.
    emitBetween(std::max(simulatedUntil, time - settings.lifetime.max), std::min(time, emissionEnd() - INSTANT));
    simulatedUntil = std::max(simulatedUntil, time);
    simulatedPosition = position();
}

// After `from`, and up to and including `to`.
void ParticleSystem::emitBetween(double from, double to) {
    // Beats are numbered from the first, and the loop starts at the one at or before from. With
    // first 5, interval 0.25, from 5.3 and to 5.8, it starts at 5.25, which is skipped, and emits
    // at 5.5 and 5.75.
    const auto everyBeat = [&](double first, double interval, int count) {
        for (double beat = std::max(std::floor((from - first) / interval), 0.0); first + beat * interval <= to; ++beat)
            for (int i = 0; i < count && first + beat * interval > from; ++i)
                emit(first + beat * interval);
    };
    for (const Burst& burst : settings.bursts)
        everyBeat(runStart + burst.time, std::max<double>(duration(), SHORTEST_RUN), burst.count);
    if (settings.rate > 0)
        everyBeat(runStart, 1.0 / settings.rate, 1);
}

void ParticleSystem::emit(double time) {
    if (std::ssize(births) >= settings.maxParticles)
        return;
    const Ray launch = drawLaunch(random, settings.shape);
    // Braces evaluate in the order written, so the draws come in a fixed order; changing it would
    // change what a seed produces. The scale is the mean of the three axes: 2, 2 and 5 count as 3.
    Birth birth{.time = time,
                .lifetime = draw(random, settings.lifetime),
                .position = launch.origin,
                .velocity = launch.direction * draw(random, settings.speed),
                .scale = dot(glm::abs(object().worldScale()), Vec3(1)) / 3,
                .size = draw(random, settings.size),
                .rotation = random.range(0, 360),
                .spin = draw(random, settings.spin)};
    if (!settings.localSpace) {
        // A fast emitter leaves an even trail, not a clump for each frame.
        const auto lateness = float((now() - time) / std::max(now() - simulatedUntil, INSTANT));
        birth.position = object().toWorld(birth.position) + (simulatedPosition - position()) * lateness;
        birth.velocity = glm::mat3(object().worldMatrix()) * birth.velocity;
    }
    if (time + birth.lifetime > now())
        births.push_back(birth);
}

ParticleSystem::Motion ParticleSystem::motionOf(const Birth& birth, float age) const {
    Motion start{birth.position, birth.velocity};
    if (settings.localSpace)
        start = {object().toWorld(birth.position), glm::mat3(object().worldMatrix()) * birth.velocity};
    const Vec3 pull = -WORLD_UP * (settings.gravity * birth.scale);
    // The formulas below divide by drag, so a very small one is treated as none.
    if (settings.drag < 0.01f)
        return {start.position + (start.velocity + pull * (age / 2)) * age, start.velocity + pull * age};
    // Velocity approaches the one at which drag balances gravity: with gravity 10, drag 2 and a
    // scale of 1 that is 5 downwards, and after a second 0.14 of the surplus is left.
    const Vec3 terminal = pull / settings.drag;
    const Vec3 surplus = start.velocity - terminal;
    const float left = std::exp(-settings.drag * age);
    return {start.position + terminal * age + surplus * ((1 - left) / settings.drag), terminal + surplus * left};
}

Particle ParticleSystem::appearanceOf(const Birth& birth, double time) const {
    const auto age = float(time - birth.time);
    const float life = clamp01(age / birth.lifetime);
    const Motion motion = motionOf(birth, age);
    return {motion.position, motion.velocity, birth.size * birth.scale * lerp(1, settings.growth, life),
            birth.rotation + birth.spin * age, colorAt(settings.colors, life)};
}

Bounds ParticleSystem::bounds() const {
    const float life = settings.lifetime.max;
    const float speed = std::max(std::abs(settings.speed.min), std::abs(settings.speed.max));
    // Drag limits the way flown to speed / drag, so speed 10 and drag 2 go no further than 5
    // units.
    const float flight =
        speed * ((settings.drag > 0 ? std::min(life, 1 / settings.drag) : life) + settings.streakSeconds);
    const float reach = settings.shape.radius + length(settings.shape.size) / 2 + flight +
                        std::abs(settings.gravity) * life * life / 2 +
                        settings.size.max * std::max(settings.growth, 1.0f);
    const Vec3 scale = glm::abs(object().worldScale());
    const float margin = reach * std::max({scale.x, scale.y, scale.z});

    const bool hasTrail = !settings.localSpace && !births.empty() && births.back().time + life > now();
    const Vec3 tail = hasTrail ? births.front().position : position();
    return {glm::min(position(), tail) - margin, glm::max(position(), tail) + margin};
}

std::span<const Particle> ParticleSystem::particles() {
    const double time = shownAt = now();
    // A system that hits things moves on in physics steps only, whether it is drawn or not.
    if (settings.hitLayers == 0)
        catchUp();
    shown.clear();
    // The dead can still be listed here, since a system that hits is not caught up above and
    // dieOnHit ends a lifetime at once.
    for (const Birth& birth : births)
        if (time < birth.time + birth.lifetime)
            shown.push_back(appearanceOf(birth, time));
    return shown;
}

void ParticleSystem::sendHits() {
    // Handlers may destroy systems or start others, so the list is made first and each entry
    // checked again.
    std::vector<Ref<ParticleSystem>> striking;
    for (ParticleSystem* system : live())
        if (system->settings.hitLayers != 0 && (system->isPlaying() || !system->births.empty()))
            striking.emplace_back(system);
    for (const Ref<ParticleSystem>& system : striking) {
        if (!system || !system->isLive())
            continue;
        SceneObject& emitter = system->object();
        system->catchUp();
        for (const Ref<SceneObject>& struck : system->findStruckObjects())
            if (struck)
                sendToBehaviours(*struck, "onParticleHit", [&](Behaviour& target) { target.onParticleHit(emitter); });
    }
}

// A particle strikes what it touches now, and what its centre has flown through during the step.
std::vector<Ref<SceneObject>> ParticleSystem::findStruckObjects() {
    std::vector<Ref<SceneObject>> struck;
    if (births.empty())
        return struck;
    const Bounds cloud = bounds();
    const auto targets = Physics::overlapping(Shape::box(cloud.centre(), cloud.size() * 0.5f), settings.hitLayers);
    if (targets.empty())
        return struck;
    for (Birth& birth : births) {
        const Particle particle = appearanceOf(birth, now());
        const Vec3 before = motionOf(birth, std::max(float(now() - birth.time) - Time::PHYSICS_STEP, 0.0f)).position;
        const Shape body = Shape::sphere(particle.position, particle.size / 2);
        const Ray flight{before, particle.position - before};
        for (const Ref<Collider>& target : targets) {
            // The ray catches a collider that the particle has crossed completely within the step.
            if (!body.overlaps(target->shape()) && !target->raycast(flight, length(flight.direction)))
                continue;
            if (std::ranges::find(struck, Ref(target->object())) == struck.end())
                struck.emplace_back(target->object());
            // The loop goes on, so a dying particle still strikes its other targets; the next
            // catchUp removes it.
            if (settings.dieOnHit)
                birth.lifetime = 0;
        }
    }
    return struck;
}

} // namespace lw
