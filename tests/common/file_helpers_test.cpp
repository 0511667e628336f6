/*
 * Checks the path and file helpers: slashes, bundle names, lower-casing of data paths, loading,
 * and the choice between shared and per-user files. The path functions run through tables of input
 * and expected result. The loading tests use a fixture that builds a real folder tree and points
 * the hosted game's DataPrefix at it, because that prefix decides which part of a path is
 * lower-cased.
 */
#include "common/file_helpers.hpp"

#include "common/error_hooks.hpp"
#include "platform/stream.hpp"
#include "support/fake_game_host.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using platform::FileSharing;

TEST(Files, AddSlashEndsThePathWithOneSeparator) {
    const struct {
        const char* path;
        // An empty path becomes "/", and a path already ending in either kind of slash is left
        // alone.
        const char* slashed;
    } cases[] = {{"", "/"}, {"data", "data/"}, {"data/", "data/"}, {"data\\", "data\\"}, {"/", "/"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccAddSlash(c.path), c.slashed) << c.path;
    }
}

TEST(Files, AppFileNonDebugNamesTheBundleWithoutDebugSuffix) {
    const struct {
        const char* executable;
        // The ".debug" part goes whether it stands before ".app" or ends a bare executable name.
        // With nothing left of the name, the result is just ".app".
        const char* bundle;
    } cases[] = {{"/Apps/Glassfall.app/Contents/MacOS/Glassfall", "/Apps/Glassfall.app"},
                 {"/Apps/Glassfall.debug.app/Contents/MacOS/Glassfall", "/Apps/Glassfall.app"},
                 {"/opt/glassfall/glassfall", "/opt/glassfall/glassfall.app"},
                 {"/opt/glassfall/glassfall.debug", "/opt/glassfall/glassfall.app"},
                 {"debug", ".app"},
                 {"", ".app"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccAppFileNonDebug(c.executable), c.bundle) << c.executable;
    }
    // Without an argument the running program's own path is used, so this check depends on the
    // test executable being called glassfall_tests.
    EXPECT_TRUE(ccAppFileNonDebug().ends_with("/glassfall_tests.app")) << ccAppFileNonDebug();
}

TEST(Files, FileExistsForFilesAndFolders) {
    const TempFolder folder;
    folder.Write("a.txt", "x");
    EXPECT_EQ(ccFileExists(folder.Path("a.txt")), 1);
    EXPECT_EQ(ccFileExists(folder.Root()), 1);
    EXPECT_EQ(ccFileExists(folder.Path("b.txt")), 0);
}

TEST(Files, DataPathIsLowerCasedOnlyBelowTheResourceFolder) {
    const struct {
        const char* dataPrefix;
        const char* path;
        // The prefix keeps its capitals and matches only at a folder boundary, with or without its
        // final slash: "/Opt/Glass FallX" is outside. Absolute paths outside stay as given, while
        // relative ones are lower-cased whole.
        const char* dataPath;
    } cases[] = {
        {"/Opt/Glass Fall/", "/Opt/Glass Fall/Data/Sound/Pop.WAV", "/Opt/Glass Fall/data/sound/pop.wav"},
        {"/Opt/Glass Fall", "/Opt/Glass Fall/Data/A.PNG", "/Opt/Glass Fall/data/a.png"},
        {"/Opt/Glass Fall/", "/Opt/Glass FallX/A.PNG", "/Opt/Glass FallX/A.PNG"},
        {"/Opt/Glass Fall/", "/Home/Ann/Profiles/Ann.DAT", "/Home/Ann/Profiles/Ann.DAT"},
        {"/Opt/Glass Fall/", "Data/Text/GameText.TXT", "data/text/gametext.txt"},
        {"", "Data/A.PNG", "data/a.png"},
        {"", "/Tmp/A.PNG", "/Tmp/A.PNG"}};
    for (const auto& c : cases) {
        const HostedFake hosted;
        hosted.host->DataPrefix = c.dataPrefix;
        EXPECT_EQ(vlLowerCaseDataPath(c.path), c.dataPath) << c.path;
    }
    // The last hosted game went with its loop pass, so this covers the helper with no game
    // running.
    EXPECT_EQ(vlLowerCaseDataPath("Data/A.PNG"), "data/a.png");
}

