#pragma once

#include "content/screens/kit.h"
#include "game/interface/equipment_markers.h"
#include "game/interface/heart_monitor_display_manager.h"
#include "game/marines/squad_size.h"

#include <array>

// What the profile panel, the squad's pages and the helmet windows have in common.
namespace lw::MarineWidgets {

// A button with its icon above a small label.
Button& tile(Kit::Parent parent, std::string name, Place place, Icon icon, std::string text, Kit::Action onClick = {},
             Kit::Style style = Kit::Style::Normal);

// Four moving traces in one place, with the normal one shown.
HeartMonitor heartMonitor(Kit::Parent parent, Place place);

// The six stock portraits in one place, all hidden.
std::array<Ref<SceneObject>, SQUAD_SIZE> stockPortraits(Kit::Parent parent, Place place);

struct EquipmentActions {
    Kit::Action rifle, flameGun, grenades, tracker;
};
// The eight equipment markers, as children of `parent`. The rifle and the flame gun share the first of the places.
[[nodiscard]] EquipmentMarkers equipmentMarkers(Kit::Parent parent, const std::array<Place, 3>& places,
                                                const EquipmentActions& actions);

// "Medikit" over "[200cr]".
[[nodiscard]] std::string priced(std::string_view service, int price);

} // namespace lw::MarineWidgets
