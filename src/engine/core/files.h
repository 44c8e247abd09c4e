#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace lw {

// Nothing when the file is missing, unreadable, not a regular file or absurdly large.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path);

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

// Held for as long as a program uses a folder, so that no second one uses it at the same time. The lock is the file
// ".lock" in the folder; the system lets go of it when the program ends, however it ends. Once it is held, the
// temporary files that killed writers left in the folder are removed. In a folder where no lock file can be made,
// and so nothing can be written, it warns and holds nothing.
class FolderLock {
public:
    // Makes the folder if it is missing. Throws FolderInUse, or std::filesystem::filesystem_error.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

} // namespace lw
