/*
 * Tests replaceFile(), readFile(), FolderLock and Store against other processes, failed writes and
 * sudden death. The other processes are forked by inAChild() and reaped by exitStatusOf(), or by
 * the reading loop of the first test. holdInAChild() returns once its child has the lock, and
 * end() kills that child, so a test can tell exactly when a folder is held. Most tests finish by
 * listing the folder, since a leftover temporary file is as much a failure as wrong bytes.
 */
#include "engine/core/files.h"
#include "engine/store/store.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <functional>
#include <thread>

namespace lw {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Each writer's own bytes, of a length of their own, so that a file cut short or mixed from two is seen.
Bytes contentOf(int writer) {
    // Writer 0 gives 100,000 bytes of 'a', writer 3 gives 211,000 of 'd'.
    return Bytes(std::size_t(100'000 + 37'000 * writer), std::uint8_t('a' + writer));
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, and the tests compare whole lists.
    std::ranges::sort(names);
    return names;
}

// The child ends with the work's status and unwinds nothing of the test's.
pid_t inAChild(const std::function<int()>& work) {
    // Text still buffered at the fork would be copied into the child and could come out twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        // What an exception leaves behind, kept apart from the statuses that the work itself
        // returns.
        int status = 99;
        try {
            status = work();
        } catch (...) {
        }
        // Not exit() or a return: the child has copies of the test's objects, and a
        // TemporaryFolder destroyed in it could take the parent's files away.
        _exit(status);
    }
    return child;
}

int exitStatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    // -1 stands for a child that a signal ended, which has no exit status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FilesTest, WritersInSeveralProcessesAtOnceEachLandWholeAndReadersSeeOnlyWholeFiles) {
    constexpr int WRITERS = 3;
    constexpr int WRITES = 150;
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "slot.txt";
    // The file exists before any writer starts, so a reader that finds none has caught a gap in a
    // replacement.
    replaceFile(file, contentOf(0));

    std::vector<pid_t> writers;
    for (int writer = 1; writer <= WRITERS; ++writer)
        writers.push_back(inAChild([&, writer] {
            int failures = 0;
            for (int write = 0; write < WRITES; ++write)
                try {
                    replaceFile(file, contentOf(writer));
                } catch (const std::system_error&) {
                    ++failures;
                }
            // Capped below the 99 that inAChild() gives for an exception: 150 failed writes are
            // reported as 98.
            return std::min(failures, 98);
        }));

    int reads = 0, partReads = 0;
    std::vector<int> failures;
    // Reads for as long as a writer is left. Each round reaps at most one child, and WNOHANG keeps
    // waitpid() from holding up the reading.
    while (failures.size() < writers.size()) {
        const std::optional<Bytes> bytes = readFile(file);
        ++reads;
        bool whole = false;
        // A missing file skips the comparisons and counts as a part read, as does one that matches
        // no writer's content.
        for (int writer = 0; writer <= WRITERS && bytes && !whole; ++writer)
            whole = *bytes == contentOf(writer);
        partReads += whole ? 0 : 1;
        int status = 0;
        if (const pid_t ended = waitpid(-1, &status, WNOHANG); ended > 0)
            failures.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }

    EXPECT_EQ(failures, std::vector<int>(WRITERS, 0)) << "failed writes of each writer, in the order they ended";
    EXPECT_EQ(partReads, 0) << "of " << reads << " reads";
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"slot.txt"});
}

TEST(FilesTest, AWriteThatFailsNamesTheFileKeepsItsOldSelfAndLeavesNothingBehind) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "slot.txt";
    const fs::path photo = folder.path() / "photo.png";
    replaceFile(file, contentOf(1));
    // Nothing can be renamed over a folder.
    fs::create_directory(photo);

    const auto failureOf = [](const fs::path& path, bool fullDisk,
                              const std::function<void()>& beforeCommit = nullptr) -> std::string {
        // Lives until the lambda returns, so it covers the write and nothing after it.
        const std::optional<FullDisk> full = fullDisk ? std::optional<FullDisk>(std::in_place) : std::nullopt;
        try {
            replaceFile(path, contentOf(2), beforeCommit);
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return "no failure";
    };
    // What beforeCommit throws comes through in its own words, without the "cannot write" that
    // failures of the disk get.
    EXPECT_EQ(failureOf(file, false, [] { throw std::runtime_error("refused before the rename"); }),
              "refused before the rename");
    EXPECT_TRUE(failureOf(file, true).starts_with("cannot write " + file.string() + ": ")) << failureOf(file, true);
    EXPECT_TRUE(failureOf(photo, false).starts_with("cannot write " + photo.string() + ": "))
        << failureOf(photo, false);

    // Checked after all the failures, so none of them may have touched the old content or left a
    // temporary file.
    EXPECT_EQ(readFile(file), contentOf(1));
    EXPECT_TRUE(fs::is_directory(photo));
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"photo.png", "slot.txt"}));
}

