/*
 * Checks, almost wholly at compile time, that the calls which take a name accept an ObjectName and
 * refuse plain text. Each concept asks whether one such expression compiles for a given argument
 * type, and the static assertions put types through the concepts, so a broken rule stops the build
 * instead of failing a test. The one test that runs checks which names count as copies of a
 * template.
 */
#include "engine/scene/scene.h"
#include "support/engine_test.h"

#include <string>
#include <string_view>

namespace lw {
namespace {

// What takes a name takes an ObjectName, and a text only through the explicit constructor.
template <class Name>
concept FindsByName = requires(const SceneObject& object, Name name) {
    object.findDescendant(name);
};
template <class Name>
concept FindsInSceneByName = requires(Name name) {
    Scene::findNamed(name);
};
template <class Name>
concept ComparesWithName = requires(const SceneObject& object, Name name) {
    object.name() == name;
};
template <class Name>
concept ComparesOnTheLeft = requires(const SceneObject& object, Name name) {
    name != object.name();
};
template <class Name>
concept TestsHowANameBegins = requires(const SceneObject& object, Name name) {
    object.name().startsWith(name);
};
template <class Name>
concept TellsACopy = requires(Name name) {
    Scene::isCopyOf(name, "wall1");
};

// Joined by "or", so that its negation proves that not one of the six takes the type. Acceptance
// needs them joined by "and", which is why ObjectName is asserted concept by concept.
template <class Name>
constexpr bool isTakenAsAName = FindsByName<Name> || FindsInSceneByName<Name> || ComparesWithName<Name> ||
                                ComparesOnTheLeft<Name> || TestsHowANameBegins<Name> || TellsACopy<Name>;

static_assert(FindsByName<ObjectName> && FindsInSceneByName<ObjectName> && ComparesWithName<ObjectName> &&
              ComparesOnTheLeft<ObjectName> && TestsHowANameBegins<ObjectName> && TellsACopy<ObjectName>);
static_assert(!isTakenAsAName<const char*> && !isTakenAsAName<const char (&)[6]> && !isTakenAsAName<std::string_view> &&
              !isTakenAsAName<std::string> && !isTakenAsAName<const std::string&>);
static_assert(!std::is_convertible_v<std::string_view, ObjectName> &&
              !std::is_convertible_v<ObjectName, std::string_view>);
// It views its text, so a string about to die cannot make one.
static_assert(!std::is_constructible_v<ObjectName, std::string> && std::is_constructible_v<ObjectName, std::string&>);

class ObjectNameTest : public EngineTest {};

TEST_F(ObjectNameTest, ACopyIsNamedAfterItsTemplateAndNothingElse) {
    Scene::defineTemplate("wall1", [](SceneObject&) {});
    EXPECT_TRUE(Scene::isCopyOf(Scene::instantiate("wall1").name(), "wall1"));
    // wall10(Clone) begins with wall1 and ends in (Clone), so a check of both ends that ignored
    // what lies between them would take it for a copy.
    for (const char* other :
         {"wall1", "wall10(Clone)", "xwall1(Clone)", "wall1(Clone) ", "wall1Definition(Clone)", "(Clone)", ""})
        EXPECT_FALSE(Scene::isCopyOf(ObjectName(other), "wall1")) << other;
}

} // namespace
} // namespace lw
