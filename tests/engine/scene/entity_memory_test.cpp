#include "engine/physics/collider.h"
#include "engine/scene/entity_memory.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

#include <cstdint>

namespace lw {
namespace {

class EntityMemoryTest : public EngineTest {
protected:
    void SetUp() override {
        if (!EntityMemory::isLaidOut())
            GTEST_SKIP() << "the general heap holds the entities in this build";
        Scene::define(1, [] { SceneObject::create("next"); });
    }

    static std::uintptr_t addressOf(const void* entity) { return reinterpret_cast<std::uintptr_t>(entity); }
    static std::uintptr_t blockAddress(const void* entity) {
        return addressOf(entity) & ~(EntityMemory::BLOCK_BYTES - 1);
    }
};

TEST_F(EntityMemoryTest, AScenesEntitiesOfOneSizeLieSideBySideWithTheirAlignment) {
    SceneObject& first = SceneObject::create("first");
    SphereCollider& firstCollider = first.add<SphereCollider>(1.0f);
    SceneObject& second = SceneObject::create("second");
    SphereCollider& secondCollider = second.add<SphereCollider>(1.0f);
    EXPECT_EQ(addressOf(&second) - addressOf(&first), sizeof(SceneObject));
    EXPECT_EQ(addressOf(&secondCollider) - addressOf(&firstCollider), sizeof(SphereCollider));
    for (const void* entity : {static_cast<const void*>(&first), static_cast<const void*>(&firstCollider)})
        EXPECT_EQ(addressOf(entity) % 64, 0U);
}

// Memory freed in a scene goes to that scene's next entities, however many come and go.
TEST_F(EntityMemoryTest, ASceneReusesWhatItFrees) {
    const auto churn = [] {
        for (int i = 0; i < 2000; ++i)
            SceneObject::create("spark").add<SphereCollider>(1.0f).object().destroy();
        runFrames(1);
    };
    churn();
    const std::size_t held = EntityMemory::blocksHeld();
    for (int round = 0; round < 20; ++round)
        churn();
    EXPECT_EQ(EntityMemory::blocksHeld(), held);
}

// A new scene starts in fresh memory, and the old scene's goes back once its last entity has gone, even where an
// entity kept across scenes holds some of it a while.
TEST_F(EntityMemoryTest, AnEndedScenesMemoryGoesBackWithItsLastEntity) {
    const std::size_t before = EntityMemory::blocksHeld();
    SceneObject& kept = SceneObject::create("kept");
    kept.keepAcrossScenes();
    for (int i = 0; i < 2000; ++i)
        SceneObject::create("crowd").add<SphereCollider>(1.0f);
    const std::size_t crowded = EntityMemory::blocksHeld();

    Scene::load(1);
    runFrames(2);
    ASSERT_TRUE(Scene::find("/next"));
    EXPECT_NE(blockAddress(Scene::find("/next").get()), blockAddress(&kept));
    EXPECT_LT(EntityMemory::blocksHeld(), crowded - 4);

    kept.destroy();
    runFrames(1);
    Engine::reset(1);
    EXPECT_EQ(EntityMemory::blocksHeld(), before);
}

} // namespace
} // namespace lw
