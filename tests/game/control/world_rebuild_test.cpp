/*
 * Fills a scene with named root objects, clears it through the options menu controller and
 * compares the names that remain with a fixed list. The names to be cleared come partly from a
 * literal list and partly from PLACED_KINDS, so a kind added to that table is covered without a
 * change here. Ahead of the test, compile-time checks hold the look-ups by name to ObjectName.
 */
#include "engine/scene/scene.h"
#include "game/control/component_lookup.h"
#include "game/interface/all_interactable_objects_panel_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/saves/record_templates.h"
#include "support/engine_test.h"

#include <string>
#include <string_view>

namespace lw {
namespace {

// The game's own look-ups by name take an ObjectName too.
template <class Name>
concept LooksUpByName = requires(Ref<SceneObject> object, Name name) {
    findComponentWithName(object, name);
}
|| requires(Name name) {
    AllInteractableObjectsPanelScript::getRegisteredObjectsForType(name);
};
// The concept is met when either look-up compiles, so its negation proves that both refuse the
// type. The positive check below needs both calls to compile.
static_assert(!LooksUpByName<const char*> && !LooksUpByName<std::string_view> && !LooksUpByName<std::string>);
static_assert(requires(Ref<SceneObject> object, ObjectName name) {
    findComponentWithName(object, name);
    AllInteractableObjectsPanelScript::getRegisteredObjectsForType(name);
});

class WorldRebuildTest : public EngineTest {};

// Before a reload rebuilds from the records, the roots that the save brings again go: the placed objects, the units
// and their records.
TEST_F(WorldRebuildTest, OnlyTheRootsThatASaveBringsAgainAreCleared) {
    std::vector<std::string> cleared{
        "Marine(Clone)",
        "MarineDefinition(Clone)",
        "alienNest(Clone)",
        "alienNestDefinition(Clone)",
        "SupplyPod(Clone)",
        "SupplyPodDefinition(Clone)",
        "Xenomorph(Clone)",
        "XenomorphDefinition(Clone)",
        "GameStateDefinition(Clone)",
    };
    // Every placed kind and its record.
    for (const PlacedKind& kind : PLACED_KINDS)
        for (const std::string& placedTemplate :
             {std::string(kind.objectTemplate), recordTemplateOf(kind.objectTemplate)})
            cleared.push_back(placedTemplate + "(Clone)");
    // Near misses: a cleared name without its "(Clone)", and a longer name that starts like a
    // cleared one.
    const std::vector<std::string_view> kept{
        "wall1",
        "wall10(Clone)",
        "Xenomorph",
        "XenomorphQueen(Clone)",
        "DroneDefinition(Clone)",
        "MinerDefinition(Clone)",
        "SaveGameHandler",
    };
    for (const std::string& name : cleared)
        SceneObject::create(name);
    // The child has a clone's name too, so the count taken later shows that clearing does not
    // reach below a kept root.
    for (const std::string_view name : kept)
        SceneObject::create(std::string(name)).addChild("wall1(Clone)");

    MenuOptionsControllerScript::destroyExistingObjectsInScene();

    std::vector<std::string_view> left;
    for (const Ref<SceneObject>& root : Scene::roots()) {
        if (!root)
            continue;
        left.push_back(root->name().text());
        EXPECT_EQ(root->children().size(), 1u) << "a child of " << root->name().text();
    }
    // Comparing whole lists checks the order as well: the kept roots stay in the order of their
    // creation.
    EXPECT_EQ(left, kept);
}

} // namespace
} // namespace lw
