#include "engine/scene/scene_object.h"
#include "game/aliens/requesting_permission_to_engage_nest_script.h"
#include "game/base/placement_limits.h"
#include "game/control/credits_and_tallies.h"
#include "game/control/game_instance.h"
#include "game/control/general_dialog_window.h"
#include "game/control/run_state.h"
#include "game/control/save_links.h"
#include "game/control/wave_parameters.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/survival_start_game_parameters.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/interface/display_state.h"
#include "game/interface/selection_state.h"
#include "game/interface/tutorial_locks.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"
#include "game/marines/voice_lines.h"
#include "game/saves/game_state_definition.h"
#include "game/support/control_modes.h"
#include "game/support/drone_console.h"
#include "game/support/drone_script.h"
#include "game/support/drone_state.h"
#include "game/support/miner_script.h"
#include "support/engine_test.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lw {
namespace {

class GameStateTest : public EngineTest {};

// Each reset gives back a fresh Start, whatever fields it has: a test of each field, by its place in the Start, so
// that a new field is covered as soon as it is declared. A group keeps its Start in `state` and the controller's
// reset gives it back; another class keeps it in `statics`, and the reset before a game scene is loaded gives it back.
template <class Group>
struct GroupStart {
    using Start = typename Group::Start;
    static Start& value() { return Group::state; }
    static void reset() { GameInstance::resetStatics(); }
};

template <class Class>
struct ClassStart {
    using Start = typename Class::Start;
    static Start& value() { return Class::statics; }
    static void reset() { SceneObject::create("selector").add<SceneSelectorScript>().resetStatics(); }
};

template <class Holder>
class ResetTest : public EngineTest {};

using StartsThatReset =
    testing::Types<GroupStart<WaveParameters>, GroupStart<RunState>, GroupStart<CreditsAndTallies>,
                   GroupStart<SaveLinks>, GroupStart<SquadState>, GroupStart<DroneState>, GroupStart<DroneConsole>,
                   GroupStart<ControlModes>, GroupStart<PlacementLimits>, GroupStart<SelectionState>,
                   GroupStart<DisplayState>, GroupStart<TutorialLocks>, ClassStart<SurvivalStartGameParameters>,
                   ClassStart<MinerScript>, ClassStart<MarineDialogController>, ClassStart<DroneScript>,
                   ClassStart<RequestingPermissionToEngageNestScript>, ClassStart<GeneralDialogWindow>,
                   ClassStart<AllInteractableObjectsPanelScript>>;
TYPED_TEST_SUITE(ResetTest, StartsThatReset);

// Stands for any field's value in a brace list: the most that a Start takes is the number of its fields.
struct AnyField {
    template <class T>
    operator T() const;
};

template <class Start, class... Fields>
consteval std::size_t countFields() {
    if constexpr (requires { Start{Fields{}..., AnyField{}}; })
        return countFields<Start, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}

template <class T>
struct Tag {};

// A value of the type for each of two takes, the two unlike each other, so that one of them is unlike any start
// value. A field of a type that is not here fails to compile, and wants a line here.
template <class T>
requires std::is_arithmetic_v<T> T unlike(Tag<T> /*type*/, int take, SceneObject& /*holder*/) {
    if constexpr (std::is_same_v<T, bool>)
        return take == 0;
    else
        return static_cast<T>(take == 0 ? 7919 : -7919);
}
std::string unlike(Tag<std::string> /*type*/, int take, SceneObject& /*holder*/) {
    return take == 0 ? "unlike" : "otherwise";
}
Vec3 unlike(Tag<Vec3> /*type*/, int take, SceneObject& /*holder*/) {
    return Vec3(static_cast<float>(take) + 7919);
}
Ref<SceneObject> unlike(Tag<Ref<SceneObject>> /*type*/, int /*take*/, SceneObject& holder) {
    return holder;
}
template <class C>
Ref<C> unlike(Tag<Ref<C>> /*type*/, int /*take*/, SceneObject& holder) {
    const Ref<C> component = holder.get<C>();
    return component ? component : Ref<C>(holder.add<C>());
}
template <class E>
std::optional<E> unlike(Tag<std::optional<E>> /*type*/, int take, SceneObject& holder) {
    return unlike(Tag<E>{}, take, holder);
}
template <class E>
std::vector<E> unlike(Tag<std::vector<E>> /*type*/, int take, SceneObject& holder) {
    return {unlike(Tag<E>{}, take, holder)};
}
template <class E>
std::deque<E> unlike(Tag<std::deque<E>> /*type*/, int take, SceneObject& holder) {
    return {unlike(Tag<E>{}, take, holder)};
}
template <class K, class V, class C>
std::map<K, V, C> unlike(Tag<std::map<K, V, C>> /*type*/, int take, SceneObject& holder) {
    return {{unlike(Tag<K>{}, take, holder), unlike(Tag<V>{}, take, holder)}};
}

struct Dirt {
    int take;
    SceneObject* holder;

