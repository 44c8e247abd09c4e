#include "engine/core/files.h"

#include "engine/core/class_wide.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>
#include <utility>

namespace lw {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LOCK_FILE = ".lock";
// A temporary file is named after its file, a dot, this many hexadecimal digits and this suffix.
constexpr std::size_t TEMPORARY_DIGITS = 8;
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
// Each name is drawn at random, so this many names all taken means that something else is wrong.
constexpr int TEMPORARY_NAME_DRAWS = 100;

// Creates the temporary file, with the permissions that a new file gets, and gives its open descriptor, or -1 with
// errno set. O_EXCL makes sure that the name was no other writer's.
int createTemporary(const fs::path& path, fs::path& temporary) {
    std::random_device dice;
    for (int draw = 0; draw < TEMPORARY_NAME_DRAWS; ++draw) {
        temporary = fmt::format("{}.{:0{}x}{}", path.string(), dice(), TEMPORARY_DIGITS, TEMPORARY_SUFFIX);
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// A temporary file of one of the program's own files: that file's name and the mark that createTemporary puts behind
// it.
bool isOwnTemporaryName(std::string_view name, const FolderLock::IsOwnFile& isOwnFile) {
    const std::size_t tail = 1 + TEMPORARY_DIGITS + TEMPORARY_SUFFIX.size();
    if (!isOwnFile || name.size() <= tail || !name.ends_with(TEMPORARY_SUFFIX) || name[name.size() - tail] != '.')
        return false;
    const std::string_view digits = name.substr(name.size() - tail + 1, TEMPORARY_DIGITS);
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos &&
           isOwnFile(name.substr(0, name.size() - tail));
}

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.subspan(std::size_t(written));
    }
    return true;
}

bool readAll(int descriptor, std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t read = ::read(descriptor, bytes.data(), bytes.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        bytes = bytes.subspan(std::size_t(read));
    }
    return true;
}

void removeTemporariesIn(const fs::path& folder, const FolderLock::IsOwnFile& isOwnFile) {
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure)) {
        std::error_code ignored;
        if (isOwnTemporaryName(entry->path().filename().string(), isOwnFile) && entry->is_regular_file(ignored))
            fs::remove(entry->path(), ignored);
    }
}

// Makes a rename survive a power cut. If this fails the file is still whole, so the failure is not reported.
void syncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

fs::path findAssetFolder() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = programFolder / "assets";
    return fs::exists(beside, ignored) ? beside : programFolder.parent_path() / "share" / "longwatch";
}

} // namespace

// The size is taken from the file that was opened, as another writer may put a new file in its place meanwhile. Opening
// does not wait, so that a named pipe in a file's place does not hold the program up.
std::optional<std::vector<std::uint8_t>> readFile(const fs::path& path, std::uintmax_t mostBytes) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        std::uintmax_t(status.st_size) <= std::min(mostBytes, LARGEST_FILE)) {
        bytes.emplace(std::size_t(status.st_size));
        if (!readAll(descriptor, *bytes))
            bytes.reset();
    }
    close(descriptor);
    return bytes;
}

void replaceFile(const fs::path& path, std::span<const std::uint8_t> bytes, const std::function<void()>& beforeCommit) {
    const std::string what = "cannot write " + path.string();
    fs::path temporary;
    const int descriptor = createTemporary(path, temporary);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), what);
    bool written = writeAll(descriptor, bytes) && fsync(descriptor) == 0;
    int cause = errno;
    if (close(descriptor) != 0 && written) {
        written = false;
        cause = errno;
    }
    if (written && beforeCommit) {
        try {
            beforeCommit();
        } catch (...) {
            unlink(temporary.c_str());
            throw;
        }
    }
    // The rename is the commit: until it, the file is its old self.
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        cause = errno;
    }
    if (!written) {
        unlink(temporary.c_str());
        throw std::system_error(cause, std::generic_category(), what);
    }
    syncFolder(path.parent_path());
}

fs::path assetPath(std::string_view name) {
    static const fs::path folder = findAssetFolder();
    return folder / name;
}

