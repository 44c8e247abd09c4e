/*
 * Takes damage off the health and rescales the bar to the fraction left, while a timer copies the
 * overlay slider's value into the alpha of the healthBar renderer once a second.
 */
#include "game/interface/health_bar_script.h"

#include "engine/graphics/renderer.h"
#include "engine/ui/slider.h"
#include "game/interface/console_links.h"

namespace lw {

namespace {

constexpr float FULL_LENGTH = 15;
constexpr float LOW_HEALTH_FRACTION = 0.6f;
constexpr Color YELLOW = Color::hex(0xffeb04);

} // namespace

void HealthBarScript::start() {
    every(1, 1, "periodicallySetTransparency", &HealthBarScript::periodicallySetTransparency);
}

void HealthBarScript::periodicallySetTransparency() {
    // Outside the game scene there is no slider.
    if (const Ref<Slider> slider = ConsoleLinks::settingsTerminalOverlaysTransparencySlider)
        healthBar->material.color.a = slider->value();
}

void HealthBarScript::inflictDamage(int damage) {
    health = std::max(health - float(damage), 0.0f);
    // With an initial health of 100, a hit of 50 leaves 0.5: the bar is 7.5 long and, being under
    // 0.6, turns yellow.
    const float fraction = health / initialHealth;
    const Vec3 scale = object().localScale();
    object().setLocalScale({scale.x, scale.y, fraction * FULL_LENGTH});
    if (fraction < LOW_HEALTH_FRACTION) {
        Color& color = object().get<Renderer>()->material.color;
        // Keeps the current alpha, so the colour change doesn't disturb the transparency.
        color = YELLOW.withAlpha(color.a);
    }
}

} // namespace lw
