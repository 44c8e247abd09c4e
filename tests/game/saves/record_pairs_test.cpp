#include "engine/store/record_registry.h"
#include "game/aliens/alien_nest_script.h"
#include "game/base/gun_turret_script.h"
#include "game/base/mortar_gun_script.h"
#include "game/base/object_placement_script.h"
#include "game/base/obstacle_script.h"
#include "game/base/sentry_gun_script.h"
#include "game/control/game_settings_script.h"
#include "game/control/game_state_fields.h"
#include "game/marines/flame_thrower_script.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/saves/drone_definition.h"
#include "game/saves/marine_definition.h"
#include "game/saves/mortar_gun_definition.h"
#include "game/saves/supply_pod_definition.h"
#include "game/saves/xenomorph_definition.h"
#include "game/scene_paths.h"
#include "game/support/drone_script.h"
#include "game/support/field_test.h"
#include "game/support/supply_pod_script.h"
#include "support/workshop_test.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <initializer_list>
#include <map>
#include <span>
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

// A kind of record, by the template that makes it.
[[nodiscard]] bool isPlacedKind(std::string_view recordTemplate) {
    return std::ranges::any_of(
        PLACED_KINDS, [&](const PlacedKind& kind) { return recordTemplateOf(kind.objectTemplate) == recordTemplate; });
}

// The saved fields that no pair of a record kind's own classes reaches, and why. Every other tag of every kind of
// record is the record's side of one pair of one of them.
struct NotMirrored {
    bool (*isOf)(std::string_view recordTemplate);
    std::initializer_list<std::string_view> tags;
    std::string_view reason;
};

template <auto NAME>
bool isKind(std::string_view recordTemplate) {
    return recordTemplate == std::string_view(NAME);
}

constexpr char GAME_STATE[] = "GameStateDefinition", MARINE[] = "MarineDefinition", DRONE[] = "DroneDefinition",
               NEST[] = "alienNestDefinition", POD[] = "SupplyPodDefinition", ALIEN[] = "XenomorphDefinition",
               MORTAR[] = "mortarGunDefinition";

bool isPlacedOrNest(std::string_view recordTemplate) {
    return isPlacedKind(recordTemplate) || isKind<NEST>(recordTemplate);
}

bool isMine(std::string_view recordTemplate) {
    return isPlacedKind(recordTemplate) && recordTemplate.starts_with("landmine");
}

// The kinds whose objects have a gun of their own, a sentry's or the mortar's.
bool isPlacedWithoutGun(std::string_view recordTemplate) {
    return isPlacedKind(recordTemplate) && !recordTemplate.starts_with("sentryGun") && !isKind<MORTAR>(recordTemplate);
}

const NotMirrored NOT_MIRRORED[] = {
    {isKind<GAME_STATE>, {"totalNumberOfMiners", "truckGunTurretInstalled"}, "the record alone holds them"},
    {isKind<GAME_STATE>,
     {"waveDroneOutOfAction", "waveDroneOutOfActionDuration"},
     "nothing writes them: the reset clears the breakdown before every load, so a retried wave has none"},
    {isKind<GAME_STATE>,
     {"waveNumberOfMinersGenerated"},
     "nothing writes it: the controller's own outlives the reset that a retry goes through"},
    {isKind<GAME_STATE>,
     {"truckPositionX", "truckPositionY", "truckPositionZ", "truckRotationX", "truckRotationY", "truckRotationZ"},
     PLACE},
    {isKind<MARINE>, {"positionX", "positionZ"}, PLACE},
    {isKind<MARINE>, {"wasOriginallyACroucher"}, "nothing writes or reads it"},
    {isKind<DRONE>,
     {"dronePositionX", "dronePositionY", "dronePositionZ", "droneRotationX", "droneRotationY", "droneRotationZ"},
     PLACE},
    {isPlacedOrNest,
     {"positionX", "positionY", "positionZ", "rotationX", "rotationY", "rotationZ", "scaleX", "scaleY", "scaleZ"},
     PLACE},
    {isPlacedKind, {"isDead"}, "a placed object that is destroyed takes its record with it"},
    {isMine, {"health", "maxHealth"}, "a mine is no structure, and goes off whole"},
    {isPlacedWithoutGun, {"ammunitionCount"}, "a kind without a gun has nothing to count"},
    {isKind<NEST>,
     {"maxHealth", "state", "ammunitionCount", "isEnabled"},
     "a nest's strength is its template's and the wave's, and it is never built or switched"},
    {isKind<MORTAR>, {"timedFiringIsEnabled", "scannerFiringIsEnabled"}, "the record alone holds the switches"},
    {isKind<MORTAR>, {"firstTime"}, "nothing writes or reads it"},
    {isKind<POD>, {"positionX", "positionY", "positionZ", "rotationX", "rotationY", "rotationZ"}, PLACE},
    {isKind<ALIEN>,
     {"positionX", "positionZ", "health", "isDead", "originNestNumber", "state", "isNestGuard", "avoidsObstacles"},
     "what an alien is launched from, never read back"},
};