namespace {

// The locks that this program holds, so that a write can find the one on its folder.
std::vector<FolderLock*> heldLocks;
LW_CLASS_WIDE(heldLocks);

// 0 once the descriptor's file is locked; otherwise the cause, and the descriptor is closed.
int lockOrClose(int& descriptor) {
    if (descriptor < 0)
        return errno;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return 0;
    const int cause = errno;
    close(std::exchange(descriptor, -1));
    return cause;
}

// Never through a link, so that a link at the name cannot lead the lock to create or open a file elsewhere; and
// without waiting, so that a named pipe there does not hold the program up. Some network file systems lock only a
// file open for writing; one that cannot be written is opened for reading.
int openLockFile(int folderDescriptor, const fs::path& folder) {
    const int at = folderDescriptor >= 0 ? folderDescriptor : AT_FDCWD;
    const fs::path name = folderDescriptor >= 0 ? fs::path(LOCK_FILE) : folder / LOCK_FILE;
    constexpr int FLAGS = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int descriptor = openat(at, name.c_str(), FLAGS | O_RDWR | O_CREAT, 0666);
    if (descriptor < 0 && errno != ELOOP)
        descriptor = openat(at, name.c_str(), FLAGS | O_RDONLY);
    struct stat status {};
    if (descriptor >= 0 && (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(std::exchange(descriptor, -1));
        errno = EINVAL;
    }
    return descriptor;
}

std::pair<std::uintmax_t, std::uintmax_t> identityOf(const fs::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    return {status.st_dev, status.st_ino};
}

bool isReadOnly(const fs::path& folder) {
    return access(folder.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

} // namespace

FolderLock::FolderLock(const fs::path& chosen, IsOwnFile isOwn) : folder(chosen), isOwnFile(std::move(isOwn)) {
    take();
    heldLocks.push_back(this);
}

FolderLock::~FolderLock() {
    std::erase(heldLocks, this);
    release();
}

void FolderLock::keepHeld(const fs::path& folder) {
    for (FolderLock* lock : heldLocks)
        if (lock->folder == folder && identityOf(folder) != lock->identity) {
            lock->release();
            lock->take();
        }
}

// The descriptors are closed on exec, so that a program that this one starts, such as a browser, does not keep the
// lock. Where the folder cannot be locked, as on some network file systems, the lock file stands for it.
void FolderLock::take() {
    // An empty path would quietly be the working folder.
    if (folder.empty())
        throw fs::filesystem_error("no folder named", folder, std::make_error_code(std::errc::invalid_argument));
    // Making it would say only that the name exists.
    std::error_code failure;
    const fs::file_status status = fs::status(folder, failure);
    if ((fs::exists(status) && !fs::is_directory(status)) || failure == std::errc::not_a_directory)
        throw fs::filesystem_error("cannot make the folder", folder, std::make_error_code(std::errc::not_a_directory));
    fs::create_directories(folder);
    folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int folderCause = lockOrClose(folderDescriptor);
    fileDescriptor = openLockFile(folderDescriptor, folder);
    const int fileCause = lockOrClose(fileDescriptor);
    const std::string inUse = fmt::format("another copy of the game is using the folder {}", folder.string());
    if (folderCause == EWOULDBLOCK || fileCause == EWOULDBLOCK) {
        release();
        throw FolderInUse(inUse);
    }
    if (folderDescriptor >= 0 || fileDescriptor >= 0) {
        identity = identityOf(folder);
        removeTemporariesIn(folder, isOwnFile);
        return;
    }
    if (isReadOnly(folder)) {
        identity = identityOf(folder);
        Log::warning("{} is used without a lock: {}", folder.string(), std::strerror(folderCause));
        return;
    }
    // Another copy may well be writing there, so the folder is not used.
    Log::warning("{} cannot be locked: {}", folder.string(), std::strerror(folderCause));
    throw FolderInUse(inUse);
}

void FolderLock::release() {
    for (int* descriptor : {&fileDescriptor, &folderDescriptor})
        if (*descriptor >= 0)
            close(std::exchange(*descriptor, -1));
    identity = {};
}

} // namespace lw
