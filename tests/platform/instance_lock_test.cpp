/*
 * Checks a lock on a file that admits one holder at a time and tells a held file from one that
 * cannot be opened or is not a regular file. Each test works in a temporary folder, calls Take,
 * and then asks Held and, after some failures, Problem for the reason. Two lock objects in one
 * process must exclude each other. A hold ends through Release, the destructor or another Take on
 * the same object.
 */
#include "platform/instance_lock.hpp"

#include "support/as_another_user.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using platform::FileSharing;
using platform::InstanceLock;
using Result = InstanceLock::Result;

TEST(InstanceLock, OneHolderAtATimeAndTheFileIsFreeAgainOnceItGoes) {
    const TempFolder folder;
    const std::string path = folder.Path("Glassfall.lock");
    InstanceLock first;
    EXPECT_EQ(first.Take(path), Result::Taken);
    EXPECT_TRUE(first.Held());
    {
        // The inner scope makes this lock's destructor, with no Release call, free the file for
        // the takes that follow.
        InstanceLock second;
        EXPECT_EQ(second.Take(path), Result::HeldElsewhere);
        EXPECT_FALSE(second.Held());
        first.Release();
        // A refused lock stays usable: the same object succeeds once the holder lets go.
        EXPECT_EQ(second.Take(path), Result::Taken);
        EXPECT_EQ(first.Take(path), Result::HeldElsewhere);
    }
    EXPECT_EQ(first.Take(path), Result::Taken) << "a lock that goes lets the file go";
    // Without letting go first, the object would run into its own hold and report HeldElsewhere.
    EXPECT_EQ(first.Take(path), Result::Taken) << "taking it again lets go first";
}

TEST(InstanceLock, AFileThatCannotBeMadeIsNoLockAndSaysWhy) {
    const TempFolder folder;
    // Used as if it were a folder in the second case, so that opening fails for another reason
    // than a missing folder.
    folder.Write("a-file", "");
    const struct {
        const char* path;
        const char* problem;
    } cases[] = {
        {"no-such-folder/Glassfall.lock", "cannot be opened: no such file or directory"},
        {"a-file/Glassfall.lock", "cannot be opened: not a directory"},
    };
    for (const auto& c : cases) {
        InstanceLock lock;
        EXPECT_EQ(lock.Take(folder.Path(c.path)), Result::Unavailable) << c.path;
        EXPECT_EQ(lock.Problem(), c.problem) << c.path;
        EXPECT_FALSE(lock.Held()) << c.path;
    }
}

// Anything but a regular file at the lock's path would let two copies run on one folder; a pipe would even
// hold the start in open() until a writer came.
TEST(InstanceLock, RefusesWhatIsNotARegularFileWithoutFollowingOrWaiting) {
    const TempFolder folder;
    folder.Write("elsewhere", "");
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* problem;
    } cases[] = {
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         "is a folder, not a file"},
        {"a link to a file",
         [&](const std::string& p) { std::filesystem::create_symlink(folder.Path("elsewhere"), p); },
         "is a symbolic link, not a file"},
        {"a dangling link",
         [&](const std::string& p) { std::filesystem::create_symlink(folder.Path("nowhere"), p); },
         "is a symbolic link, not a file"},
        {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
         "is a pipe, not a file"},
    };
    for (const FileSharing sharing : {FileSharing::PerUser, FileSharing::Shared}) {
        for (const auto& c : cases) {
            const std::string path = folder.Path("Glassfall.lock");
            // All cases share one path, so the previous one's leftover goes first. The call
            // removes a link itself and not its target, which keeps "elsewhere" in place for the
            // later cases.
            std::filesystem::remove(path);
            c.make(path);
            InstanceLock lock;
            EXPECT_EQ(lock.Take(path, sharing), Result::NotAFile) << c.name;
            EXPECT_EQ(lock.Problem(), c.problem) << c.name;
            EXPECT_FALSE(lock.Held()) << c.name;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path("nowhere"))) << "a link's target is never made";
    // The linked file started empty, so size 0 shows that nothing was written through the link.
    EXPECT_EQ(std::filesystem::file_size(folder.Path("elsewhere")), 0u);
}

// Another user's lock file of mode 000 must not pass for a lock that no one holds.
TEST(InstanceLock, ALockFileThisUserMayNotOpenIsRefusedWithTheSystemsReason) {
    const TempFolder folder;
    // The other user must be able to reach into the folder, so that the refusal comes from the
    // file's own mode.
    std::filesystem::permissions(folder.Root(), std::filesystem::perms::all);
    const std::string path = folder.Path("Glassfall.lock");
    folder.Write("Glassfall.lock", "");
    std::filesystem::permissions(path, std::filesystem::perms::none);

    // Mode 000 does not stop root, so the take runs as a different user. The three conditions are
    // folded into one number, 0 when all hold, and checked outside.
    const int outcome = AsAnotherUser([&] {
        InstanceLock lock;
        const bool refused = lock.Take(path, FileSharing::Shared) == Result::Unavailable &&
                             lock.Problem() == "cannot be opened: permission denied" && !lock.Held();
        return refused ? 0 : 1;
    });
    EXPECT_EQ(outcome, 0);
}

} // namespace
