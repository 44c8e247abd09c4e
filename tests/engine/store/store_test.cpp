#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/store/record_registry.h"
#include "engine/store/store.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

#include <sys/resource.h>

#include <csignal>

namespace lw {
namespace {

using Bytes = std::vector<std::uint8_t>;

class StoreTest : public EngineTest {
protected:
    StoreTest() { Store::setDataFolder(folder.path()); }

    static std::string at(std::string_view tag, std::string_view phrase = "open&sesame") {
        return fmt::format("slot.txt?encrypt=true&encryptiontype=obfuscate&password={}&tag={}", phrase, tag);
    }
    [[nodiscard]] Bytes onDisk(const char* name = "slot.txt") const { return readFile(folder.path() / name).value(); }
    void overwrite(const Bytes& bytes) const {
        replaceFile(folder.path() / "slot.txt", bytes);
        Store::setDataFolder(folder.path());
    }

    TemporaryFolder folder;
};

TEST_F(StoreTest, ValuesComeBackWithTheirTypes) {
    const Store::Value values[] = {true, -7, 2.0f, 0.1f, std::string("Zoë")};
    for (int i = 0; const Store::Value& value : values)
        Store::save(at(fmt::format("£+{}", i++)), value);
    Store::setDataFolder(folder.path());
    for (int i = 0; const Store::Value& value : values)
        EXPECT_EQ(Store::loadValue(at(fmt::format("£+{}", i++))), value);

    EXPECT_THROW((void)Store::load<int>(at("£+2")), Store::Error);
    EXPECT_THROW((void)Store::load<int>(at("absent")), Store::Error);
    Store::remove(at("£+0"));
    EXPECT_FALSE(Store::exists(at("£+0")));
    EXPECT_TRUE(Store::exists(at("£+1")));
    Store::remove("slot.txt");
    EXPECT_FALSE(Store::exists("slot.txt"));
    EXPECT_FALSE(Store::exists(at("£+1")));
}

TEST_F(StoreTest, EveryKindOfDamageIsReported) {
    Log::setLevel(Log::Level::Error);
    Store::save(at("credits"), 1240);
    const Bytes whole = onDisk();
    std::vector<Bytes> damaged;
    Random random(3);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        damaged.emplace_back(whole.begin(), whole.begin() + std::ptrdiff_t(i));
        damaged.emplace_back(whole)[i] ^= 0x10;
        std::ranges::generate(damaged.emplace_back(i * 9), [&] { return std::uint8_t(random.next()); });
    }
    for (const Bytes& bytes : damaged) {
        overwrite(bytes);
        EXPECT_THROW((void)Store::exists(at("credits")), Store::DamagedFile);
        EXPECT_EQ(Store::loadOr(at("credits"), -1), -1);
    }
}

TEST_F(StoreTest, AFileOfAnotherPhraseIsDamagedAndKeptBeforeItIsReplaced) {
    Store::save(at("credits"), 1240);
    const Bytes before = onDisk();
    EXPECT_THROW((void)Store::load<int>(at("credits", "other")), Store::DamagedFile);
    Store::save(at("credits", "other"), 5);
    EXPECT_EQ(Store::load<int>(at("credits", "other")), 5);
    EXPECT_EQ(onDisk("slot.txt.damaged"), before);
}

TEST_F(StoreTest, ATransactionChangesNothingUntilItIsCommitted) {
    Store::save(at("old"), 1);
    for (const bool commits : {false, true}) {
        {
            Store::Transaction transaction("slot.txt", Store::Transaction::ReplaceFile);
            Store::save(at("new"), 2);
            if (commits)
                transaction.commit();
        }
        EXPECT_EQ(Store::exists(at("new")), commits);
        EXPECT_EQ(Store::exists(at("old")), !commits);
    }
}

TEST_F(StoreTest, AWriteThatFailsOrIsKilledHalfWayLeavesThePreviousFileWhole) {
    Store::save(at("credits"), 1240);
    const auto saveOntoAFullDisk = [](void (*onOverflow)(int)) {
        std::signal(SIGXFSZ, onOverflow);
        const rlimit hundredBytes{100, 100};
        setrlimit(RLIMIT_FSIZE, &hundredBytes);
        try {
            Store::save(at("credits"), std::string(5000, 'x'));
        } catch (const Store::Error&) {
            _exit(3);
        }
    };
    EXPECT_EXIT(saveOntoAFullDisk(SIG_IGN), testing::ExitedWithCode(3), "");
    EXPECT_EXIT(saveOntoAFullDisk([](int) { raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Store::load<int>(at("credits")), 1240);
}

TEST_F(StoreTest, AFileNameCannotLeaveTheDataFolder) {
    for (const char* name : {"../escape", "/tmp/escape", "..", ""})
        EXPECT_THROW(Store::save(std::string(name) + "?tag=a", 1), Store::Error) << name;
}

TEST_F(StoreTest, PicturesComeBackAndDamagedOnesDoNot) {
    Picture picture(3, 2, Color::hex(0x102030));
    picture.setPixel(2, 1, Color::hex(0xffb547, 0));
    Store::savePicture("photo.PNG", picture);
    const PicturePtr loaded = Store::loadPicture("photo.PNG");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(std::ranges::equal(loaded->bytes(), picture.bytes()));

    Bytes file = onDisk("photo.PNG");
    EXPECT_FALSE(Picture::decode(std::span(file).first(file.size() / 2)));
    file[17] = 0x7f; // Eight million pixels wide.
    EXPECT_FALSE(Picture::decode(file));
}

TEST_F(StoreTest, TheRegistryKeepsADestroyedRecordsPlace) {
    Scene::defineTemplate("Record", [](SceneObject&) {});
    Scene::defineTemplate("NoRecord", [](SceneObject&) {});
    auto& registry = SceneObject::create("handler").add<RecordRegistry>();
    registry.templateNames = {"Record"};
    registry.create("Record").destroyNow();
    const SceneObject& second = registry.create("Record");

    const auto lastTwo = RecordRegistry::createdObjects().last(2);
    EXPECT_FALSE(lastTwo[0]);
    EXPECT_EQ(lastTwo[1].get(), &second);
    EXPECT_EQ(second.get<RecordIdentity>()->prefabName, "Record");
    EXPECT_THROW(registry.create("NoRecord"), Store::Error);
}

} // namespace
} // namespace lw