[[nodiscard]] bool isListedAsNotMirrored(std::string_view recordTemplate, std::string_view tag) {
    return std::ranges::any_of(NOT_MIRRORED, [&](const NotMirrored& entry) {
        return entry.isOf(recordTemplate) && std::ranges::find(entry.tags, tag) != entry.tags.end();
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

// A record's saved fields, by their tags.
struct TaggedField {
    std::string tag;
    SaveRecord::Field field;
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
};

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

// The pairs of the other classes whose value the load of their kind does not bring back, by class and tag. Every
// other pair's does.
struct NotReloaded {
    std::string_view className;
    std::initializer_list<std::string_view> tags;
    std::string_view reason;
};

const NotReloaded NOT_RELOADED[] = {
    {"VehicleScript",
     {"truckIsDead", "truckHasEverBeenRepaired", "truckHealth", "truckBatteryLevel"},
     "every wave starts with the truck as good as new"},
    {"gunTurretScript", {"truckGunTurretAmmunitionCount"}, "nothing reads back the truck's gun's ammunition"},
    {"DroneScript", {"droneBatteryPercentage"}, "every wave starts with a full battery"},
    {"MarineScriptNew", {"rank"}, "a marine takes the crew's rank, which the crew page sets"},
    {"MarineScriptNew",
     {"ultimateTargetX", "ultimateTargetY", "ultimateTargetZ"},
     "a reloaded marine stands where it was saved"},
    {"ObjectPlacementScript", {"state"}, "a rebuilt object starts building again"},
    {"AlienNestScript", {"isDead"}, "a dead nest is not rebuilt"},
    {"SupplyPodScript", {"isSupplyPodRecoverable"}, "a pod's record is never read back: no pod outlives its wave"},
};

[[nodiscard]] bool isListedAsNotReloaded(std::string_view className, std::string_view tag) {
    return std::ranges::any_of(NOT_RELOADED, [&](const NotReloaded& entry) {
        return entry.className == className && std::ranges::find(entry.tags, tag) != entry.tags.end();
    });
}

template <class T>
constexpr bool IS_SCALAR = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

// Another value than the given one, and close enough to it to be one that the game can hold: a grade, a state or a
// number one further.
template <class T>
[[nodiscard]] T another(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return !value;
    else if constexpr (std::is_same_v<T, std::string>)
        return value + "'";
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(static_cast<int>(value) + 1);
    else
        return static_cast<T>(value + 1);
}

// Calls fn(tag, live, saved) for the pair if both are single values, and otherwise for each saved field within the
// struct that both hold, with the live object's field of the same place in it.
template <class Live, class Saved, class Fn>
void forEachValueOf(SaveRecord& record, Live& live, Saved& saved, Fn fn) {
    if constexpr (IS_SCALAR<Live> && IS_SCALAR<Saved>) {
        fn(tagsWithin(record, saved), live, saved);
    } else {
        static_assert(std::is_same_v<Live, Saved>, "a struct is listed with the same struct");
        for (const TaggedField& tagged : tagsOf(record))
            std::visit(
                [&](auto* field) {
                    using Field = std::remove_pointer_t<decltype(field)>;
                    if (!overlaps(*field, saved))
                        return;
                    const std::ptrdiff_t offset =
                        reinterpret_cast<const std::byte*>(field) - reinterpret_cast<const std::byte*>(&saved);
                    fn(tagged.tag, *reinterpret_cast<Field*>(reinterpret_cast<std::byte*>(&live) + offset), *field);
                },
                tagged.field);
    }
}

// A game scene with one object of every kind that has a record: a marine with a flame thrower, each kind of placed
// object, a nest, the truck and its gun, the drone and a supply pod. Each is found by what its object holds, so the
// classes whose lists are checked are those that the game's own templates put together.
class RecordPairsPlay : public WorkshopTest {
protected:
    // An object and its record. The truck's record is the game state's, and the drone's is the one that it holds.
    struct Subject {
        std::string recordTemplate;
        Ref<SceneObject> object;
        Ref<SceneObject> record;
        // The template of a placed kind, which a reload rebuilds.
        std::string_view placedTemplate;
    };

    RecordPairsPlay() {
        begin(30000);
        subjects.push_back(
            {"GameStateDefinition", SceneLinks::mainTruckVehicleScript->object(), Game::gameStateScript->object()});
        // It stands, so that the ride that the test gives it brings the crouch that goes with it.
        MarineScriptNew& marine = *SquadState::marineScripts[0];
        marine.isACroucher = false;
        subjects.push_back({"MarineDefinition", marine.object(), marine.marineDefinitionScript->object()});
        subjects.push_back({"DroneDefinition", Game::droneScript->object(), {}});
        // As a wave's start makes its nests.
        SceneObject& nestRecord = createRecordObject("alienNestDefinition");
        SceneObject& nest = Scene::instantiate("alienNest", site(180, 300));
        nest.get<AlienNestScript>()->setValuesFromFlyWeight(nestRecord);
        subjects.push_back({"alienNestDefinition", nest, nestRecord});
        SupplyPodDefinition& pod = createRecord<SupplyPodDefinition>("SupplyPodDefinition");
        subjects.push_back({"SupplyPodDefinition", SupplyPodScript::fromFlyWeight(pod.object()), pod.object()});
        for (int i = 0; const PlacedKind& kind : PLACED_KINDS) {
            SceneObject& record = createRecordObject(recordTemplateOf(kind.objectTemplate));
            record.get<PlaceableObjectDefinition>()->setPositionAndRotation(site(15.0f * float(i++), 60), {});
            subjects.push_back({recordTemplateOf(kind.objectTemplate), rebuild(kind.objectTemplate, record), record,
                                kind.objectTemplate});
        }
    }

    // As a reload rebuilds a placed object.
    static Ref<SceneObject> rebuild(std::string_view objectTemplate, SceneObject& recordObject) {
        const PlaceableObjectDefinition& record = *recordObject.get<PlaceableObjectDefinition>();
        SceneObject& placed =
            Scene::instantiate(objectTemplate, record.savedPosition(), euler(record.savedEulerAngles()));
        placed.get<ObjectPlacementScript>()->setValuesFromFlyWeight(recordObject);
        return placed;
    }

    // Calls list(className, live, record) for each class of the object whose list reaches the record.
    template <class List>
    static void forEachList(SceneObject& object, SceneObject& recordObject, List list) {
        if (const Ref<VehicleScript> truck = object.get<VehicleScript>()) {
            GameStateDefinition& state = *recordObject.get<GameStateDefinition>();
            list("VehicleScript", *truck, state);
            // It carries one gun at a time, of either grade, and both are the one class.
            for (SceneObject* part : SceneLinks::truckSentryGunOne->children())
                if (const Ref<gunTurretScript> gun = part->get<gunTurretScript>())
                    list("gunTurretScript", *gun, state);
        }
        if (const Ref<MarineScriptNew> marine = object.get<MarineScriptNew>()) {
            list("MarineScriptNew", *marine, *recordObject.get<MarineDefinition>());
            list("FlameThrowerScript", *marine->flameThrowerScript, *recordObject.get<MarineDefinition>());
        }
        if (const Ref<DroneScript> drone = object.get<DroneScript>())
            list("DroneScript", *drone, *recordObject.get<DroneDefinition>());
        if (const Ref<AlienNestScript> nest = object.get<AlienNestScript>())
            list("AlienNestScript", *nest, *recordObject.get<PlaceableObjectDefinition>());
        if (const Ref<SupplyPodScript> pod = object.get<SupplyPodScript>())
            list("SupplyPodScript", *pod, *recordObject.get<SupplyPodDefinition>());
        if (const Ref<ObjectPlacementScript> placement = object.get<ObjectPlacementScript>())
            list("ObjectPlacementScript", *placement, *recordObject.get<PlaceableObjectDefinition>());
        if (const Ref<ObstacleScript> obstacle = object.get<ObstacleScript>())
            list("ObstacleScript", *obstacle, *recordObject.get<PlaceableObjectDefinition>());
        if (const Ref<SentryGunScript> sentry = object.get<SentryGunScript>())
            list("gunTurretScript", *sentry->gunScript, *recordObject.get<PlaceableObjectDefinition>());
        if (const Ref<mortarGunScript> mortar = object.get<mortarGunScript>())
            list("mortarGunScript", *mortar, *recordObject.get<MortarGunDefinition>());
    }

    // Calls visit(className, tag, live, saved, how) for each value of each pair of the object's lists.
    template <class Visit>
    static void forEachValue(SceneObject& object, SceneObject& recordObject, Visit visit) {
        forEachList(object, recordObject, [&](std::string_view className, auto& live, auto& record) {
            forEachMirroredField(live, record, [&](auto& liveField, auto& saved, Mirror how = Mirror::Both) {
                forEachValueOf(record, liveField, saved,
                               [&](const std::string& tag, auto& liveValue, auto& savedValue) {
                                   visit(className, tag, liveValue, savedValue, how);
                               });
            });
        });
    }

    // The object that the kind's own load gives the loaded record's values to.
    static Ref<SceneObject> reload(const Subject& subject, SceneObject& loadedRecord) {
        SceneObject& object = *subject.object;
        if (object.get<VehicleScript>())
            return subject.object;
        if (object.get<MarineScriptNew>())
            return MarineScriptNew::fromFlyWeight(loadedRecord);
        if (object.get<SupplyPodScript>())
            return SupplyPodScript::fromFlyWeight(loadedRecord);
        if (const Ref<DroneScript> drone = object.get<DroneScript>())
            drone->fromFlyWeight(loadedRecord.get<DroneDefinition>());
        else if (const Ref<AlienNestScript> nest = object.get<AlienNestScript>())
            nest->setValuesFromFlyWeight(loadedRecord);
        else
            return rebuild(subject.placedTemplate, loadedRecord);
        return subject.object;
    }

    // The record's side of each pair of the object's lists, as text.
    [[nodiscard]] static std::vector<std::string> valuesOf(SceneObject& object, SceneObject& recordObject) {
        std::vector<std::string> values;
        forEachValue(object, recordObject, [&](auto&&, auto&&, auto&, auto& saved, Mirror) {
            values.push_back(testing::PrintToString(saved));
        });
        return values;
    }

    [[nodiscard]] SceneObject& recordOf(const Subject& subject) const {
        return subject.record ? *subject.record : Game::droneScript->droneDefinition->object();
    }

    std::vector<Subject> subjects;
};

// Each tag of each kind of record is reached by one pair of the lists of the classes that the kind's object holds, or
// listed as not mirrored: a pair dropped from one class's list is missed even where another kind's class reaches the
// same tag of the same type of record.
TEST_F(RecordPairsPlay, EveryTagOfEachKindOfRecordIsReachedByOnePairOfItsOwnClasses) {
    Game::droneScript->syncValuesToFlyWeight();
    for (const std::string& recordTemplate : recordTemplateNames()) {
        const auto subject = std::ranges::find(subjects, recordTemplate, &Subject::recordTemplate);
        SceneObject& recordObject = subject != subjects.end() ? recordOf(*subject) : createRecordObject(recordTemplate);
        const Ref<SaveRecord> record = recordObject.get<SaveRecord>();
        if (!record)
            continue;
        std::map<std::string, std::vector<std::string>> reachedBy;
        const auto mark = [&](std::string_view className, auto& live, auto& ofKind) {
            forEachMirroredField(live, ofKind,
                                 [&](const auto& /*liveField*/, const auto& saved, Mirror = Mirror::Both) {
                                     for (const TaggedField& tagged : tagsOf(*record))
                                         std::visit(
                                             [&](const auto* field) {
                                                 if (overlaps(*field, saved))
                                                     reachedBy[tagged.tag].emplace_back(className);
                                             },
                                             tagged.field);
                                 });
        };
        if (subject != subjects.end())
            forEachList(*subject->object, recordObject, mark);
        if (const Ref<GameStateDefinition> state = recordObject.get<GameStateDefinition>()) {
            mark("the controller", CONTROLLER_FIELDS, *state);
            mark("the blast door", *Game::baseEntrance->get<ObstacleScript>(), *state);
        }
        for (const TaggedField& tagged : tagsOf(*record)) {
            const std::vector<std::string>& classes = reachedBy[tagged.tag];
            const bool isListed = isListedAsNotMirrored(recordTemplate, tagged.tag);
            EXPECT_TRUE(classes.size() == 1 || (classes.empty() && isListed))
                << recordTemplate << ": " << tagged.tag << " is reached by "
                << (classes.empty() ? "no pair" : fmt::format("{}", fmt::join(classes, " and ")))
                << (isListed ? ", and listed as not mirrored" : "");
        }
    }
}

// Each pair of each kind's lists is dirtied and written through as the game writes it, the game is saved, the live
// values are overwritten, and the saved records are loaded from the file and given to each kind's own load: the
// marine's and the supply pod's making them afresh, a placed object's rebuild, the nest's and the drone's. The record
// holds every pair's value once the game is saved, and a load gives it back unless the pair is listed as one that
// its kind's load does not bring back. The controller's and the blast door's pairs are the bridge's test's.
TEST_F(RecordPairsPlay, EachPairOfEveryKindIsSavedAndBroughtBackByItsLoad) {
    for (const Subject& subject : subjects)
        forEachList(*subject.object, recordOf(subject), [&](std::string_view, auto& live, auto& record) {
            forEachMirroredField(live, record, [&](auto& liveField, auto& saved, Mirror how = Mirror::Both) {
                forEachValueOf(record, liveField, saved,
                               [](const std::string&, auto& value, auto&) { value = another(value); });
                if (how == Mirror::Both || how == Mirror::ToRecord)
                    syncMirroredFields(live, &record, liveField);
            });
        });
    SaveLinks::saveGame("pairs");

    for (const Subject& subject : subjects)
        forEachValue(*subject.object, recordOf(subject),
                     [&](std::string_view className, const std::string& tag, auto& live, auto& saved, Mirror) {
                         EXPECT_EQ(saved, static_cast<std::remove_cvref_t<decltype(saved)>>(live))
                             << subject.recordTemplate << ": " << className << "'s " << tag << " is not saved";
                     });

    // The records of the file, in the order in which they were saved.
    std::vector<Ref<SceneObject>> saved;
    std::ranges::copy_if(RecordRegistry::createdObjects(), std::back_inserter(saved),
                         [](const Ref<SceneObject>& record) { return bool(record); });
    const std::size_t before = RecordRegistry::createdObjects().size();
    DroneDefinition& loadedDrone = SaveLinks::uniqueSaveManagerScript->Load(UniqueSaveManager::fileNameOf("pairs"));
    const std::span<const Ref<SceneObject>> loaded = RecordRegistry::createdObjects().subspan(before);
    ASSERT_EQ(loaded.size(), saved.size() + 1) << "a record and the drone's";

    for (const Subject& subject : subjects)
        forEachValue(*subject.object, recordOf(subject),
                     [](auto&&, auto&&, auto& live, auto&, Mirror) { live = another(live); });

    for (const Subject& subject : subjects) {
        Ref<SceneObject> loadedRecord = &loadedDrone.object();
        if (subject.record)
            loadedRecord = loaded[std::size_t(std::ranges::find(saved, subject.record) - saved.begin())];
        // What the file gave the record, against what was saved, pair by pair; then what the load made of it.
        const std::vector<std::string> inFile = valuesOf(*subject.object, *loadedRecord);
        const std::vector<std::string> wasSaved = valuesOf(*subject.object, recordOf(subject));
        const Ref<SceneObject> reloaded = reload(subject, *loadedRecord);
        std::size_t index = 0;
        forEachValue(*reloaded, *loadedRecord,
                     [&](std::string_view className, const std::string& tag, auto& live, auto& record, Mirror) {
                         const bool isBroughtBack = inFile.at(index) == wasSaved.at(index) &&
                                                    live == static_cast<std::remove_cvref_t<decltype(live)>>(record);
                         ++index;
                         const bool isListed = isListedAsNotReloaded(className, tag);
                         EXPECT_TRUE(isBroughtBack || isListed) << subject.recordTemplate << ": " << className << "'s "
                                                                << tag << " is not brought back by a load";
                         EXPECT_FALSE(isBroughtBack && isListed) << subject.recordTemplate << ": " << className << "'s "
                                                                 << tag << " is listed as not brought back";
                     });
    }
}

} // namespace
} // namespace lw
