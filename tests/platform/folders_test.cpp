/*
 * Checks how the game picks the folder it writes to and how it finds its own program and data. The
 * fixture builds a shared base and a per-user base in a temporary folder; each test prepares the
 * shared side, asks for a choice and compares the path, the shared flag, the notice and the error.
 * The shared folder is taken only when it is ready for use, otherwise the per-user folder is
 * created and used. The last tests need no fixture and cover the user's data folder, the program's
 * folder and the resource folder.
 */
#include "platform/folders.hpp"

#include "support/as_another_user.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using platform::ChooseWritableFolder;
using platform::FolderBases;

namespace {

// Two levels deep, so that a case can prepare the upper one alone.
constexpr const char* subPath = "Vantorel Games/Glassfall";

// A fresh folder with a shared base and a per-user base, removed afterwards.
class WritableFolderChoice : public ::testing::Test {
protected:
    void SetUp() override {
        // With an empty root the paths below would be relative, and the test would write in the
        // working directory.
        ASSERT_FALSE(temp_.Root().empty());
        // Only the shared base is made. The per-user base stays absent, so a test can tell whether
        // the choice created it.
        fs::create_directories(shared_);
    }
    // A case may lock the shared folder; opened again, the temporary folder can go.
    void TearDown() override {
        // Many tests never make this folder; with an error code the missing path is passed over
        // instead of throwing.
        std::error_code error;
        fs::permissions(shared_ / subPath, fs::perms::owner_all, error);
    }

    FolderBases Bases() const { return {shared_.string(), perUser_.string()}; }
    // The chosen path ends in a slash, so a file name can be added to it directly.
    std::string SharedFolder() const { return (shared_ / subPath).string() + "/"; }
    std::string PerUserFolder() const { return (perUser_ / subPath).string() + "/"; }

    // Members are set up in the order they are declared: the temporary folder must come first,
    // then the root, then the two bases built from it.
    TempFolder temp_;
    const fs::path root_{temp_.Root()};
    const fs::path shared_{root_ / "var-games"};
    const fs::path perUser_{root_ / "home/.local/share"};
};

void WriteFile(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

} // namespace

TEST_F(WritableFolderChoice, TakesThePreparedSharedFolder) {
    fs::create_directories(shared_ / subPath);
    const auto folder = ChooseWritableFolder(Bases(), subPath);
    ASSERT_TRUE(folder) << folder.error;
    EXPECT_EQ(folder.path, SharedFolder());
    EXPECT_TRUE(folder.shared);
    // Choosing the shared folder must not create the per-user one as a side effect.
    EXPECT_FALSE(fs::exists(perUser_));
}

TEST_F(WritableFolderChoice, FallsBackToThePerUserFolderAndCreatesIt) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // shared base as their argument.
        void (*prepare)(const fs::path& shared);
    };
    const Case cases[] = {
        {"shared sub-folder absent", [](const fs::path&) {}},
        {"only the upper level prepared",
         [](const fs::path& s) { fs::create_directories(s / "Vantorel Games"); }},
        {"shared sub-folder is a file", [](const fs::path& s) { WriteFile(s / subPath); }},
        {"shared sub-folder is a symbolic link",
         [](const fs::path& s) {
             // The link leads to a real folder that could be used, so being a link is the only
             // reason to refuse it.
             fs::create_directories(s / "elsewhere");
             fs::create_directories(s / "Vantorel Games");
             fs::create_directory_symlink(s / "elsewhere", s / subPath);
         }},
    };
    for (const Case& c : cases) {
        // Cases share one fixture, so both bases are cleared first. A per-user folder left by the
        // case before would hide a failure to create it.
        fs::remove_all(shared_);
        fs::remove_all(root_ / "home");
        fs::create_directories(shared_);
        c.prepare(shared_);

        const auto folder = ChooseWritableFolder(Bases(), subPath);
        ASSERT_TRUE(folder) << c.name << ": " << folder.error;
        EXPECT_EQ(folder.path, PerUserFolder()) << c.name;
        EXPECT_FALSE(folder.shared) << c.name;
        EXPECT_TRUE(fs::is_directory(perUser_ / subPath)) << c.name;
    }
}

TEST_F(WritableFolderChoice, SkipsASharedFolderThisUserCannotList) {
    fs::create_directories(shared_ / subPath);
    std::vector<std::string> asked;
    // The answer is handed in because permission bits would not stop root from listing the folder,
    // and the test has to give the same result for any user.
    const auto refused = [&](const std::string& folder) {
        asked.push_back(folder);
        return false;
    };
    const auto folder = ChooseWritableFolder(Bases(), subPath, refused);
    ASSERT_TRUE(folder) << folder.error;
    EXPECT_EQ(folder.path, PerUserFolder());
    // The check is asked once, for the shared folder alone and without a trailing slash. The
    // per-user folder is not put to it.
    EXPECT_EQ(asked, std::vector<std::string>{(shared_ / subPath).string()});
}

// There only a file's owner may replace it, so every other player's saves would fail: the administrator
// is told why the folder is not used.
TEST_F(WritableFolderChoice, PassesOverAStickySharedFolderAndSaysWhy) {
    fs::create_directories(shared_ / subPath);
    fs::permissions(shared_ / subPath, fs::perms::all | fs::perms::sticky_bit);
    const auto folder = ChooseWritableFolder(Bases(), subPath);
    ASSERT_TRUE(folder) << folder.error;
    EXPECT_EQ(folder.path, PerUserFolder());
    EXPECT_FALSE(folder.shared);
    // A notice is not an error: the choice succeeds and the notice explains why the shared folder
    // was passed over.
    EXPECT_NE(folder.notice.find("sticky bit"), std::string::npos) << folder.notice;

    // The same folder without the bit gives no notice, so the notice came from the bit alone.
    fs::permissions(shared_ / subPath, fs::perms::sticky_bit, fs::perm_options::remove);
    EXPECT_TRUE(ChooseWritableFolder(Bases(), subPath).notice.empty());
}

