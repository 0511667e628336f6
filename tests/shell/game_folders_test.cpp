/*
 * Checks how the game's folder settings turn an executable folder, a data prefix and a sub-path
 * into stored paths, and which folder they pick to write in. Fatal errors end in a ProgramEnded
 * exception and a recorded alert, so a refused folder can be tested by its message. The data paths
 * are checked as plain strings, while the choice between the shared and the per-user folder runs
 * on real directories below a temporary folder.
 */
#include "shell/game.hpp"

#include "common/error_hooks.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr const char* kSubPath = "Vantorel Games/Glassfall";

class GameFolders : public testing::Test {
protected:
    GameFolders() {
        // The folders are chosen before any display exists: a fatal error shows a system alert.
        errorState().ccErrorBoxHook = nullptr;
        // This must be set before the call below: with 1 the data prefix is taken from the given
        // folder, with 0 the prefix already stored is kept.
        game.Folders.DataInAppBundle = 1;
        game.Folders.SetDefaultPathsFor("/opt/Glassfall Game");
    }

    std::string Shared() const { return folder.Path("var/games"); }
    std::string PerUser() const { return folder.Path("home/.local/share"); }

    ErrorHooks hooks;
    TempFolder folder;
    TGame game;
};

TEST_F(GameFolders, DataPathsLieBelowTheExecutablesFolder) {
    EXPECT_EQ(game.Folders.DataPrefix, "/opt/Glassfall Game/");
    EXPECT_EQ(game.Folders.ImagePath, "/opt/Glassfall Game/data/graphics/");
    EXPECT_EQ(game.Folders.SoundPath, "/opt/Glassfall Game/data/sound/");
    EXPECT_EQ(game.Folders.MusicPath, "/opt/Glassfall Game/data/music/");
    EXPECT_EQ(game.Folders.SpeechPath, "/opt/Glassfall Game/data/speech/");
    EXPECT_EQ(game.Folders.MenuPath, "/opt/Glassfall Game/data/menus/");
    EXPECT_EQ(game.Folders.TextPath, "/opt/Glassfall Game/data/text/");
    EXPECT_EQ(game.Folders.LevelsPath, "/opt/Glassfall Game/data/levels/");
    EXPECT_EQ(game.Folders.ProfilePath, "profiles/");
}

TEST_F(GameFolders, DataPrefixIsKeptOutsideTheApplicationFolder) {
    game.Folders.DataInAppBundle = 0;
    game.Folders.DataPrefix = "/srv/data/";
    game.Folders.SetDefaultPathsFor("/opt/elsewhere");
    EXPECT_EQ(game.Folders.DataPrefix, "/srv/data/");
    EXPECT_EQ(game.Folders.ImagePath, "/srv/data/data/graphics/");
}

TEST_F(GameFolders, UnknownExecutableFolderIsFatalAndNeverTheRoot) {
    for (const char* executableFolder : {"", "relative/bin"}) {
        SCOPED_TRACE(executableFolder);
        hooks.alerts.clear();
        EXPECT_THROW(game.Folders.SetDefaultPathsFor(executableFolder), ProgramEnded);
        EXPECT_EQ(hooks.alerts,
                  std::vector<std::string>{"Cannot find the folder that holds the game's program"});
        // The prefix set by the fixture still stands, so a refused folder leaves the earlier one
        // in place.
        EXPECT_EQ(game.Folders.DataPrefix, "/opt/Glassfall Game/");
    }
}

TEST_F(GameFolders, PathSettersEndEveryPathInOneSlash) {
    // An empty path becomes "/", and a trailing backslash already counts as an ending, so "a\"
    // gets nothing added.
    const struct {
        const char* given;
        const char* stored;
    } cases[] = {{"", "/"}, {"a/b", "a/b/"}, {"a/b/", "a/b/"}, {"a\\", "a\\"}};
    for (const auto& c : cases) {
        game.Folders.SetTextPath(c.given);
        EXPECT_EQ(game.Folders.TextPath, c.stored) << c.given;
    }
}

TEST_F(GameFolders, WritableFolderIsTheSharedOneWhenPreparedElseThePerUserOne) {
    struct Case {
        const char* what;
        bool sharedPrepared;
        int perUserFlag;
        bool expectShared;
    };
    const Case cases[] = {
        {"shared sub-folder prepared", true, 0, true},
        {"shared sub-folder absent", false, 0, false},
        {"per-user asked for", true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case without the sub-folder an earlier one prepared; the shared root itself
        // is always there, so only the sub-folder and the flag decide.
        std::filesystem::remove_all(folder.Path("var"));
        std::filesystem::create_directories(Shared());
        if (c.sharedPrepared) {
            std::filesystem::create_directories(Shared() + "/" + kSubPath);
        }
        TGame chosen;
        // Set before the sub-path, which is then put in front: "profiles" ends up as the chosen
        // folder plus "profiles/".
        chosen.Folders.SetProfilePath("profiles");
        chosen.Folders.SetSubPathIn(kSubPath, c.perUserFlag, Shared(), PerUser());
        const std::string expected = (c.expectShared ? Shared() : PerUser()) + "/" + kSubPath + "/";
        EXPECT_EQ(chosen.Folders.SubPath, expected);
        EXPECT_EQ(chosen.Folders.ProfilePath, expected + "profiles/");
        EXPECT_EQ(errorState().ccErrorPath, expected);
        EXPECT_TRUE(std::filesystem::is_directory(expected));
        // The game never prepares the shared folder itself.
        EXPECT_EQ(std::filesystem::exists(Shared() + "/" + kSubPath), c.sharedPrepared);
    }
}

TEST_F(GameFolders, NoUsableWritableFolderIsAClearFatalErrorNeverTheRoot) {
    // Emptied first, so that the last check shows the failed call stored no error path.
    errorState().ccErrorPath.clear();
    EXPECT_THROW(game.Folders.SetSubPathIn(kSubPath, 0, "", ""), ProgramEnded);
    ASSERT_EQ(hooks.alerts.size(), 1u);
    EXPECT_NE(hooks.alerts[0].find("No folder to keep the game's files in"), std::string::npos);
    // Joining an empty root to the sub-path would give "/Vantorel Games/Glassfall/", a folder at
    // the file system's root.
    EXPECT_EQ(game.Folders.SubPath, "Duskfield/My Game/");
    EXPECT_EQ(errorState().ccErrorPath, "");
}

TEST_F(GameFolders, SubPathWithATrailingSlashGetsNoSecondOne) {
    // The flag asks for the per-user folder, so the empty shared root does no harm.
    game.Folders.SetSubPathIn("Vantorel Games/Glassfall/", 1, "", PerUser());
    EXPECT_EQ(game.Folders.SubPath, PerUser() + "/Vantorel Games/Glassfall/");
    EXPECT_EQ(game.Folders.ProfilePath, game.Folders.SubPath + "profiles/");
}

} // namespace
