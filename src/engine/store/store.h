#pragma once

#include "engine/core/picture.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

// The key-and-tag store: typed values under tags, in files of the data folder.
//
// A value is addressed by a settings string,
// "<file>?encrypt=true&encryptiontype=obfuscate&password=<phrase>&tag=<tag>"; a bare file name addresses the whole
// file. The obfuscation keeps casual eyes out and hides nothing from a determined reader. A file is always replaced in
// one step, so a write that fails leaves the previous one whole.
namespace lw::Store {

// A write failed, a tag is absent or of another type, or a file name would leave the data folder.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file is there but cannot be trusted: it is damaged, or was written under another pass phrase. Every read of it
// throws this. Writing to it starts a new file and sets the old one aside whole, renamed with ".damaged" after its
// name, and a number after that when the name is taken.
class DamagedFile : public Error {
public:
    using Error::Error;
};

using Value = std::variant<bool, int, float, std::string>;

// Hears of every read that meets a damaged file (one that throws DamagedFile, or a picture that loads as null though
// something stands at its name), with the file's name, so that the player can be told. Replaces the one before.
using DamageListener = std::function<void(std::string_view fileName)>;
void listenForDamage(DamageListener listener);

// Also forgets what has been read so far.
void setDataFolder(std::filesystem::path folder);
[[nodiscard]] const std::filesystem::path& dataFolder();

// Whether the tag exists or, for a bare file name, the file.
[[nodiscard]] bool exists(std::string_view settings);
// The file as it is on disk, with the pass phrase of the settings string: from now until it changes, it reads as
// damaged, as one that does not decode does, and so it is set aside before anything takes its place. For a file that
// decodes but holds what its reader can never have written.
void markDamaged(std::string_view settings);
// The number of tags in the file as it is on disk. Throws DamagedFile for a damaged file.
[[nodiscard]] std::size_t countTags(std::string_view settings);
// Outside a Transaction on its file, this writes the file at once.
void save(std::string_view settings, Value value);
[[nodiscard]] Value loadValue(std::string_view settings);
// Deletes the tag or, for a bare file name, the file.
void remove(std::string_view settings);

template <class T>
[[nodiscard]] T load(std::string_view settings) {
    Value value = loadValue(settings);
    if (T* typed = std::get_if<T>(&value))
        return std::move(*typed);
    throw Error("a stored value is of another type");
}

// The stored value; nothing when it is absent or of another type, or when its file is damaged.
[[nodiscard]] std::optional<Value> tryLoadValue(std::string_view settings);

template <class T>
[[nodiscard]] T loadOr(std::string_view settings, T fallback) {
    const std::optional<Value> value = tryLoadValue(settings);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

// Gathers the saves to one file and writes them together. Without commit() nothing changes.
class Transaction {
public:
    enum Mode { KeepOtherTags, ReplaceFile };

    Transaction(std::string fileName, Mode mode);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    std::string fileName;
};

// Pictures are plain PNG files. With `keepOld`, saving sets the file that it replaces aside, as a damaged file of the
// store is. Loading gives null when the file is missing, is no picture or is a picture with a side longer than
// `longestSide`, which is refused unread.
void savePicture(std::string_view fileName, const Picture& picture, bool keepOld = false);
[[nodiscard]] PicturePtr loadPicture(std::string_view fileName, int longestSide = Picture::LONGEST_SIDE);

// Plain text files. With `keepOld`, saving sets the file that it replaces aside, as a damaged file of the store is.
// Loading gives nothing when the file is missing, and throws DamagedFile when there is something at its name that
// cannot be read: a file without the right to read it, one of absurd size, or no file at all, such as a named pipe or
// a link that leads nowhere.
void saveText(std::string_view fileName, std::string_view text, bool keepOld = false);
[[nodiscard]] std::optional<std::string> loadText(std::string_view fileName);

} // namespace lw::Store
