#include "game/aliens/alien_nest_script.h"
#include "game/base/gun_turret_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/control/game_settings_script.h"
#include "game/control/game_state_fields.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/marine_script_new.h"
#include "game/saves/drone_definition.h"
#include "game/saves/marine_definition.h"
#include "game/saves/mortar_gun_definition.h"
#include "game/saves/supply_pod_definition.h"
#include "game/saves/xenomorph_definition.h"
#include "game/scene_paths.h"
#include "game/support/drone_script.h"
#include "game/support/field_test.h"
#include "game/support/supply_pod_script.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lw {
namespace {

template <class Record>
bool isA(const SaveRecord& record) {
    return dynamic_cast<const Record*>(&record) != nullptr;
}

constexpr std::string_view PLACE = "a place, stored from the object's transform by code of its own";

// The saved fields that no pair reaches, and why. Every other tag of every record is the record's side of a pair.
struct NotMirrored {
    bool (*isOf)(const SaveRecord&);
    std::initializer_list<std::string_view> tags;
    std::string_view reason;
};

const NotMirrored NOT_MIRRORED[] = {
    {isA<GameStateDefinition>, {"totalNumberOfMiners", "truckGunTurretInstalled"}, "the record alone holds them"},
    {isA<GameStateDefinition>,
     {"waveDroneOutOfAction", "waveDroneOutOfActionDuration"},
     "nothing writes them: the reset clears the breakdown before every load, so a retried wave has none"},
    {isA<GameStateDefinition>,
     {"waveNumberOfMinersGenerated"},
     "nothing writes it: the controller's own outlives the reset that a retry goes through"},
    {isA<GameStateDefinition>,
     {"truckPositionX", "truckPositionY", "truckPositionZ", "truckRotationX", "truckRotationY", "truckRotationZ"},
     PLACE},
    {isA<MarineDefinition>, {"positionX", "positionZ"}, PLACE},
    {isA<MarineDefinition>, {"wasOriginallyACroucher"}, "nothing writes or reads it"},
    {isA<DroneDefinition>,
     {"dronePositionX", "dronePositionY", "dronePositionZ", "droneRotationX", "droneRotationY", "droneRotationZ"},
     PLACE},
    {isA<PlaceableObjectDefinition>,
     {"positionX", "positionY", "positionZ", "rotationX", "rotationY", "rotationZ", "scaleX", "scaleY", "scaleZ"},
     PLACE},
    {isA<MortarGunDefinition>,
     {"timedFiringIsEnabled", "scannerFiringIsEnabled"},
     "the record alone holds the switches"},
    {isA<MortarGunDefinition>, {"firstTime"}, "nothing writes or reads it"},
    {isA<SupplyPodDefinition>, {"positionX", "positionY", "positionZ", "rotationX", "rotationY", "rotationZ"}, PLACE},
    {isA<XenomorphDefinition>,
     {"positionX", "positionZ", "health", "isDead", "originNestNumber", "state", "isNestGuard", "avoidsObstacles"},
     "what an alien is launched from, never read back"},
};

[[nodiscard]] bool isListedAsNotMirrored(const SaveRecord& record, std::string_view tag) {
    return std::ranges::any_of(NOT_MIRRORED, [&](const NotMirrored& entry) {
        return entry.isOf(record) && std::ranges::find(entry.tags, tag) != entry.tags.end();
    });
}

// The pairs of the save bridge whose value a load does not bring back, by their live field. Every other pair's does.
struct NotBroughtBack {
    const void* live;
    std::string_view reason;
};

constexpr std::string_view WAVE_UNDER_WAY = "the wave under way, which a save does not keep";

const NotBroughtBack NOT_BROUGHT_BACK[] = {
    {&CreditsAndTallies::countActiveAliens, "saved, but the reloaded wave counts its aliens afresh"},
    {&CreditsAndTallies::countHostilesDispatchedDuringWave, WAVE_UNDER_WAY},
    {&CreditsAndTallies::creditsEarnedDuringWave, WAVE_UNDER_WAY},
    {&CreditsAndTallies::creditsSpentDuringWave, WAVE_UNDER_WAY},
    {&RunState::xenomorphsRetreat, WAVE_UNDER_WAY},
    {&RunState::haveHadQuake, WAVE_UNDER_WAY},
    {&RunState::haveHadSupplyPodPending, WAVE_UNDER_WAY},
    {&RunState::haveHadSupplyPodLand, WAVE_UNDER_WAY},
    {&RunState::waveElapsedTime, WAVE_UNDER_WAY},
    {&WaveParameters::waveRescueMinersOccurenceSeconds, "saved for the slot, never read back"},
};

[[nodiscard]] bool isListedAsNotBroughtBack(const void* live) {
    return std::ranges::find(NOT_BROUGHT_BACK, live, &NotBroughtBack::live) != std::end(NOT_BROUGHT_BACK);
}

// A value of the type unlike the given one, the step told apart from other steps.
template <class T>
[[nodiscard]] T unlike(const T& value, int step) {
    if constexpr (std::is_same_v<T, bool>)
        return !value;
    else if constexpr (std::is_same_v<T, std::string>)
        return value + "+" + std::to_string(step);
    else
        return static_cast<T>(value + static_cast<T>(100 + step));
}

// A record's saved fields, by their tags, and whether a pair reaches each.
struct TaggedField {
    std::string tag;
    SaveRecord::Field field;
    bool isReached = false;
};

[[nodiscard]] std::vector<TaggedField> tagsOf(SaveRecord& record) {
    std::vector<TaggedField> tags;
    record.forEachField([&](std::string_view tag, SaveRecord::Field field) {
        tags.push_back({std::string(tag), field});
    });
    return tags;
}

// The tags of the saved fields that a record field is or holds, for a failure to name it.
[[nodiscard]] std::string tagsWithin(SaveRecord& record, const auto& recordField) {
    std::string within;
    for (const TaggedField& tagged : tagsOf(record))
        std::visit(
            [&](const auto* field) {
                if (overlaps(*field, recordField))
                    within += (within.empty() ? "" : ", ") + tagged.tag;
            },
            tagged.field);
    return within.empty() ? "a field that is not saved" : within;
}

class RecordPairsTest : public FieldTest {
protected:
    RecordPairsTest() {
        Game::baseEntrance->add<ObstacleScript>();
        DroneScript& drone = addIdle<DroneScript>();
        drone.theMainCameraObject = drone.object();
        Game::droneScript = drone;
    }

