/*
 * Checks the file functions against real files, links, pipes and permission bits in a temporary
 * folder that each test makes for itself. One group covers looking things up, listing, making
 * folders, cleaning up and reading; the SafeWrite group checks that a file is replaced whole or
 * not at all, with no temporary left beside it. Modes are compared under a umask set for the test,
 * so that the expected bits do not depend on the user's own settings.
 */
#include "platform/files.hpp"

#include "platform/error_text.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::string_literals;
using platform::FileSharing;
using platform::FileType;

namespace {

// Takes the mode of the path itself without following a link. The mask 07777 keeps the set-ID and
// sticky bits along with the nine permission bits.
unsigned ModeOf(const std::string& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Uses lstat because stat would follow the link and describe its target instead.
bool IsSymlink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Sets the process umask for one test and puts the old one back.
class ScopedUmask {
public:
    // umask sets the new mask and returns the old one in a single call. The mask belongs to the
    // whole process, so the destructor restores it even when an assertion leaves the test early.
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(Files, TellsFileFolderAndNothingAndListsSorted) {
    TempFolder folder;
    folder.Write("b.ini", "");
    folder.Write("A.ini", "");
    ASSERT_TRUE(platform::CreateFolders(folder.Path("c")));
    EXPECT_EQ(platform::GetFileType(folder.Path("b.ini")), FileType::File);
    EXPECT_EQ(platform::GetFileType(folder.Path("c")), FileType::Folder);
    EXPECT_EQ(platform::GetFileType(folder.Path("missing")), FileType::None);
    EXPECT_TRUE(platform::FileExists(folder.Path("c")));
    EXPECT_FALSE(platform::FileExists(folder.Path("missing")));
    EXPECT_EQ(platform::ListFolder(folder.Root()), (std::vector<std::string>{"A.ini", "b.ini", "c"}));
    // A folder that cannot be listed gives no list at all, which differs from the empty list of an
    // empty folder.
    EXPECT_FALSE(platform::ListFolder(folder.Path("missing")));
    EXPECT_FALSE(platform::ListFolder(folder.Path("b.ini")));
}

TEST(Files, CreatesEveryMissingFolderLevel) {
    TempFolder folder;
    EXPECT_TRUE(platform::CreateFolders(folder.Path("Vantorel Games/Glassfall/profiles/")));
    EXPECT_EQ(platform::GetFileType(folder.Path("Vantorel Games/Glassfall/profiles")), FileType::Folder);
    // Levels that already exist count as success, and a doubled slash adds no level.
    EXPECT_TRUE(platform::CreateFolders(folder.Path("Vantorel Games//Glassfall")));
    folder.Write("file", "");
    // A regular file in the middle of the path cannot hold a folder, so the call fails.
    EXPECT_FALSE(platform::CreateFolders(folder.Path("file/sub")));
    EXPECT_FALSE(platform::CreateFolders(""));
}

TEST(Files, SharedFoldersMadeAreOpenToAllButNotTheOnesAbove) {
    TempFolder folder;
    // This umask alone would turn 0777 into 0755, so finding 0777 below shows that sharing
    // overrides it.
    const ScopedUmask mask(022);
    ASSERT_EQ(::chmod(folder.Root().c_str(), 0700), 0);
    ASSERT_TRUE(platform::CreateFolders(folder.Path("maker/game"), FileSharing::Shared));
    EXPECT_EQ(ModeOf(folder.Path("maker")), 0777u);
    EXPECT_EQ(ModeOf(folder.Path("maker/game")), 0777u);
    // The root was there before the call, so its 0700 must stay; only newly made levels are
    // opened.
    EXPECT_EQ(ModeOf(folder.Root()), 0700u);
    ASSERT_TRUE(platform::CreateFolders(folder.Path("own/game")));
    // Without sharing the umask applies: 0777 less 022 is 0755.
    EXPECT_EQ(ModeOf(folder.Path("own/game")), 0755u);
}

// An administrator's folder for the group of players hands its group down through the set-group-ID bit;
// a folder the game makes there keeps handing it down.
TEST(Files, ASharedFolderMadeInASetGroupIdFolderKeepsTheBit) {
    TempFolder folder;
    // The leading 2 is the set-group-ID bit. The new folder should show 02777: the inherited bit
    // plus 0777 for sharing.
    ASSERT_EQ(::chmod(folder.Root().c_str(), 02775), 0);
    ASSERT_TRUE(platform::CreateFolders(folder.Path("profiles"), FileSharing::Shared));
    struct stat info {};
    ASSERT_EQ(::stat(folder.Path("profiles").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 02777u);
}

TEST(Files, RemovesStaleTemporariesOfSavesAndNothingElse) {
    TempFolder folder;
    // A temporary is a dot, a name, ".tmp", digits, a dash and digits up to the end. In the third
    // name the last ".tmp" decides, so ".a.tmp1-2.dat" is simply the name of the file being saved.
    const char* const removed[] = {".Glassfall.ini.tmp4242-0", ".Anna.dat.tmp7-12", ".a.tmp1-2.dat.tmp3-4"};
    // After the plain file, each name misses the pattern in one way: no leading dot, no numbers,
    // no second number, no first number, a letter for a digit, no name before ".tmp", and a letter
    // after the last digit.
    const char* const kept[] = {"Glassfall.ini",
                                "Anna.dat.tmp7-12",
                                ".Glassfall.ini.tmp",
                                ".Glassfall.ini.tmp12-",
                                ".Glassfall.ini.tmp-3",
                                ".Glassfall.ini.tmpx-3",
                                ".tmp1-2",
                                ".notes.tmp1-2x"};
    for (const char* name : removed) {
        folder.Write(name, "x");
    }
    for (const char* name : kept) {
        folder.Write(name, "x");
    }
    // The names of this folder and this link fit the pattern, so only their type can keep them
    // from being removed.
    std::filesystem::create_directory(folder.Path(".folder.tmp1-2"));
    std::filesystem::create_symlink(folder.Path("Glassfall.ini"), folder.Path(".link.tmp1-2"));

    platform::RemoveStaleTemporaries(folder.Root());

    for (const char* name : removed) {
        EXPECT_FALSE(std::filesystem::exists(folder.Path(name))) << name;
    }
    for (const char* name : kept) {
        EXPECT_TRUE(std::filesystem::exists(folder.Path(name))) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path(".folder.tmp1-2")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path(".link.tmp1-2")));
}

TEST(Files, LoadTextHonoursByteOrderMarks) {
    TempFolder folder;
    folder.Write("utf8.txt", "\xEF\xBB\xBF\xC3\xA9\r\n");
    // The s suffix keeps the zero bytes; passed as a plain C string, this text would end after
    // three bytes.
    folder.Write("le.txt", "\xFF\xFE\xE9\0\r\0\n\0"s);
    folder.Write("be.txt", "\xFE\xFF\0\xE9\0\r\0\n"s);
    folder.Write("plain.txt", "\xC3\xA9\r\n");
    // All four files hold "é" and a line end, so they must load as the same UTF-8 text with the
    // mark gone and the carriage return kept.
    for (const char* name : {"utf8.txt", "le.txt", "be.txt", "plain.txt"})
        EXPECT_EQ(platform::LoadText(folder.Path(name)), "\xC3\xA9\r\n") << name;
    EXPECT_FALSE(platform::LoadText(folder.Path("missing.txt")));
    EXPECT_FALSE(platform::ReadFileBytes(folder.Root()));
}

TEST(Files, ReadsOnlyRegularFilesAfterFollowingLinks) {
    TempFolder folder;
    folder.Write("plain.txt", "plain");
    // Opening a pipe for reading normally waits for a writer, so a reader that did not check the
    // type first could hang here. Likewise /dev/zero never comes to an end.
    ASSERT_EQ(::mkfifo(folder.Path("pipe.pak").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(folder.Path("plain.txt").c_str(), folder.Path("to-plain.txt").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/zero", folder.Path("to-zero.txt").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/null", folder.Path("to-null.txt").c_str()), 0);
    const struct {
        const char* name;
        FileType type;
        // No value means the read was refused. That matters for /dev/null, which would otherwise
        // pass for an empty file.
        std::optional<std::string> bytes;
    } cases[] = {
        {"plain.txt", FileType::File, "plain"}, {"to-plain.txt", FileType::File, "plain"},
        {"pipe.pak", FileType::Other, {}},      {"to-zero.txt", FileType::Other, {}},
        {"to-null.txt", FileType::Other, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::GetFileType(folder.Path(c.name)), c.type) << c.name;
        // Existing is wider than being readable: pipes and devices exist too, though their bytes
        // are refused.
        EXPECT_TRUE(platform::FileExists(folder.Path(c.name))) << c.name;
        const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadFileBytes(folder.Path(c.name));
        EXPECT_EQ(bytes ? std::optional<std::string>(std::string(bytes->begin(), bytes->end()))
                        : std::nullopt,
                  c.bytes)
            << c.name;
    }
}

TEST(SafeWrite, ReplacesTheFileAndLeavesNoTemporary) {
    TempFolder folder;
    folder.Write("Glassfall.ini", "old content");
    ASSERT_TRUE(platform::WriteFileSafely(folder.Path("Glassfall.ini"), "SOUND=1\r\n"));
    EXPECT_EQ(folder.Read("Glassfall.ini"), "SOUND=1\r\n");
    ASSERT_TRUE(platform::WriteFileSafely(folder.Path("new.ini"), ""));
    // The exact listing is what proves that no temporary stayed behind.
    EXPECT_EQ(platform::ListFolder(folder.Root()), (std::vector<std::string>{"Glassfall.ini", "new.ini"}));
}

TEST(SafeWrite, FailsWithoutTouchingAnythingWhenTheFolderIsMissingOrTheTargetAFolder) {
    TempFolder folder;
    EXPECT_FALSE(platform::WriteFileSafely(folder.Path("missing/config.ini"), "x"));
    EXPECT_EQ(platform::LastErrorText(), "no such file or directory");
    EXPECT_FALSE(platform::FileExists(folder.Path("missing")));
    ASSERT_TRUE(platform::CreateFolders(folder.Path("profiles")));
    // An existing folder is refused with or without a trailing slash, and the listings below show
    // that nothing was left beside it or inside it.
    EXPECT_FALSE(platform::WriteFileSafely(folder.Path("profiles"), "x"));
    EXPECT_EQ(platform::LastErrorText(), "is a directory");
    EXPECT_FALSE(platform::WriteFileSafely(folder.Path("profiles/"), "x"));
    EXPECT_EQ(platform::ListFolder(folder.Root()), (std::vector<std::string>{"profiles"}));
    EXPECT_EQ(platform::ListFolder(folder.Path("profiles")), (std::vector<std::string>{}));
}

TEST(SafeWrite, AWriteThatCannotCompleteLeavesTheOldFileWhole) {
    TempFolder folder;
    folder.Write("Bob.dat", "the old profile");
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error that can be checked.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit drops, since a process without privileges could not raise a lowered hard
    // limit again.
    rlimit small = old;
    small.rlim_cur = 64; // as good as a full disk
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 4096 bytes against a limit of 64, so the write must fail after the save has begun.
    const bool written = platform::WriteFileSafely(folder.Path("Bob.dat"), std::string(4096, 'x'));
    // Kept at once, because the setrlimit call and the checks below may change errno. The limit is
    // lifted before any check, so that a failure report written to a file is not cut short.
    const int reason = errno;
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_EQ(platform::ErrorText(reason), "file too large") << "the write's own reason, not the clean-up's";
    EXPECT_EQ(folder.Read("Bob.dat"), "the old profile");
    EXPECT_EQ(platform::ListFolder(folder.Root()), (std::vector<std::string>{"Bob.dat"}));
}

TEST(SafeWrite, SharedWriteReplacesASymbolicLinkAndOpensTheFileToAll) {
    TempFolder folder;
    // Under this umask a new file would get at most 0600, so 0666 at the end must come from the
    // sharing.
    const ScopedUmask mask(077);
    folder.Write("victim", "keep");
    // A write that followed the link would change "victim". The link itself has to give way to a
    // regular file.
    ASSERT_EQ(::symlink(folder.Path("victim").c_str(), folder.Path("goodexit.dat").c_str()), 0);
    ASSERT_TRUE(platform::WriteFileSafely(folder.Path("goodexit.dat"), "new", FileSharing::Shared));
    EXPECT_EQ(folder.Read("victim"), "keep");
    EXPECT_FALSE(IsSymlink(folder.Path("goodexit.dat")));
    EXPECT_EQ(folder.Read("goodexit.dat"), "new");
    EXPECT_EQ(ModeOf(folder.Path("goodexit.dat")), 0666u);
}

TEST(SafeWrite, PerUserFileKeepsTheUmask) {
    TempFolder folder;
    const ScopedUmask mask(027);
    ASSERT_TRUE(platform::CreateEmptyFile(folder.Path("inichanged.dat")));
    // 0666 less the umask 027 is 0640.
    EXPECT_EQ(ModeOf(folder.Path("inichanged.dat")), 0640u);
}

TEST(Files, CopyRenameRemoveAndModes) {
    TempFolder folder;
    folder.Write("default.ini", "FADE=1\r\n");
    folder.Write("Glassfall.ini", "stale");
    ASSERT_TRUE(platform::CopyFile(folder.Path("default.ini"), folder.Path("Glassfall.ini")));
    EXPECT_EQ(folder.Read("Glassfall.ini"), "FADE=1\r\n");
    EXPECT_FALSE(platform::CopyFile(folder.Path("missing.ini"), folder.Path("Glassfall.ini")));
    // The failed copy must leave the earlier content of its target in place.
    EXPECT_EQ(folder.Read("Glassfall.ini"), "FADE=1\r\n");

    ASSERT_TRUE(platform::RenameFile(folder.Path("Glassfall.ini"), folder.Path("moved.ini")));
    EXPECT_TRUE(platform::SetFileMode(folder.Path("moved.ini"), 0604));
    EXPECT_EQ(ModeOf(folder.Path("moved.ini")), 0604u);
    ASSERT_EQ(::symlink(folder.Path("default.ini").c_str(), folder.Path("link").c_str()), 0);
    // A link is refused rather than followed, so the file behind it keeps its mode.
    EXPECT_FALSE(platform::SetFileMode(folder.Path("link"), 0777));
    EXPECT_NE(ModeOf(folder.Path("default.ini")), 0777u);

    EXPECT_TRUE(platform::RemoveFile(folder.Path("moved.ini")));
    EXPECT_FALSE(platform::RemoveFile(folder.Path("moved.ini")));
    EXPECT_EQ(platform::CanonicalPath(folder.Path("link")),
              platform::CanonicalPath(folder.Path("default.ini")));
    // "x" does not exist yet, so the path has no canonical form. Its ".." is not simply struck out
    // as text, and the same path resolves once the folder is made.
    EXPECT_EQ(platform::CanonicalPath(folder.Path("x/../default.ini")), std::nullopt);
    ASSERT_TRUE(platform::CreateFolders(folder.Path("x")));
    EXPECT_EQ(platform::CanonicalPath(folder.Path("x/../default.ini")),
              platform::CanonicalPath(folder.Path("default.ini")));
}

} // namespace
