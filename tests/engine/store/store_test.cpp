#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/store/file_format.h"
#include "engine/store/record_registry.h"
#include "engine/store/store.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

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

// An open-ended map of that many tags, each of them 1.
Bytes manyTags(std::size_t count) {
    Bytes bytes{0xbf};
    for (std::size_t tag = 0; tag < count; ++tag) {
        const std::string name = fmt::format("{:06x}", tag);
        bytes.push_back(std::uint8_t(0x60 + name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back(0x01);
    }
    bytes.push_back(0xff);
    return bytes;
}

// Files that anyone with the source can make: the right header and checksum under the default pass phrase, around a
// payload that is no map of values. Each is damage, every time it is read, and is set aside whole when it is replaced.
TEST_F(StoreTest, ACraftedPayloadIsDamageAndNeverAnEmptyFile) {
    Log::setLevel(Log::Level::Error);
    const auto payload = [](std::initializer_list<std::uint8_t> head, std::size_t repeats = 0,
                            std::uint8_t repeated = 0, std::initializer_list<std::uint8_t> tail = {}) {
        Bytes bytes(head);
        bytes.insert(bytes.end(), repeats, repeated);
        bytes.insert(bytes.end(), tail);
        return bytes;
    };
    const struct {
        const char* what;
        Bytes payload;
    } cases[]{
        {"{\"x\": 1} nested 60,000 arrays deep", payload({0xa1, 0x61, 0x78}, 60000, 0x81, {0x01})},
        {"an array claiming 2^63 items", payload({0xa1, 0x61, 0x78, 0x9b, 0x80, 0, 0, 0, 0, 0, 0, 0, 0x01})},
        {"a map claiming 2^63 tags", payload({0xbb, 0x80, 0, 0, 0, 0, 0, 0, 0, 0x61, 0x78, 0x01})},
        {"a string claiming 2^63 bytes", payload({0xa1, 0x61, 0x78, 0x7b, 0x80, 0, 0, 0, 0, 0, 0, 0, 0x61})},
        {"a map within the map", payload({0xa1, 0x61, 0x78, 0xa1, 0x61, 0x79, 0x01})},
        {"a number beyond an int", payload({0xa1, 0x61, 0x78, 0x1b, 0, 0, 0, 1, 0, 0, 0, 0})},
        {"a number beyond a float", payload({0xa1, 0x61, 0x78, 0xfb, 0x7f, 0xe0, 0, 0, 0, 0, 0, 0})},
        {"a value with no map", payload({0x01})},
        {"bytes after the map", payload({0xa1, 0x61, 0x78, 0x01, 0x01})},
        {"a map of more tags than any file holds", manyTags(Store::MOST_TAGS + 1)},
        {"a file larger than any file of the store",
         payload({0xa1, 0x61, 0x78, 0x7a, 0x00, 0x80, 0x00, 0x00}, Store::MOST_BYTES, 'x')},
    };
    const std::string tag = at("x", "Vomelquin");
    overwrite(Store::encodePayload(payload({0xa1, 0x61, 0x78, 0x01}), "Vomelquin"));
    ASSERT_EQ(Store::load<int>(tag), 1) << "the crafting itself";
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        std::filesystem::remove(folder.path() / "slot.txt.damaged");
        const Bytes file = Store::encodePayload(tried.payload, "Vomelquin");
        overwrite(file);
        for (int read = 0; read < 2; ++read)
            EXPECT_THROW((void)Store::exists(tag), Store::DamagedFile);
        Store::save(tag, 2);
        EXPECT_EQ(Store::load<int>(tag), 2);
        EXPECT_EQ(onDisk("slot.txt.damaged"), file);
    }
}

TEST_F(StoreTest, AFileOfTheMostTagsLoads) {
    overwrite(Store::encodePayload(manyTags(Store::MOST_TAGS), "Vomelquin"));
    EXPECT_EQ(Store::countTags(at("x", "Vomelquin")), Store::MOST_TAGS);
}

// A file that decodes but that its reader can never have written reads as damaged until it changes, and is set aside
// whole before anything takes its place.
TEST_F(StoreTest, AFileMarkedDamagedIsKeptBeforeItIsReplaced) {
    Store::save(at("credits"), 1240);
    const Bytes before = onDisk();
    Store::markDamaged(at("credits"));
    EXPECT_THROW((void)Store::load<int>(at("credits")), Store::DamagedFile);
    EXPECT_THROW((void)Store::countTags(at("credits")), Store::DamagedFile);
    Store::save(at("debits"), 5);
    EXPECT_FALSE(Store::exists(at("credits")));
    EXPECT_EQ(Store::countTags(at("debits")), 1u);
    EXPECT_EQ(onDisk("slot.txt.damaged"), before);
}

// The file's bytes as a build before this one wrote them, under the default pass phrase.
TEST_F(StoreTest, AFileOfAnEarlierBuildStillLoads) {
    overwrite({0x4c, 0x57, 0x53, 0x54, 0x01, 0x45, 0x50, 0x94, 0x0d, 0x47, 0x9a, 0x62, 0xae, 0x3d,
               0x35, 0xfb, 0x2b, 0xea, 0x4e, 0x8d, 0x6d, 0x97, 0x61, 0x3d, 0xf7, 0xa5, 0x7e, 0xc1,
               0x29, 0xbb, 0xcb, 0x33, 0x2b, 0x82, 0xe2, 0xcf, 0x62, 0x4e, 0xca, 0xbd, 0x2c, 0xce});
    const std::pair<const char*, Store::Value> values[]{
        {"a1", true}, {"b2", -7}, {"c3", 0.1f}, {"d4", std::string("Zoë")}, {"e5", 2147483647}};
    for (const auto& [tag, value] : values)
        EXPECT_EQ(Store::loadValue(at(tag, "Vomelquin")), value) << tag;
}

TEST_F(StoreTest, AFileOfAnotherPhraseIsDamagedAndKeptBeforeItIsReplaced) {
    Store::save(at("credits"), 1240);
    const Bytes before = onDisk();
    EXPECT_THROW((void)Store::load<int>(at("credits", "other")), Store::DamagedFile);
    Store::save(at("credits", "other"), 5);
    EXPECT_EQ(Store::load<int>(at("credits", "other")), 5);
    EXPECT_EQ(onDisk("slot.txt.damaged"), before);
}

// Renamed, not copied: however large the file, setting it aside takes no time and no room, so it also works on a full
// disk, where a write that fails leaves the damaged file as it was and no keepsake at all.
TEST_F(StoreTest, ADamagedFileIsSetAsideWholeUnderTheFirstFreeName) {
    Log::setLevel(Log::Level::Error);
    const std::filesystem::path file = folder.path() / "slot.txt";
    overwrite({'n', 'o'});
    ASSERT_EQ(truncate(file.c_str(), 65 << 20), 0) << "larger than any store file is read";
    Store::setDataFolder(folder.path());
    struct stat before {};
    stat(file.c_str(), &before);
    replaceFile(folder.path() / "slot.txt.damaged", Bytes{'k', 'e', 'p', 't'});
    {
        const FullDisk full;
        EXPECT_THROW(Store::save(at("credits"), 5), Store::Error);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "slot.txt.damaged2"));
    EXPECT_THROW((void)Store::exists(at("credits")), Store::DamagedFile);

    Store::save(at("credits"), 5);
    EXPECT_EQ(Store::load<int>(at("credits")), 5);
    struct stat kept {};
    ASSERT_EQ(stat((folder.path() / "slot.txt.damaged2").c_str(), &kept), 0);
    EXPECT_EQ(kept.st_ino, before.st_ino);
    EXPECT_EQ(kept.st_size, 65 << 20);
    EXPECT_EQ(onDisk("slot.txt.damaged"), (Bytes{'k', 'e', 'p', 't'}));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "slot.txt.damaged3"));
}