// A child that holds the folder's lock until it is killed.
pid_t holdInAChild(const fs::path& folder) {
    // The child sends one byte through this pipe once it has the lock, so the parent neither
    // guesses nor sleeps.
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t holder = inAChild([&] {
        const FolderLock lock(folder);
        if (write(ready[1], "!", 1) != 1)
            return 1;
        pause();
        return 0;
    });
    // With the parent's own writing end open, read() would wait forever on a child that died
    // without the lock; closed, it returns 0.
    close(ready[1]);
    char byte = 0;
    const bool locked = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    // A child that failed to lock is reaped here, as the caller gets -1 and has no process to end.
    if (!locked)
        exitStatusOf(holder);
    return locked ? holder : -1;
}

void end(pid_t child) {
    // SIGKILL gives the child no chance to run FolderLock's destructor, so the lock has to go with
    // the process. The wait makes sure that it is gone when this returns.
    kill(child, SIGKILL);
    exitStatusOf(child);
}

// What a second lock on the folder gives: the refusal's words, or "locked".
std::string secondLockOn(const fs::path& folder) {
    // A lock that succeeds is given up again on return, so asking does not change who holds the
    // folder.
    try {
        const FolderLock second(folder);
        return "locked";
    } catch (const FolderInUse& refusal) {
        return refusal.what();
    }
}

TEST(FilesTest, AFolderThatAnotherProcessHoldsIsRefusedUntilThatProcessDies) {
    const TemporaryFolder folder;
    const fs::path data = folder.path() / "data";
    const pid_t holder = holdInAChild(data);
    // The test never makes the data folder itself, so this also needs FolderLock to make it.
    ASSERT_GT(holder, 0) << "the other process could not lock the folder";

    EXPECT_EQ(secondLockOn(data), "another copy of the game is using the folder " + data.string());

    end(holder);
    EXPECT_EQ(secondLockOn(data), "locked");
}

// Earlier builds lock only the lock file, and could be slipped by whatever stood in its place.
TEST(FilesTest, WhateverStandsAtTheLockFileTheFolderStaysHeld) {
    using Change = std::function<void(const fs::path& lockFile)>;
    const Change nothing = [](const fs::path&) {};
    const Change deleted = [](const fs::path& lockFile) { fs::remove(lockFile); };
    const Change aFolder = [](const fs::path& lockFile) { fs::create_directory(lockFile); };
    // A plain open of a named pipe can wait for its other end, so a lock that opened it that way
    // would hang here.
    const Change aPipe = [](const fs::path& lockFile) { ASSERT_EQ(mkfifo(lockFile.c_str(), 0666), 0); };
    const Change aLink = [](const fs::path& lockFile) {
        // Points out of the data folder at a name that does not exist, so that a lock which
        // followed the link would create it.
        fs::create_symlink(lockFile.parent_path().parent_path() / "elsewhere", lockFile);
    };
    const struct {
        const char* what;
        // before runs ahead of the first lock, during while the other process holds it.
        Change before, during;
    } cases[] = {
        {"deleted while held", nothing, deleted},
        {"a folder", aFolder, nothing},
        {"a named pipe", aPipe, nothing},
        {"a link", aLink, nothing},
        {"deleted, then a folder, while held", nothing,
         [&](const fs::path& lockFile) {
             deleted(lockFile);
             aFolder(lockFile);
         }},
    };
    for (const auto& [what, before, during] : cases) {
        SCOPED_TRACE(what);
        const TemporaryFolder top;
        const fs::path data = top.path() / "data";
        fs::create_directory(data);
        before(data / ".lock");
        const pid_t holder = holdInAChild(data);
        ASSERT_GT(holder, 0) << "the first process could not lock the folder";
        during(data / ".lock");

        EXPECT_EQ(secondLockOn(data), "another copy of the game is using the folder " + data.string());
        end(holder);
        // Neither lock may have created a file through the link.
        EXPECT_FALSE(fs::exists(top.path() / "elsewhere"));
    }
}