    template <class T>
    operator T() const {
        return unlike(Tag<T>{}, take, *holder);
    }
};

// A Start with its first fields dirtied and the others fresh.
template <class Start, std::size_t... Field>
Start dirtyFirst(std::index_sequence<Field...> /*fields*/, int take, SceneObject& holder) {
    return Start{(static_cast<void>(Field), Dirt{take, &holder})...};
}

// A value of its own inside a Start (a wave's tallies, say) is one field of it, dirtied whole.
template <class T>
requires std::is_class_v<T> && std::is_aggregate_v<T> T unlike(Tag<T> /*type*/, int take, SceneObject& holder) {
    return dirtyFirst<T>(std::make_index_sequence<countFields<T>()>{}, take, holder);
}

// Dirties the first `count` fields, of which only the last differs from the dirtying of one fewer, and resets.
template <class Holder, std::size_t count>
void expectTheResetGivesBackField(SceneObject& holder) {
    using Start = typename Holder::Start;
    bool dirtied = false;
    for (const int take : {0, 1}) {
        Holder::value() = dirtyFirst<Start>(std::make_index_sequence<count>{}, take, holder);
        dirtied =
            dirtied || !(Holder::value() == dirtyFirst<Start>(std::make_index_sequence<count - 1>{}, take, holder));
        Holder::reset();
        EXPECT_TRUE(Holder::value() == Start{}) << "the reset leaves field " << count << " of the Start as it was";
    }
    EXPECT_TRUE(dirtied) << "field " << count << " of the Start was never dirtied";
}

template <class Holder, std::size_t... Field>
void expectTheResetGivesBackEachField(std::index_sequence<Field...> /*fields*/, SceneObject& holder) {
    (expectTheResetGivesBackField<Holder, Field + 1>(holder), ...);
}

TYPED_TEST(ResetTest, TheResetGivesBackEveryFieldOfTheStart) {
    constexpr std::size_t fields = countFields<typename TypeParam::Start>();
    static_assert(fields > 0);
    expectTheResetGivesBackEachField<TypeParam>(std::make_index_sequence<fields>{}, SceneObject::create("dirt"));
}

// Each test starts from the program's start (support/program_start.h), so these are the values that it starts with.
TEST_F(GameStateTest, TheResetGivesBackTheStartValuesSaveTwo) {
    EXPECT_EQ(PlacementLimits::maxAllowedDistanceFromBaseBuilding, 220);
    EXPECT_EQ(SquadState::formationDesiredSize, 0);

    CreditsAndTallies::creditBalance = 5;
    CreditsAndTallies::maxNumberOfAliensPermitted = 7;
    SquadState::formationCurrentlySelected = "two";
    SquadState::formationCatchmentAreaRadius = 9;
    PlacementLimits::minAllowedDistanceToBaseBuilding = 1;
    DisplayState::hudTransparencyValue = 1;
    DisplayState::displayRotorBlades = DisplayState::isRaining = false;
    WaveParameters::waveTimeOfDay = "day";
    WaveParameters::waveQuakeDuration = 4;
    RunState::gamePhase = RunState::GAME_PHASE_COMBAT;
    RunState::gameControlMode = RunState::GAME_CONTROL_MODE_MAP;
    RunState::isGamePaused = RunState::waveCompleted = TutorialLocks::blockMarineSelection = DisplayState::hideRain =
        true;
    DroneState::missileCount = 3;
    DisplayState::registeredObjectsAffectedByNameLabelVisibility.push_back(SceneObject::create("label"));

    GameInstance::resetStatics();
    EXPECT_EQ(PlacementLimits::maxAllowedDistanceFromBaseBuilding, 250);
    EXPECT_EQ(SquadState::formationDesiredSize, 1);
    EXPECT_EQ(CreditsAndTallies::creditBalance, 800);
    EXPECT_EQ(CreditsAndTallies::maxNumberOfAliensPermitted, 40);
    EXPECT_EQ(SquadState::formationCurrentlySelected, "disband");
    EXPECT_EQ(SquadState::formationCatchmentAreaRadius, 40);
    EXPECT_EQ(PlacementLimits::minAllowedDistanceToBaseBuilding, 50);
    EXPECT_EQ(DisplayState::hudTransparencyValue, 0.5f);
    EXPECT_TRUE(DisplayState::displayRotorBlades && DisplayState::isRaining);
    EXPECT_EQ(WaveParameters::waveTimeOfDay, "night");
    EXPECT_EQ(WaveParameters::waveQuakeDuration, 0);
    EXPECT_EQ(RunState::gamePhase, RunState::GAME_PHASE_BUILD);
    EXPECT_EQ(RunState::gameControlMode, RunState::GAME_CONTROL_MODE_DRONE);
    EXPECT_FALSE(RunState::isGamePaused || RunState::waveCompleted || TutorialLocks::blockMarineSelection ||
                 DisplayState::hideRain);
    EXPECT_EQ(DroneState::missileCount, 0);
    EXPECT_TRUE(DisplayState::registeredObjectsAffectedByNameLabelVisibility.empty());
}

TEST_F(GameStateTest, TheResetLeavesTheRunAndTheWavesForcesAlone) {
    WaveParameters::waveNumber = 12;
    WaveParameters::waveDurationSeconds = 90;
    WaveParameters::waveNestCount = 5;
    WaveParameters::waveRecoverSupplyPodReward = 300;
    RunState::isTutorialMode = RunState::isSandBoxGame = true;
    DisplayState::marineHeadCamMinimizedIsLeftAligned = false;
    PlacementLimits::currentInventoryMode = "misc";

    GameInstance::resetStatics();
    EXPECT_EQ(WaveParameters::waveNumber, 12);
    EXPECT_EQ(WaveParameters::waveDurationSeconds, 90);
    EXPECT_EQ(WaveParameters::waveNestCount, 5);
    EXPECT_EQ(WaveParameters::waveRecoverSupplyPodReward, 300);
    EXPECT_TRUE(RunState::isTutorialMode && RunState::isSandBoxGame);
    EXPECT_FALSE(DisplayState::marineHeadCamMinimizedIsLeftAligned);
    EXPECT_EQ(PlacementLimits::currentInventoryMode, "misc");
}

} // namespace
} // namespace lw
