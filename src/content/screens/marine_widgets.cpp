/*
 * Builds the marines' widgets out of Kit pieces. The heart monitor, the portraits and the
 * equipment markers work alike: their alternatives are stacked in one place, hidden except for the
 * normal heart trace, and handed back as references so that one can be shown at a time. The traces
 * are computed from the clock at each paint and keep no state.
 */
#include "content/screens/marine_widgets.h"

#include "content/screens/portraits.h"
#include "engine/scene/time.h"
#include "engine/ui/painter.h"
#include "game/marines/squad_size.h"

#include <fmt/format.h>

namespace lw::MarineWidgets {
namespace {

// One heartbeat: how far through the beat, and the height from -1 to 1.
constexpr Vec2 BEAT[] = {{0, 0},        {0.14f, 0},     {0.2f, 0.18f}, {0.26f, 0}, {0.34f, 0},     {0.38f, -0.25f},
                         {0.45f, 1.0f}, {0.52f, -0.7f}, {0.57f, 0},    {0.68f, 0}, {0.76f, 0.25f}, {0.84f, 0}};
// Units a second.
constexpr float TRACE_SPEED = 44;

// The corners of the trace as it runs leftwards, from beyond one edge to beyond the other.
std::vector<Vec2> traceCorners(Vec2 size, float beatsPerMinute) {
    // The highest peak comes to 0.08 of the height from the top and the deepest dip to about 0.9,
    // so the trace stays within the monitor.
    const float middle = size.y * 0.56f;
    // No pulse gives a flat line, and keeps zero out of the division below.
    if (beatsPerMinute == 0)
        return {{0, middle}, {size.x, middle}};
    // The trace runs at one speed for all pulses, so a faster one has narrower beats: 22 units at
    // 120 a minute, about 37.7 at 70.
    const float beatWidth = TRACE_SPEED * 60 / beatsPerMinute;
    std::vector<Vec2> corners;
    // Starts less than one beat before the left edge. At 120 beats a minute and 1.25 seconds, the
    // trace has run 55 units, which leaves 11, so the first beat starts at -11.
    for (float x = -std::fmod(Time::now() * TRACE_SPEED, beatWidth); x < size.x + beatWidth; x += beatWidth) {
        for (const Vec2 corner : BEAT)
            corners.emplace_back(x + corner.x * beatWidth, middle - corner.y * size.y * 0.48f);
    }
    return corners;
}

SceneObject& trace(SceneObject& monitor, const char* name, float beatsPerMinute, Color color) {
    // Captures by value, because the function runs long after `trace` has returned.
    Drawing& drawing = Kit::drawing(monitor, name, {}, [=](Painter& painter, Vec2 size) {
        const std::vector<Vec2> corners = traceCorners(size, beatsPerMinute);
        for (std::size_t i = 1; i < corners.size(); ++i)
            painter.line(corners[i - 1], corners[i], 1.5f, color);
    });
    drawing.blocksPointer = false;
    return drawing.object();
}

// The equipped marker and the button that switches to it.
std::pair<Ref<SceneObject>, Ref<SceneObject>> markerPair(Kit::Parent parent, const std::string& name, Place place,
                                                         Icon icon, const char* text, Kit::Action equip) {
    SceneObject& available = tile(parent, name + "Available", place, icon, text, std::move(equip)).object().hide();
    SceneObject& equipped =
        tile(parent, name + "Equipped", place, icon, text, {}, Kit::Style::Selected).object().hide();
    // The equipped marker comes first, the order in which `equipmentMarkers` ties the pair.
    // Swapping them would show the wrong marker without any error from the compiler.
    return {equipped, available};
}

} // namespace

// Takes Kit's button with the icon beside the label and moves both children. `restyle` changes
// neither places nor text size, so a tile can be restyled later.
Button& tile(Kit::Parent parent, std::string name, Place place, Icon icon, std::string text, Kit::Action onClick,
             Kit::Style style) {
    Button& button = Kit::button(parent, std::move(name), place, icon, std::move(text), std::move(onClick), style);
    button.object().find("Icon")->get<UiRect>()->place = Place::centre(0, -10, 26, 26);
    Text& caption = Kit::labelOf(button);
    caption.object().get<UiRect>()->place = Place::centre(3, 17, 0, 20);
    caption.style = caption.style.sized(15).fitted(TextFit::Shrink);
    return button;
}

HeartMonitor heartMonitor(Kit::Parent parent, Place place) {
    SceneObject& monitor = Kit::group(parent, "heartMonitor", place);
    // The traces run past both edges, so without clipping they would be drawn over the neighbours.
    monitor.get<UiRect>()->clips = true;
    return {trace(monitor, "normal", 70, Theme::TEAL), trace(monitor, "raised", 90, Theme::AMBER).hide(),
            trace(monitor, "rapid", 120, Theme::RED).hide(), trace(monitor, "flatline", 0, Theme::RED).hide()};
}

std::array<Ref<SceneObject>, SQUAD_SIZE> stockPortraits(Kit::Parent parent, Place place) {
    std::array<Ref<SceneObject>, SQUAD_SIZE> portraits;
    // Names and portraits count from 1 but the array from 0: "portrait1" is at index 0.
    for (int n = 1; n <= std::ssize(portraits); ++n)
        portraits[n - 1] =
            Kit::picture(parent, fmt::format("portrait{}", n), place, Portraits::marine(n)).object().hide();
    return portraits;
}

// The actions are copied into the buttons, so `actions` need not outlive the call. As the rifle
// and the flame gun share a place, at most one of their four markers should be shown.
EquipmentMarkers equipmentMarkers(Kit::Parent parent, const std::array<Place, 3>& places,
                                  const EquipmentActions& actions) {
    EquipmentMarkers markers;
    std::tie(markers.equipRifleEquipped, markers.equipRifleAvailable) =
        markerPair(parent, "rifle", places[0], Icon::Ammunition, "Rifle", actions.rifle);
    std::tie(markers.equipFlameGunEquipped, markers.equipFlameGunAvailable) =
        markerPair(parent, "flameGun", places[0], Icon::Flame, "Flamer", actions.flameGun);
    std::tie(markers.equipGrenadesEquipped, markers.equipGrenadesAvailable) =
        markerPair(parent, "grenades", places[1], Icon::Grenade, "Grenades", actions.grenades);
    std::tie(markers.equipTrackerEquipped, markers.equipTrackerAvailable) =
        markerPair(parent, "tracker", places[2], Icon::Radar, "Tracker", actions.tracker);
    return markers;
}

std::string priced(std::string_view service, int price) {
    return fmt::format("{}\n[{}cr]", service, price);
}

} // namespace lw::MarineWidgets
