#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// A kind of object that is rebuilt from its record. The record's template is named after the object's, with
// "Definition" behind it.
struct PlacedKind {
    std::string_view objectTemplate;
    std::string_view recordTag;
};

// In the order in which a reload rebuilds them.
inline constexpr std::array<PlacedKind, 23> PLACED_KINDS{{
    {"wall1", "Wall1Definition"},
    {"wall2", "Wall2Definition"},
    {"wall3", "Wall3Definition"},
    {"containerBarrierBlue", "ContainerBarrierBlueDefinition"},
    {"containerBarrierRed", "ContainerBarrierRedDefinition"},
    {"containerBarrierWhite", "ContainerBarrierWhiteDefinition"},
    {"firewall1", "Firewall1Definition"},
    {"firewall2", "Firewall2Definition"},
    {"palletBarrierL1", "PalletBarrierL1Definition"},
    {"pipeBarrierL1", "PipeBarrierL1Definition"},
    {"pipeBarrierL2", "PipeBarrierL2Definition"},
    {"pipeBarrierL3", "PipeBarrierL3Definition"},
    {"landmine1", "Landmine1Definition"},
    {"landmine2", "Landmine2Definition"},
    {"landmine3", "Landmine3Definition"},
    {"dumpsterBarrier", "DumpsterBarrierDefinition"},
    {"LightingModule1", "LightingModule1Definition"},
    {"FixedScanner", "FixedScannerDefinition"},
    {"mortarGun", "MortarGunDefinition"},
    {"sentryGun1", "SentryGun1Definition"},
    {"sentryGun2", "SentryGun2Definition"},
    {"PowerSubstation", "PowerSubstationDefinition"},
    {"BogTrap", "BogTrapDefinition"},
}};

[[nodiscard]] inline std::string recordTemplateOf(std::string_view objectTemplate) {
    return std::string(objectTemplate) + "Definition";
}

// Defines every record template, each a tagged object with its record at the default values. Content may then redefine
// one to give it other values; it must keep the tag.
void defineRecordTemplates();
// Those that have been defined, for the registry.
[[nodiscard]] const std::vector<std::string>& recordTemplateNames();

} // namespace lw
