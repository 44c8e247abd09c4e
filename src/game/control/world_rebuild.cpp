#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/aliens/defensive_sector_monitor.h"
#include "game/base/in_vicinity_of_power_source_script.h"
#include "game/base/landmine_script.h"
#include "game/base/object_placement_script.h"
#include "game/control/game_settings_script.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_size.h"
#include "game/saves/drone_definition.h"
#include "game/saves/marine_definition.h"
#include "game/saves/placeable_object_definition.h"
#include "game/saves/record_templates.h"
#include "game/saves/unique_save_manager.h"
#include "game/scene_paths.h"
#include "game/support/drone_script.h"

namespace lw {
namespace {

constexpr std::string_view MARINE_RECORD_TAG = "MarineDefinition";

// What a save brings with it besides the placed objects, and their records.
constexpr ObjectName OTHER_SAVED_OBJECTS[] = {
    Names::MARINE,
    Names::MARINE_RECORD,
    Names::ALIEN_NEST_COPY,
    Names::ALIEN_NEST_RECORD,
    Names::SUPPLY_POD,
    Names::SUPPLY_POD_RECORD,
    Names::XENOMORPH,
    Names::XENOMORPH_RECORD,
    Names::GAME_STATE_RECORD,
};

// Whether an object of that name is one that a save brings with it, or the record of one.
bool comesFromASave(ObjectName name) {
    const auto isPlacedOrItsRecord = [name](std::string_view objectTemplate) {
        return Scene::isCopyOf(name, objectTemplate) || Scene::isCopyOf(name, recordTemplateOf(objectTemplate));
    };
    return std::ranges::find(OTHER_SAVED_OBJECTS, name) != std::end(OTHER_SAVED_OBJECTS) ||
           std::ranges::any_of(PLACED_KINDS, isPlacedOrItsRecord, &PlacedKind::objectTemplate);
}

// Nothing is rebuilt from these. Left in the scene, they would be saved again and pile up from wave to wave.
void discardLeftoverRecords(const DroneDefinition& droneInUse) {
    for (const char* tag : {"alienNestDefinition", "XenomorphDefinition", "SupplyPodDefinition", "MinerDefinition",
                            "MissileDefinition", "DroneDefinition"})
        for (const Ref<SceneObject>& record : Scene::findAllTagged(tag))
            if (&*record != &droneInUse.object())
                record->destroyNow();
}

// Every marine of the squad is found by its number, so a record without a number of its own would leave a marine
// whom nothing can reach.
void checkMarineNumbers() {
    std::array<bool, SQUAD_SIZE> isTaken{};
    for (const Ref<SceneObject>& record : Scene::findAllTagged(MARINE_RECORD_TAG)) {
        const int number = record->get<MarineDefinition>()->marineNumber;
        if (number < 1 || number > SQUAD_SIZE || std::exchange(isTaken[number - 1], true))
            throw std::runtime_error(fmt::format("it holds a marine numbered {}, or that number twice", number));
    }
}

bool loadRecords(std::string_view saveName) {
    try {
        // Before any record is made: a file that cannot be loaded whole is refused whole, and set aside.
        UniqueSaveManager::checkFile(UniqueSaveManager::fileNameOf(saveName));
        DroneDefinition& drone =
            GameSettingsScript::uniqueSaveManagerScript->Load(UniqueSaveManager::fileNameOf(saveName));
        if (!Scene::find(ScenePath::GAME_STATE_RECORD))
            throw std::runtime_error("it holds no game state");
        checkMarineNumbers();
        GameSettingsScript::droneScript->fromFlyWeight(drone);
        discardLeftoverRecords(drone);
        return true;
    } catch (const std::exception& failure) {
        Log::error("Exception occured attempting to reload game [{}]: {}", saveName, failure.what());
        return false;
    }
}

void rebuildPlacedObject(const PlacedKind& kind, PlaceableObjectDefinition& record) {
    SceneObject& placed =
        Scene::instantiate(kind.objectTemplate, record.savedPosition(), euler(record.savedEulerAngles()));
    placed.get<ObjectPlacementScript>()->setValuesFromFlyWeight(record.object());
    if (const Ref<LandmineScript> mine = placed.get<LandmineScript>())
        mine->hideBlastRadiusSphere();
    AllInteractableObjectsPanelScript::registerObject(placed);
    if (kind.countsAs == PlacedRole::PowerSource)
        InVicinityOfPowerSourceScript::registerPowerSource(placed);
    else if (kind.countsAs != PlacedRole::Mortar)
        DefensiveSectorMonitor::registerDefensiveScoreForObject(placed);
}

} // namespace

// At once, or the rebuild would find the old records beside the new.
void MenuOptionsControllerScript::destroyExistingObjectsInScene() {
    for (const Ref<SceneObject>& root : Scene::roots())
        if (root && comesFromASave(root->name()))
            root->destroyNow();
}

bool MenuOptionsControllerScript::reloadGame(std::string_view saveName) {
    destroyExistingObjectsInScene();
    if (!loadRecords(saveName))
        return false;

    for (const PlacedKind& kind : PLACED_KINDS)
        for (const Ref<SceneObject>& record : Scene::findAllTagged(kind.recordTag))
            rebuildPlacedObject(kind, *record->get<PlaceableObjectDefinition>());
    for (const Ref<SceneObject>& record : Scene::findAllTagged(MARINE_RECORD_TAG))
        MarineScriptNew::fromFlyWeight(record);

    GameSettingsScript::INSTANCE->setValuesFromGameStateDefinition();
    GameSettingsScript::reInitializeFollowingLoadGame();
    return true;
}

} // namespace lw