// A resource folder whose own name has capitals, holding lower-case data files.
class LoadFile : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.Path("Glass Fall/data/text"));
        folder.Write("Glass Fall/data/text/intro.txt", "Hello\r\n");
        gameHost->DataPrefix = folder.Path("Glass Fall/");
        errorState().ccErrorPath = folder.Root() + "/";
    }

    TempFolder folder;
    ErrorHooks hooks;
    // Must stay above gameHost, which is initialised from it; members are built in the order they
    // are declared.
    HostedFake hosted;
    FakeGameHost* const gameHost = hosted.host.get();
};

TEST_F(LoadFile, OpensTheLowerCasedPathKeepingStreamPrefixes) {
    // The stream prefix stands before the folder, so the resource folder has to be recognised
    // behind it and the prefix handed on intact.
    for (const std::string prefix : {"", "littleendian::", "utf8::littleendian::"}) {
        const std::unique_ptr<platform::Stream> stream =
            ccLoadFile(prefix + gameHost->DataPrefix + "Data/Text/Intro.TXT");
        ASSERT_TRUE(stream) << prefix;
        EXPECT_EQ(stream->ReadLine(), "Hello");
    }
}

TEST_F(LoadFile, MissingFileIsFatalWithThePathAsGiven) {
    // The message repeats the capitals of this path, not the lower-cased form that is opened.
    const std::string path = gameHost->DataPrefix + "Data/Text/Missing.TXT";
    errorState().ccGraphicalErrors = 0;
    EXPECT_EQ(FatalMessage([&] { ccLoadFile(path); }), "Error loading file " + path);
    errorState().ccGraphicalErrors = 1;
    EXPECT_THROW(ccLoadFile(path), ProgramEnded);
    EXPECT_EQ(hooks.boxes, std::vector<std::string>{"Error loading file " + path});
}

TEST(Files, SharedOnlyStrictlyBelowTheSharedFolder) {
    const struct {
        const char* path;
        // The shared folder itself is per-user, and so is a path that climbs out with "..":
        // "/var/games/Vantorel Games/.." leads back to the folder itself. "/var/gamesX/a" shares
        // only the leading letters.
        FileSharing sharing;
    } cases[] = {{"/var/games/Vantorel Games/Glassfall/ErrorLog.txt", FileSharing::Shared},
                 {"/var/games/Vantorel Games/Glassfall/profiles", FileSharing::Shared},
                 {"/var/games", FileSharing::PerUser},
                 {"/var/games/", FileSharing::PerUser},
                 {"/var/gamesX/a", FileSharing::PerUser},
                 {"/var/games/../../etc/passwd", FileSharing::PerUser},
                 {"/var/games/Vantorel Games/..", FileSharing::PerUser},
                 {"/home/ann/.local/share/Vantorel Games/Glassfall/x.ini", FileSharing::PerUser},
                 {"ErrorLog.txt", FileSharing::PerUser}};
    for (const auto& c : cases) {
        EXPECT_EQ(vlFileSharingFor(c.path, "/var/games"), c.sharing) << c.path;
        EXPECT_EQ(vlFileSharingFor(c.path, "/var/games/"), c.sharing) << c.path;
    }
    // An empty shared folder shares nothing; treated as a plain text prefix it would match every
    // path.
    EXPECT_EQ(vlFileSharingFor("/anything", ""), FileSharing::PerUser);
}

TEST(Files, ShareFileLeavesAPerUserFileAsTheUmaskMadeIt) {
    const TempFolder folder;
    folder.Write("a.ini", "x");
    namespace fs = std::filesystem;
    // Sets the mode explicitly, so the comparison does not depend on the umask of the test run.
    fs::permissions(folder.Path("a.ini"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ccShareFileOSX(folder.Path("a.ini")), 0);
    EXPECT_EQ(fs::status(folder.Path("a.ini")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, UseUtf8IsTheUtf8StreamPrefix) {
    EXPECT_EQ(vlUseUtf8(), "utf8::");
}

} // namespace
