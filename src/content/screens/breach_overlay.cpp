/*
 * Paints blood that bursts and then runs down a darkening screen. RunningBlood stores only the
 * time at which it was enabled, and a Drawing on the same object has it work out the whole picture
 * from that time, so showing the overlay again starts it afresh.
 */
#include "content/screens/breach_overlay.h"

#include "content/screens/kit.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/painter.h"

#include <random>

namespace lw {
namespace {

constexpr Color BLOOD = Color::hex(0x6e0b10);
constexpr Color WET_BLOOD = Color::hex(0x8f1218);

// The centre is a fraction of the screen, and the radius is in interface units.
struct Splash {
    Vec2 centre;
    float radius;
};

// On a screen of 1000 by 600 the first centre falls at (240, 180). The radius also seeds the
// drops, so two equal radii would give two identical splashes.
constexpr Splash SPLASHES[] = {{{0.24f, 0.3f}, 104}, {{0.41f, 0.16f}, 44}, {{0.8f, 0.42f}, 78},
                               {{0.66f, 0.74f}, 36}, {{0.1f, 0.72f}, 46},  {{0.92f, 0.1f}, 52}};

void paintSplash(Painter& painter, Vec2 centre, float radius, float secondsShown) {
    // Seeded afresh, so that every frame paints the same drops.
    std::minstd_rand dice(static_cast<unsigned>(radius));
    const auto roll = [&dice](float low, float high) { return low + (high - low) * float(dice() % 1000) / 1000; };
    // The lower edge lies before zero so that the first frame already shows about a fifth of the
    // spread. It is full after 0.12 seconds.
    const float spread = radius * smoothStep(-0.05f, 0.12f, secondsShown);

    for (int drop = 0; drop < 46; ++drop) {
        const float angle = roll(0, 6.283f);
        const float reach = roll(0.3f, 1) * roll(0.8f, 2.5f);
        const Vec2 way = Vec2(std::cos(angle), std::sin(angle)) * spread;
        // Drops shrink quickly with distance: the exponential is about 0.70 at the least reach,
        // 0.24, and 0.02 at 2.5.
        const float size = radius * 0.42f * std::exp(-1.5f * reach) * roll(0.7f, 1.7f);
        // Near drops are joined to the centre by a streak, and farther ones stay loose.
        if (reach < 1.6f)
            painter.line(centre, centre + way * reach, size * 1.1f, BLOOD);
        painter.disc(centre + way * reach, size, BLOOD);
    }
    for (int run = 0; run < 5; ++run) {
        const Vec2 top = centre + Vec2(roll(-0.6f, 0.6f) * spread, 0);
        // The square root makes a run slow down as it goes: after 4 seconds it is twice as long as
        // after 1.
        const Vec2 tip = top + Vec2(0, radius * roll(0.6f, 1.5f) * std::sqrt(secondsShown));
        const float width = radius * roll(0.05f, 0.11f);
        painter.line(top, tip, width, BLOOD);
        painter.disc(tip, width * 0.75f, BLOOD);
    }
    painter.disc(centre, spread * 0.66f, BLOOD);
    painter.disc(centre - Vec2(0.1f, 0.14f) * spread, spread * 0.4f, WET_BLOOD.withAlpha(0.45f));
}

class RunningBlood : public Behaviour {
public:
    void paint(Painter& painter, Vec2 size) const {
        // Never negative, because paintSplash takes its square root.
        const float secondsShown = std::max(Time::now() - timeShown, 0.0f);
        // The dark tint starts at 0.25 and reaches its limit of 0.75 after 5 seconds.
        painter.rectangle({{0, 0}, size}, Color::hex(0x1c0204, std::min(0.25f + 0.1f * secondsShown, 0.75f)));
        for (const Splash& splash : SPLASHES)
            paintSplash(painter, splash.centre * size, splash.radius, secondsShown);
    }

private:
    void onEnable() override { timeShown = Time::now(); }

    float timeShown = 0;
};

} // namespace

SceneObject& addBreachOverlay(SceneObject& canvas) {
    SceneObject& overlay = Kit::group(canvas, "bloodSplatter");
    overlay.add<Drawing>(
        [&blood = overlay.add<RunningBlood>()](Painter& painter, Vec2 size) { blood.paint(painter, size); });
    return overlay;
}

} // namespace lw
