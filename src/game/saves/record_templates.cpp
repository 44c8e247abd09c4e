/*
 * Registers a template for each kind of record and keeps the names. The save check refuses a
 * record whose template name is not among them, so `defineRecordTemplates` has to run before a
 * save is checked.
 */
#include "game/saves/record_templates.h"

#include "engine/scene/scene.h"
#include "game/saves/drone_definition.h"
#include "game/saves/game_state_definition.h"
#include "game/saves/marine_definition.h"
#include "game/saves/miner_definition.h"
#include "game/saves/missile_definition.h"
#include "game/saves/mortar_gun_definition.h"
#include "game/saves/supply_pod_definition.h"
#include "game/saves/xenomorph_definition.h"

namespace lw {
namespace {

// Without a tag of its own, a template is tagged with its name.
template <class Record>
std::string defineRecord(std::string name, std::string_view tag = {}) {
    Scene::defineTemplate(
        name, [tag = tag.empty() ? name : std::string(tag)](SceneObject& root) { root.setTag(tag).add<Record>(); });
    return name;
}

std::vector<std::string> names;

} // namespace

void defineRecordTemplates() {
    // Assigning afresh, not appending, keeps a second call from listing names twice.
    names = {
        defineRecord<GameStateDefinition>("GameStateDefinition"),
        defineRecord<MarineDefinition>("MarineDefinition"),
        defineRecord<DroneDefinition>("DroneDefinition"),
        defineRecord<MinerDefinition>("MinerDefinition"),
        defineRecord<MissileDefinition>("MissileDefinition"),
        defineRecord<XenomorphDefinition>("XenomorphDefinition"),
        defineRecord<SupplyPodDefinition>("SupplyPodDefinition"),
        defineRecord<PlaceableObjectDefinition>("alienNestDefinition"),
    };
    for (const PlacedKind& kind : PLACED_KINDS) {
        // A mortar needs the larger record to hold its fire control and upgrades. Calling through
        // a pointer drops the default argument, so the tag is always passed.
        const auto define = kind.countsAs == PlacedRole::Mortar ? defineRecord<MortarGunDefinition>
                                                                : defineRecord<PlaceableObjectDefinition>;
        names.push_back(define(recordTemplateOf(kind.objectTemplate), kind.recordTag));
    }
}

const std::vector<std::string>& recordTemplateNames() {
    return names;
}

} // namespace lw