// A link at the lock file's name could lead the game to create a file anywhere, or open one that is not its own for
// writing.
TEST(FilesTest, ALinkAtTheLockFileLeadsNowhere) {
    const TemporaryFolder folder;
    const fs::path data = folder.path() / "data", target = folder.path() / "target", absent = folder.path() / "absent";
    fs::create_directory(data);
    replaceFile(target, contentOf(1));
    // The watch follows the file itself and not its name, so it is set after replaceFile() has put
    // the final target in place. IN_NONBLOCK lets the read below return at once when nothing was
    // reported.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(watch, target.c_str(), IN_CLOSE_WRITE), 0);

    // One link leads to a file that exists and could be opened, the other to a name where a file
    // could be created.
    for (const fs::path& linked : {target, absent}) {
        fs::create_symlink(linked, data / ".lock");
        EXPECT_NO_THROW(const FolderLock lock(data));
        fs::remove(data / ".lock");
    }

    EXPECT_FALSE(fs::exists(absent));
    EXPECT_EQ(readFile(target), contentOf(1));
    char events[sizeof(inotify_event) + NAME_MAX + 1];
    // A negative result means that no event was waiting: nobody closed the target after opening it
    // for writing.
    EXPECT_LT(read(watch, events, sizeof events), 0) << "the target was opened for writing";
    close(watch);
}

// A folder deleted and made again is another folder: whichever program locks it first has it to itself.
TEST(FilesTest, AFolderMadeAgainIsWrittenOnlyByTheProgramThatLocksItFirst) {
    const TemporaryFolder folder;
    const fs::path data = folder.path() / "data";
    const std::string value = "slot.txt?tag=credits";
    const FolderLock lock(data);
    Store::setDataFolder(data);
    // The new folder has the old path, but the lock taken above belongs to the one that was
    // removed.
    const auto makeAgain = [&] {
        fs::remove_all(data);
        fs::create_directory(data);
    };

    makeAgain();
    // This save reaches the new folder first and has to lock it too, as the refusal that follows
    // shows.
    Store::save(value, 1);
    EXPECT_EQ(secondLockOn(data), "another copy of the game is using the folder " + data.string());

    makeAgain();
    const pid_t other = holdInAChild(data);
    ASSERT_GT(other, 0) << "the other process could not lock the folder made again";
    // Now the other process was first. Both calls have to be refused before they write: only its
    // .lock may be in the folder.
    EXPECT_THROW(Store::save(value, 2), Store::Error);
    EXPECT_THROW(Store::remove("slot.txt"), Store::Error);
    EXPECT_EQ(namesIn(data), std::vector<std::string>{".lock"});

    end(other);
    // With the other process gone, the next save takes the folder back without a new FolderLock
    // from the test.
    Store::save(value, 3);
    EXPECT_EQ(Store::load<int>(value), 3);
    EXPECT_EQ(secondLockOn(data), "another copy of the game is using the folder " + data.string());
}

// The child writes without pause, so that the kill comes during a write, which leaves its temporary file. Files of
// the player's that look like temporary files, but of no file of the program's, stay.
TEST(FilesTest, AWriterKilledHalfWayLeavesTheFileWholeAndTheNextLockClearsWhatItLeft) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "slot.txt";
    const Bytes old = contentOf(0);
    // 16 MiB, so that writing takes up most of the child's time and a kill is likely to fall
    // within it.
    const Bytes large(std::size_t(16) << 20, 'z');
    replaceFile(file, old);
    // Each name misses on one point: a file that the program does not own, no eight digits, a 'g'
    // that is no hexadecimal digit, or a further ending after .tmp.
    const std::vector<std::string> theirs{"holiday.20240101.tmp",  "notes.tmp",
                                          "report.deadbeef.tmp",   "slot.deadbeef.tmp",
                                          "slot.txt.0000000g.tmp", "slot.txt.deadbeef.tmp.bak"};
    for (const std::string& name : theirs)
        replaceFile(folder.path() / name, old);

    bool leftSome = false;
    for (int attempt = 0; attempt < 20 && !leftSome; ++attempt) {
        const pid_t writer = inAChild([&]() -> int {
            for (;;)
                replaceFile(file, large);
        });
        // The wait grows from 20 to 39 ms over the attempts, so that the kills do not all fall at
        // the same point.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + attempt));
        kill(writer, SIGKILL);
        exitStatusOf(writer);
        const std::optional<Bytes> bytes = readFile(file);
        ASSERT_TRUE(bytes == old || bytes == large);
        // The six files of the player's and slot.txt make seven, so an eighth is a temporary file
        // that the kill left.
        leftSome = namesIn(folder.path()).size() > theirs.size() + 1;
    }
    // Without a leftover the rest would pass with nothing to clear.
    ASSERT_TRUE(leftSome) << "no kill came during a write";

    // The function tells which files are the program's, and only their temporary files may go.
    const FolderLock lock(folder.path(), [](std::string_view name) { return name == "slot.txt"; });
    std::vector<std::string> left = theirs;
    left.insert(left.begin(), ".lock");
    left.push_back("slot.txt");
    std::ranges::sort(left);
    EXPECT_EQ(namesIn(folder.path()), left);
}

} // namespace
} // namespace lw