    // Each live class whose pairs reach a record of this kind marks the tags that they reach.
    void markReached(SaveRecord& record, std::vector<TaggedField>& tags) {
        const auto mark = [&](auto& live, auto& ofKind) {
            forEachMirroredField(
                live, ofKind, [&](const auto& /*liveField*/, const auto& saved, Mirror = Mirror::Both) {
                    for (TaggedField& tagged : tags)
                        std::visit(
                            [&](const auto* field) { tagged.isReached = tagged.isReached || overlaps(*field, saved); },
                            tagged.field);
                });
        };
        if (auto* state = dynamic_cast<GameStateDefinition*>(&record)) {
            mark(CONTROLLER_FIELDS, *state);
            mark(*truck, *state);
            mark(addIdle<gunTurretScript>(), *state);
            mark(*Game::baseEntrance->get<ObstacleScript>(), *state);
        }
        if (auto* marine = dynamic_cast<MarineDefinition*>(&record)) {
            mark(addIdle<MarineScriptNew>(), *marine);
            mark(addIdle<FlameThrowerScript>(), *marine);
        }
        if (auto* drone = dynamic_cast<DroneDefinition*>(&record))
            mark(*Game::droneScript, *drone);
        if (auto* placed = dynamic_cast<PlaceableObjectDefinition*>(&record)) {
            mark(addIdle<ObjectPlacementScript>(), *placed);
            mark(addIdle<ObstacleScript>(), *placed);
            mark(addIdle<gunTurretScript>(), *placed);
            mark(addIdle<AlienNestScript>(), *placed);
        }
        if (auto* mortar = dynamic_cast<MortarGunDefinition*>(&record))
            mark(addIdle<mortarGunScript>(), *mortar);
        if (auto* pod = dynamic_cast<SupplyPodDefinition*>(&record))
            mark(addIdle<SupplyPodScript>(), *pod);
    }
};

TEST_F(RecordPairsTest, EveryTagOfEveryRecordIsReachedByAPairOrListedAsNotMirrored) {
    for (const std::string& name : recordTemplateNames()) {
        const Ref<SaveRecord> record = createRecordObject(name).get<SaveRecord>();
        if (!record)
            continue;
        std::vector<TaggedField> tags = tagsOf(*record);
        markReached(*record, tags);
        for (const TaggedField& tagged : tags) {
            const bool isListed = isListedAsNotMirrored(*record, tagged.tag);
            EXPECT_TRUE(tagged.isReached || isListed) << name << ": " << tagged.tag << " is reached by no pair";
            EXPECT_FALSE(tagged.isReached && isListed) << name << ": " << tagged.tag << " is listed as not mirrored";
        }
    }
}

// Each pair that the save bridge carries, the controller's and the blast door's, is dirtied as its list says that it
// travels, saved through the bridge, lost as in a program that starts again, and loaded through the bridge. The record
// holds every pair's value once the game is saved, and a load gives it back unless the pair is listed as one that a
// load does not bring back.
TEST_F(RecordPairsTest, EachPairOfTheSaveBridgeIsSavedAndBroughtBackByALoad) {
    // The record template's values: each dirtied value is unlike them, whatever another test has left.
    GameStateDefinition fresh;
    ObstacleScript& blastDoor = *Game::baseEntrance->get<ObstacleScript>();
    const auto forEachPair = [&](auto visit) {
        int step = 0;
        const auto dirty = [&](auto& live, const auto& start, Mirror how = Mirror::Both) {
            using Live = std::remove_cvref_t<decltype(live)>;
            ++step;
            visit(live, unlike(static_cast<Live>(start), step), how, step);
        };
        forEachMirroredField(CONTROLLER_FIELDS, fresh, dirty);
        forEachMirroredField(blastDoor, fresh, dirty);
    };

    forEachPair([](auto& live, const auto& dirtied, Mirror how, int /*step*/) {
        if (how == Mirror::Both || how == Mirror::ToRecord)
            writeThroughGameState(live, dirtied);
        else
            live = dirtied;
    });
    SaveLinks::saveGame("pairs");

    GameStateDefinition& written = *Game::gameStateScript;
    std::vector<std::string> names;
    const auto expectSaved = [&](const auto& live, const auto& saved, Mirror = Mirror::Both) {
        names.push_back(fmt::format("pair {} ({})", names.size() + 1, tagsWithin(written, saved)));
        EXPECT_EQ(saved, static_cast<std::remove_cvref_t<decltype(saved)>>(live)) << names.back() << " is not saved";
    };
    forEachMirroredField(CONTROLLER_FIELDS, written, expectSaved);
    forEachMirroredField(blastDoor, written, expectSaved);
    forEachPair([](auto& live, const auto& dirtied, Mirror /*how*/, int step) { live = unlike(dirtied, step); });

    written.object().destroyNow();
    saves->Load(UniqueSaveManager::fileNameOf("pairs"));
    const Ref<SceneObject> reloaded = Scene::find(ScenePath::GAME_STATE_RECORD);
    ASSERT_TRUE(reloaded);
    GameSettingsScript::setValuesFromFlyWeight(*reloaded);

    forEachPair([&](const auto& live, const auto& dirtied, Mirror /*how*/, int step) {
        const bool isBroughtBack = live == dirtied;
        const std::string& name = names.at(std::size_t(step - 1));
        EXPECT_TRUE(isBroughtBack || isListedAsNotBroughtBack(&live)) << name << " is not brought back by a load";
        EXPECT_FALSE(isBroughtBack && isListedAsNotBroughtBack(&live)) << name << " is listed as not brought back";
    });
}

} // namespace
} // namespace lw
