#include "platform/instance_lock.hpp"

#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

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
        InstanceLock second;
        EXPECT_EQ(second.Take(path), Result::HeldElsewhere);
        EXPECT_FALSE(second.Held());
        first.Release();
        EXPECT_EQ(second.Take(path), Result::Taken);
        EXPECT_EQ(first.Take(path), Result::HeldElsewhere);
    }
    EXPECT_EQ(first.Take(path), Result::Taken) << "a lock that goes lets the file go";
    EXPECT_EQ(first.Take(path), Result::Taken) << "taking it again lets go first";
}

TEST(InstanceLock, AFileThatCannotBeMadeIsNoLockAtAll) {
    const TempFolder folder;
    InstanceLock lock;
    EXPECT_EQ(lock.Take(folder.Path("no-such-folder/Glassfall.lock")), Result::Unavailable);
    EXPECT_FALSE(lock.Held());
}

TEST(InstanceLock, ASharedLockFileIsOpenToAllAndNeverReachedThroughALink) {
    const TempFolder folder;
    const std::string path = folder.Path("Glassfall.lock");
    InstanceLock lock;
    ASSERT_EQ(lock.Take(path, FileSharing::Shared), Result::Taken);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666u);
    lock.Release();

    folder.Write("elsewhere", "");
    std::filesystem::create_symlink(folder.Path("elsewhere"), folder.Path("linked.lock"));
    EXPECT_EQ(lock.Take(folder.Path("linked.lock"), FileSharing::Shared), Result::Unavailable);
}

} // namespace
