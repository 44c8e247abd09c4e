#include "engine/store/store.h"

#include "engine/core/class_wide.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/store/file_format.h"

#include <sys/stat.h>

#include <functional>
#include <utility>

namespace lw::Store {
namespace {

namespace fs = std::filesystem;

struct Address {
    std::string_view file;
    std::string_view phrase;
    std::optional<std::string_view> tag;
};

// What tells that a file has changed since it was read. All zero for a file that is not there.
using Stamp = std::array<std::int64_t, 4>;

struct ReadFile {
    Stamp stamp{};
    std::string phrase;
    // Nothing for a damaged file.
    std::optional<Tags> tags;
};

struct OpenTransaction {
    Transaction::Mode mode;
    std::string phrase;
    // Nothing until the first change, which brings the pass phrase.
    std::optional<Tags> tags;
};

fs::path folder = ".";
LW_CLASS_WIDE(folder);
DamageListener damageListener;
LW_CLASS_WIDE(damageListener);
std::map<std::string, ReadFile, std::less<>> readFiles;
LW_CLASS_WIDE(readFiles);
std::map<std::string, OpenTransaction, std::less<>> transactions;
LW_CLASS_WIDE(transactions);

// The phrase runs up to the last "&tag=", so it may hold any character.
Address parse(std::string_view settings) {
    constexpr std::string_view PHRASE_KEY = "password=", TAG_KEY = "tag=";
    const std::size_t question = settings.find('?');
    if (question == std::string_view::npos)
        return {settings, {}, {}};
    const std::size_t ampersand = settings.rfind("&tag=");
    const std::size_t tagKey = (ampersand == std::string_view::npos ? question : ampersand) + 1;
    if (tagKey <= question || !settings.substr(tagKey).starts_with(TAG_KEY))
        throw Error("a settings string names no tag");
    const std::string_view options = settings.substr(question, tagKey - 1 - question);
    const std::size_t phraseKey = options.find(PHRASE_KEY);
    return {settings.substr(0, question),
            phraseKey == std::string_view::npos ? std::string_view{} : options.substr(phraseKey + PHRASE_KEY.size()),
            settings.substr(tagKey + TAG_KEY.size())};
}

fs::path pathOf(std::string_view file) {
    if (file.empty() || file == "." || file == ".." || file.find_first_of({"/\\\0", 3}) != std::string_view::npos)
        throw Error(fmt::format("\"{}\" is not the name of a file in the data folder", file));
    return folder / file;
}

// A link that leads nowhere, or round in a loop, is something at the name that cannot be read, as a named pipe is,
// not a file that is missing: its own stamp stands for it.
Stamp stampOf(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 && lstat(path.c_str(), &status) != 0)
        return {};
    return {static_cast<std::int64_t>(status.st_ino), status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

// A missing file has no tags; a damaged one gives nothing. What was read is remembered only once it is decoded.
const std::optional<Tags>& tagsOnDisk(std::string_view file, std::string_view phrase) {
    const fs::path path = pathOf(file);
    const Stamp stamp = stampOf(path);
    const auto known = readFiles.find(file);
    if (known != readFiles.end() && known->second.stamp == stamp && known->second.phrase == phrase)
        return known->second.tags;
    std::optional<Tags> tags = Tags{};
    if (stamp != Stamp{} && std::uintmax_t(stamp[1]) > MOST_BYTES)
        tags = std::nullopt;
    else if (stamp != Stamp{})
        tags = decodeFile(readFile(path).value_or(std::vector<std::uint8_t>{}), phrase);
    if (!tags)
        Log::warning("{} is damaged, or was written under another pass phrase", file);
    return readFiles.insert_or_assign(std::string(file), ReadFile{stamp, std::string(phrase), std::move(tags)})
        .first->second.tags;
}

DamagedFile damaged(std::string_view file, const std::string& what) {
    if (damageListener)
        damageListener(file);
    return DamagedFile(what);
}

const Value* lookUp(const Address& address) {
    if (!address.tag)
        throw Error("a value needs a tag");
    const auto open = transactions.find(address.file);
    const bool isBeingChanged = open != transactions.end() && open->second.tags;
    const std::optional<Tags>& tags = isBeingChanged ? open->second.tags : tagsOnDisk(address.file, address.phrase);
    if (!tags)
        throw damaged(address.file, fmt::format("{} is damaged", address.file));
    const auto entry = tags->find(*address.tag);
    return entry == tags->end() ? nullptr : &entry->second;
}

// Before anything in the folder changes: a folder deleted or made again under the program is locked afresh, and one
// that another program holds by then is not written.
void holdFolder() {
    try {
        FolderLock::keepHeld(folder);
    } catch (const std::runtime_error& failure) {
        throw Error(failure.what());
    }
}

// Sets the file aside under the first free name of ".damaged", ".damaged2" and so on after its own. A rename keeps
// every byte and needs no room on the disk, so it cannot leave a keepsake half made.
void setAside(std::string_view fileName) {
    std::error_code failure;
    fs::path keepsake = pathOf(fmt::format("{}.damaged", fileName));
    for (int number = 2; fs::exists(fs::symlink_status(keepsake, failure)); ++number)
        keepsake = pathOf(fmt::format("{}.damaged{}", fileName, number));
    fs::rename(pathOf(fileName), keepsake, failure);
    if (failure)
        throw Error(fmt::format("cannot set the damaged {} aside: {}", fileName, failure.message()));
    Log::warning("{} is kept as {}", fileName, keepsake.filename().string());
}

// With `keepOld`, what stands at the file's name is set aside once the new file is ready to take its place.
void writeBytes(std::string_view file, std::span<const std::uint8_t> bytes, bool keepOld = false) {
    const fs::path path = pathOf(file);
    readFiles.erase(std::string(file));
    holdFolder();
    try {
        fs::create_directories(folder);
        replaceFile(path, bytes, keepOld ? std::function<void()>([file] { setAside(file); }) : nullptr);
    } catch (const std::system_error& failure) {
        throw Error(failure.what());
    }
}

template <class Change>
void change(const Address& address, const Change& apply) {
    if (!address.tag)
        throw Error("a value needs a tag");
    std::optional<Transaction> own;
    if (!transactions.contains(address.file))
        own.emplace(std::string(address.file), Transaction::KeepOtherTags);
    OpenTransaction& open = transactions.find(address.file)->second;
    if (!open.tags) {
        open.phrase = address.phrase;
        open.tags =
            open.mode == Transaction::ReplaceFile ? Tags{} : tagsOnDisk(address.file, address.phrase).value_or(Tags{});
    }
    apply(*open.tags);
    if (own)
        own->commit();
}

} // namespace

void listenForDamage(DamageListener listener) {
    damageListener = std::move(listener);
}

void setDataFolder(fs::path dataFolder) {
    folder = std::move(dataFolder);
    readFiles.clear();
}

const fs::path& dataFolder() {
    return folder;
}

bool exists(std::string_view settings) {
    const Address address = parse(settings);
    return address.tag ? lookUp(address) != nullptr : stampOf(pathOf(address.file)) != Stamp{};
}

void save(std::string_view settings, Value value) {
    const Address address = parse(settings);
    change(address, [&](Tags& tags) { tags.insert_or_assign(std::string(*address.tag), std::move(value)); });
}

Value loadValue(std::string_view settings) {
    const Address address = parse(settings);
    if (const Value* value = lookUp(address))
        return *value;
    throw Error(fmt::format("{} holds no tag \"{}\"", address.file, *address.tag));
}

std::optional<Value> tryLoadValue(std::string_view settings) {
    try {
        const Value* value = lookUp(parse(settings));
        return value ? std::optional(*value) : std::nullopt;
    } catch (const DamagedFile&) {
        return std::nullopt;
    }
}

void markDamaged(std::string_view settings) {
    const Address address = parse(settings);
    const fs::path path = pathOf(address.file);
    readFiles.insert_or_assign(std::string(address.file),
                               ReadFile{stampOf(path), std::string(address.phrase), std::nullopt});
}

std::size_t countTags(std::string_view settings) {
    const Address address = parse(settings);
    const std::optional<Tags>& tags = tagsOnDisk(address.file, address.phrase);
    if (!tags)
        throw DamagedFile(fmt::format("{} is damaged", address.file));
    return tags->size();
}

void remove(std::string_view settings) {
    const Address address = parse(settings);
    if (address.tag) {
        change(address, [&](Tags& tags) { tags.erase(std::string(*address.tag)); });
        return;
    }
    holdFolder();
    std::error_code failure;
    fs::remove(pathOf(address.file), failure);
    if (failure)
        throw Error(fmt::format("cannot delete {}: {}", address.file, failure.message()));
}

Transaction::Transaction(std::string name, Mode mode) : fileName(std::move(name)) {
    if (!transactions.try_emplace(fileName, OpenTransaction{mode}).second)
        throw Error(fmt::format("{} is already being written", fileName));
}

Transaction::~Transaction() {
    transactions.erase(fileName);
}

void Transaction::commit() {
    auto node = transactions.extract(std::exchange(fileName, {}));
    if (!node || !node.mapped().tags)
        return;
    const OpenTransaction& open = node.mapped();
    const bool isDamaged = !tagsOnDisk(node.key(), open.phrase);
    writeBytes(node.key(), encodeFile(*open.tags, open.phrase), isDamaged);
}

void savePicture(std::string_view fileName, const Picture& picture, bool keepOld) {
    writeBytes(fileName, picture.encodePng(), keepOld);
}

// A PNG that the store writes holds no more than its pixels and a little besides, so a far larger file at the name of
// a small picture is not even read.
PicturePtr loadPicture(std::string_view fileName, int longestSide) {
    constexpr std::uintmax_t ROOM_BESIDE_PIXELS = 1 << 20;
    const fs::path path = pathOf(fileName);
    const auto side = static_cast<std::uintmax_t>(std::max(longestSide, 0));
    const auto bytes = readFile(path, 4 * side * side + ROOM_BESIDE_PIXELS);
    std::optional<Picture> picture = bytes ? Picture::decode(*bytes, longestSide) : std::nullopt;
    if (picture)
        return std::make_shared<const Picture>(std::move(*picture));
    if (stampOf(path) != Stamp{}) {
        Log::warning("{} is damaged, or too large a picture", fileName);
        if (damageListener)
            damageListener(fileName);
    }
    return nullptr;
}

void saveText(std::string_view fileName, std::string_view text, bool keepOld) {
    writeBytes(fileName, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, keepOld);
}

std::optional<std::string> loadText(std::string_view fileName) {
    const fs::path path = pathOf(fileName);
    const auto bytes = readFile(path);
    if (!bytes && stampOf(path) != Stamp{})
        throw damaged(fileName, fmt::format("{} cannot be read", fileName));
    return bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

} // namespace lw::Store
