#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

// The largest file that is read.
inline constexpr std::uintmax_t LARGEST_FILE = 64 << 20;

// Nothing when the file is missing, unreadable, not a regular file or larger than `mostBytes`, which is not read.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path,
                                                                std::uintmax_t mostBytes = LARGEST_FILE);

// Writes a temporary file beside the path, under a name that no other writer has, syncs it and renames it over the
// path, so that the file is always either its old or its new self, however many write it at once. A write that fails
// takes its temporary file with it; one that a kill cuts short leaves it, under a name that nothing reads as the file,
// until a FolderLock on the folder is next taken. `beforeCommit`, if given, runs once the temporary file is whole and
// just before the rename; if it throws, the temporary file goes and the file stays as it was. Throws
// std::system_error, or what `beforeCommit` throws.
void replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                 const std::function<void()>& beforeCommit = nullptr);

// A file that comes with the game: in assets/ beside the program or, once installed, in its prefix's share/longwatch/.
[[nodiscard]] std::filesystem::path assetPath(std::string_view name);

// Another process holds the folder's lock.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Held for as long as a program uses a folder, so that no second one uses it at the same time. It locks the folder
// itself, which nothing put in the folder or taken out of it can slip, and the file ".lock" in it, which earlier
// builds lock, without following a link there. The system lets go of both when the program ends, however it ends.
// Once the lock is held, the temporary files that killed writers of the program's own files left in the folder are
// removed; other files that merely look like them are the player's, and stay. Only in a folder that nothing can be
// written to, where a second program could do no harm, does it go on without a lock, and warns.
class FolderLock {
public:
    // Whether a file of that name in the folder is one that the program writes.
    using IsOwnFile = std::function<bool(std::string_view fileName)>;

    // Makes the folder if it is missing. Without `isOwnFile` no temporary file is removed. Throws FolderInUse, also
    // when no lock can be taken in a folder that can be written; or std::filesystem::filesystem_error, also for an
    // empty path, which names no folder.
    explicit FolderLock(const std::filesystem::path& folder, IsOwnFile isOwnFile = nullptr);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // To be called before each write into the folder. When this program holds the lock of a folder at that path
    // but the folder there is no longer the one that it locked (it was deleted, or deleted and made again), the
    // folder is made if it is missing and locked afresh, so that no two programs ever write into one. Throws as the
    // constructor does; a folder that another program holds by then can be written by this one no more.
    static void keepHeld(const std::filesystem::path& folder);

private:
    void take();
    void release();

    std::filesystem::path folder;
    IsOwnFile isOwnFile;
    int folderDescriptor = -1;
    int fileDescriptor = -1;
    // The device and inode of the folder that was locked.
    std::pair<std::uintmax_t, std::uintmax_t> identity{};
};

} // namespace lw
