#pragma once

#include "engine/scene/object_name.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace lw {

// What a placed object counts as: where a rebuild registers it, and what the maintenance list and the truck make of
// it. A bought object counts towards the defence of its sector whatever it is.
enum class PlacedRole {
    // Counts towards the defence of its sector.
    Structure,
    // A sentry gun, which the truck can also carry: one of each grade.
    LightGun,
    HeavyGun,
    // Fire support, which does not count towards a sector's defence.
    Mortar,
    // Powers what stands near it.
    PowerSource,
};

// A kind of object that the player places, and that a reload rebuilds from its record. The object's copy is named
// after its template, with "(Clone)" behind it, and the record's template with "Definition" behind it.
struct PlacedKind {
    std::string_view objectTemplate;
    std::string_view recordTag;
    // Its rows in the maintenance list, the place of the kind among the list's kinds, and what the rows say. A kind
    // that has no rows (the mines, the dumpster) is at NOT_LISTED.
    int listedAt;
    std::string_view shownName;
    PlacedRole countsAs = PlacedRole::Structure;

    // A gun's rows show its ammunition.
    [[nodiscard]] constexpr bool hasAmmunition() const {
        return countsAs == PlacedRole::LightGun || countsAs == PlacedRole::HeavyGun || countsAs == PlacedRole::Mortar;
    }
};

inline constexpr int NOT_LISTED = -1;

// In the order in which a reload rebuilds them. The shop sells no dumpster, but a save may hold one, and a reload
// rebuilds it as it does any barrier.
inline constexpr std::array<PlacedKind, 23> PLACED_KINDS{{
    {"wall1", "Wall1Definition", 11, "WallS"},
    {"wall2", "Wall2Definition", 10, "WallM"},
    {"wall3", "Wall3Definition", 9, "WallL"},
    {"containerBarrierBlue", "ContainerBarrierBlueDefinition", 17, "ContainerS"},
    {"containerBarrierRed", "ContainerBarrierRedDefinition", 16, "ContainerM"},
    {"containerBarrierWhite", "ContainerBarrierWhiteDefinition", 15, "ContainerL"},
    {"firewall1", "Firewall1Definition", 3, "FireWallL"},
    {"firewall2", "Firewall2Definition", 4, "FireWallS"},
    {"palletBarrierL1", "PalletBarrierL1Definition", 18, "palletWall"},
    {"pipeBarrierL1", "PipeBarrierL1Definition", 14, "PipeWallS"},
    {"pipeBarrierL2", "PipeBarrierL2Definition", 13, "PipeWallM"},
    {"pipeBarrierL3", "PipeBarrierL3Definition", 12, "PipeWallL"},
    {"landmine1", "Landmine1Definition", NOT_LISTED, {}},
    {"landmine2", "Landmine2Definition", NOT_LISTED, {}},
    {"landmine3", "Landmine3Definition", NOT_LISTED, {}},
    {"dumpsterBarrier", "DumpsterBarrierDefinition", NOT_LISTED, {}},
    {"LightingModule1", "LightingModule1Definition", 7, "Lighting"},
    {"FixedScanner", "FixedScannerDefinition", 8, "Scanner"},
    {"mortarGun", "MortarGunDefinition", 2, "Mortar", PlacedRole::Mortar},
    {"sentryGun1", "SentryGun1Definition", 1, "SentryS", PlacedRole::LightGun},
    {"sentryGun2", "SentryGun2Definition", 0, "SentryL", PlacedRole::HeavyGun},
    {"PowerSubstation", "PowerSubstationDefinition", 6, "PowerPlant", PlacedRole::PowerSource},
    {"BogTrap", "BogTrapDefinition", 5, "BogTrap"},
}};

// The kinds that the maintenance list shows, in the order of its rows.
inline constexpr auto LISTED_KINDS = [] {
    constexpr auto count =
        std::ranges::count_if(PLACED_KINDS, [](const PlacedKind& kind) { return kind.listedAt != NOT_LISTED; });
    std::array<const PlacedKind*, count> listed{};
    for (const PlacedKind& kind : PLACED_KINDS)
        if (kind.listedAt != NOT_LISTED)
            listed.at(static_cast<std::size_t>(kind.listedAt)) = &kind;
    return listed;
}();

static_assert(std::ranges::none_of(LISTED_KINDS, [](const PlacedKind* kind) { return kind == nullptr; }),
              "each place in the maintenance list is one kind's");

// The kind of a placed object, by its name; none for any other object.
[[nodiscard]] const PlacedKind* placedKindOf(ObjectName name);

} // namespace lw