// A group's folder (root:games, 2775) that a player outside the group can list but not write in.
TEST_F(WritableFolderChoice, SkipsASharedFolderThisUserCannotWriteIn) {
    fs::create_directories(shared_ / subPath);
    fs::create_directories(perUser_);
    // The other user must be able to pass through every level and create the per-user folder, so
    // these are opened to all. Only the shared sub-folder stays closed to writing.
    for (const fs::path& open : {root_, root_ / "home", root_ / "home/.local", perUser_, shared_}) {
        fs::permissions(open, fs::perms::all);
    }
    fs::permissions(shared_ / subPath, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                                           fs::perms::others_exec | fs::perms::set_gid);
    // Switching users takes root. An ordinary user running the tests owns the folder and could
    // write in it as its owner, so that bit goes too: 02775 becomes 02575.
    if (::geteuid() != 0) {
        fs::permissions(shared_ / subPath, fs::perms::owner_write, fs::perm_options::remove);
    }
    const int outcome = AsAnotherUser([&] {
        const auto folder = ChooseWritableFolder(Bases(), subPath);
        // Zero means that all four conditions hold. The notice must be empty here, unlike in the
        // sticky case.
        return folder && folder.path == PerUserFolder() && !folder.shared && folder.notice.empty() ? 0 : 1;
    });
    EXPECT_EQ(outcome, 0);
}

TEST_F(WritableFolderChoice, WithoutASharedBaseUsesThePerUserFolder) {
    const auto folder = ChooseWritableFolder({"", perUser_.string()}, subPath);
    ASSERT_TRUE(folder) << folder.error;
    EXPECT_EQ(folder.path, PerUserFolder());
}

TEST_F(WritableFolderChoice, ReportsAClearErrorWhenNothingIsUsable) {
    WriteFile(root_ / "not-a-folder");
    struct Case {
        const char* name;
        FolderBases bases;
        std::string sub;
    };
    // In the first case the shared base exists but lacks the sub-folder, so it is no way out. The
    // climbing sub-path enters one level, goes back to the base and then leaves it, ending in
    // "escape" beside the base.
    const Case cases[] = {
        {"no per-user base", {shared_.string(), ""}, subPath},
        {"no base at all", {"", ""}, subPath},
        {"relative per-user base", {"", "relative/share"}, subPath},
        {"per-user base is a file", {shared_.string(), (root_ / "not-a-folder").string()}, subPath},
        {"empty sub-path", Bases(), ""},
        {"absolute sub-path", Bases(), "/etc"},
        {"sub-path climbing out", Bases(), "Vantorel Games/../../escape"},
    };
    for (const Case& c : cases) {
        const auto folder = ChooseWritableFolder(c.bases, c.sub);
        EXPECT_FALSE(folder) << c.name << " gave " << folder.path;
        EXPECT_FALSE(folder.error.empty()) << c.name;
        EXPECT_TRUE(folder.path.empty()) << c.name;
    }
    // An empty base joined to the sub-path with a slash would point at the root of the file
    // system; nothing may be made there.
    EXPECT_FALSE(fs::exists("/Vantorel Games"));
}

TEST(UserDataFolder, FollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute first value wins as it stands, while an empty or relative one gives way to the
    // home folder. The slash after "/home/me/" is not doubled, and without an absolute home the
    // result is empty.
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me"},
        {"", "/home/me", "/home/me/.local/share"},
        {"relative/data", "/home/me/", "/home/me/.local/share"},
        {"", "", ""},
        {"", "relative-home", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::UserDataFolder(c.xdg, c.home), c.expected) << c.xdg << " | " << c.home;
    }
}

TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram) {
    const std::string folder = platform::ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    // No slash at the end, unlike the writable folders above, so callers have to add their own.
    EXPECT_NE(folder.back(), '/');
    EXPECT_TRUE(fs::exists(fs::path(folder) / "glassfall_tests"));
}

// The data beside the program (the build's application folder) win over an installed tree around it; an
// installed program finds the tree from its own place; with neither, the program's folder stays and the
// game reports the missing files from there.
TEST(ResourceFolder, IsBesideTheProgramElseInTheInstalledTree) {
    struct Case {
        const char* name;
        std::vector<const char*> dataFolders; // below the temporary root
        const char* program;
        const char* expected;
    };
    // From "opt/Games Here/games" the tree is reached by going up one level and down into
    // "share/games/glassfall". What decides is the "data" folder inside: the fourth case has the
    // tree but no data, so the program's folder stays.
    const Case cases[] = {
        {"build folder", {"build/game/data"}, "build/game", "build/game"},
        {"installed",
         {"opt/Games Here/share/games/glassfall/data"},
         "opt/Games Here/games",
         "opt/Games Here/share/games/glassfall"},
        {"beside wins", {"p/games/data", "p/share/games/glassfall/data"}, "p/games", "p/games"},
        {"tree without data", {"q/share/games/glassfall"}, "q/games", "q/games"},
        {"nothing", {}, "r/games", "r/games"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that no data folder from an earlier one can be found.
        TempFolder temp;
        for (const char* folder : c.dataFolders) {
            fs::create_directories(fs::path(temp.Root()) / folder);
        }
        fs::create_directories(fs::path(temp.Root()) / c.program);
        EXPECT_EQ(platform::ResourceFolderFor(temp.Root() + "/" + c.program), temp.Root() + "/" + c.expected)
            << c.name;
    }
    EXPECT_EQ(platform::ResourceFolderFor(""), "");
}