// Whatever stands at a file's name and cannot be read, a link that leads nowhere or round in a loop as much as a named
// pipe or a folder, is damage that is set aside as it stands when the file is written, never a file that is missing.
TEST_F(StoreTest, SomethingAtAFilesNameThatCannotBeReadIsDamageAndIsKeptAsItStands) {
    Log::setLevel(Log::Level::Error);
    const std::filesystem::path file = folder.path() / "slot.txt";
    const struct {
        const char* what;
        std::function<void()> make;
        std::filesystem::file_type kept;
    } cases[]{
        {"a link to nowhere", [&] { std::filesystem::create_symlink(folder.path() / "nowhere", file); },
         std::filesystem::file_type::symlink},
        {"a link to itself", [&] { std::filesystem::create_symlink("slot.txt", file); },
         std::filesystem::file_type::symlink},
        {"two links in a loop",
         [&] {
             std::filesystem::create_symlink("other.txt", file);
             std::filesystem::create_symlink("slot.txt", folder.path() / "other.txt");
         },
         std::filesystem::file_type::symlink},
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, std::filesystem::file_type::fifo},
        {"a folder", [&] { std::filesystem::create_directory(file); }, std::filesystem::file_type::directory},
    };
    std::vector<std::string> told;
    Store::listenForDamage([&told](std::string_view name) { told.emplace_back(name); });
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        for (const char* name : {"slot.txt", "slot.txt.damaged", "other.txt"})
            std::filesystem::remove_all(folder.path() / name);
        tried.make();
        Store::setDataFolder(folder.path());
        told.clear();

        EXPECT_TRUE(Store::exists("slot.txt"));
        EXPECT_THROW((void)Store::exists(at("credits")), Store::DamagedFile);
        EXPECT_EQ(Store::loadOr(at("credits"), -1), -1);
        EXPECT_THROW((void)Store::loadText("slot.txt"), Store::DamagedFile);
        EXPECT_EQ(told, (std::vector<std::string>(3, "slot.txt")));

        Store::save(at("credits"), 5);
        EXPECT_EQ(Store::load<int>(at("credits")), 5);
        EXPECT_EQ(std::filesystem::symlink_status(folder.path() / "slot.txt.damaged").type(), tried.kept);
    }
    Store::listenForDamage(nullptr);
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
    // A chunk of two gigabytes in a file of a hundred bytes, which the decoder would read on past the end of for
    // seconds, or for minutes when what it finds there inflates. How soon it is refused is the benchmark's.
    Bytes claiming = file;
    const auto data = std::ranges::search(claiming, std::string_view("IDAT")).begin();
    std::ranges::copy(Bytes{0x7f, 0xff, 0xff, 0xff}, data - 4);
    EXPECT_FALSE(Picture::decode(claiming));
    file[17] = 0x7f; // Eight million pixels wide.
    EXPECT_FALSE(Picture::decode(file));
}

// A picture with a side longer than the caller allows is refused from its header: the store's photos are small, and a
// large picture at a photo's name would cost seconds of decoding at every read.
TEST_F(StoreTest, APictureWithASideLongerThanTheCallerAllowsIsRefused) {
    Store::savePicture("wide.PNG", Picture(1200, 40, Color::hex(0x4fd6c8)));
    std::vector<std::string> told;
    Store::listenForDamage([&told](std::string_view name) { told.emplace_back(name); });
    ASSERT_TRUE(Picture::measure(onDisk("wide.PNG")));
    EXPECT_EQ(Picture::measure(onDisk("wide.PNG"))->width, 1200);
    EXPECT_TRUE(Store::loadPicture("wide.PNG", 1200));
    EXPECT_FALSE(Store::loadPicture("wide.PNG", 1199));
    EXPECT_FALSE(Store::loadPicture("absent.PNG", 1199));
    EXPECT_EQ(told, std::vector<std::string>{"wide.PNG"});
    Store::listenForDamage(nullptr);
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
