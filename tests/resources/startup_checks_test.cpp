/*
 * Runs the start-up checks on complete data, where they must stay silent, and on data with one
 * thing spoiled, where the exact message matters. FatalMessage runs a check and returns the text
 * of its fatal error, or an empty string when there was none. The last test takes the other route,
 * in which the error is shown in a box and the program ends.
 */
#include "resources/startup_checks.hpp"

#include "resources/startup_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using StartupChecks = StartupData;

// The database file with one line left out.
std::string DatabaseWithout(const std::string& name) {
    std::string text = "[image files]\n";
    for (const std::string& entry : vlRequiredDatabaseImages()) {
        if (entry != name) {
            text += "image = " + entry + "\n";
        }
    }
    return text;
}

} // namespace

TEST_F(StartupChecks, RequiredDatabaseNamesAreEveryRequestOnce) {
    const std::vector<std::string>& names = vlRequiredDatabaseImages();
    EXPECT_EQ(names.size(), 44u); // the loader's 43 names (four of them asked twice) and the in-game menu bar
    // The size alone would let a duplicate hide a missing name, so these four are also counted one
    // by one.
    for (const char* name : {"levelFree.png", "levelBall6_2.png", "achievementback.png", "topmenu.png"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
    }
}

TEST_F(StartupChecks, CompleteDataPassesEveryCheck) {
    EXPECT_EQ(FatalMessage([] {
                  vlCheckImageDatabase();
                  vlCheckFontItem();
                  vlCheckPackPictures();
                  vlCheckLoadingPicture();
              }),
              "");
}

TEST_F(StartupChecks, EachMissingThingIsFatalByName) {
    const std::string database = ResourcesPath() + "imdb.ini";
    // Works on its own copy of the entries and writes the whole pack again without the named one,
    // so the next use starts from the full list.
    const auto withoutItem = [this](const std::string& name) {
        auto entries = PackEntries();
        std::erase_if(entries, [&](const auto& entry) { return entry.name == name; });
        WritePack(entries);
    };
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<int()> check;
        std::string message;
    } cases[] = {
        {"database file", [&] { std::filesystem::remove(database); }, vlCheckImageDatabase,
         "Error: did not find the file " + database},
        {"database without entries", [&] { folder.Write("data/resources/imdb.ini", "[image files]\n"); },
         vlCheckImageDatabase, "Error: no image entries in " + database},
        {"damaged strip entry",
         [&] {
             folder.Write("data/resources/imdb.ini", "[image files]\nanimimage = s.png\nw = 0\nh = 1\n"
                                                     "number of frames = 1\n");
         },
         vlCheckImageDatabase, "Error: the image entry at line 2 of " + database + " could not be read"},
        {"animation beyond the frames the table holds",
         [&] {
             folder.Write("data/resources/imdb.ini", DatabaseWithout("") +
                                                         "[animations]\nname = spin\n"
                                                         "file = s*.png\nframes = 2000000000\nlist =\n"
                                                         "length = 1\nfiles = 1\n");
         },
         vlCheckImageDatabase, "Error: the animation at line 47 of " + database + " could not be read"},
        {"database entry",
         [&] { folder.Write("data/resources/imdb.ini", DatabaseWithout("levelBall6_2.png")); },
         vlCheckImageDatabase, "Error: the entry 'levelBall6_2.png' is missing from " + database},
        {"in-game menu bar", [&] { folder.Write("data/resources/imdb.ini", DatabaseWithout("topmenu.png")); },
         vlCheckImageDatabase, "Error: the entry 'topmenu.png' is missing from " + database},
        {"font", [&] { withoutItem("calibri.ttf"); }, vlCheckFontItem,
         "Error: did not find 'calibri.ttf' in the resources of " + ResourcesPath()},
        {"pack picture", [&] { withoutItem("titlescreen.jpg"); }, vlCheckPackPictures,
         "Error: did not find 'titlescreen.jpg' in the resources of " + ResourcesPath()},
        {"no name space", [] { pakManager() = nullptr; }, vlCheckPackPictures,
         "Error: did not find 'gamescreen1.jpg' in the resources of " + ResourcesPath()},
        {"loading picture", [&] { std::filesystem::remove(folder.Path("data/graphics/loading.png")); },
         vlCheckLoadingPicture, "Error: did not find the file " + gameHost->ImagePath + "loading.png"},
    };
    for (const auto& c : cases) {
        // Writing the complete data before each case undoes the damage of the previous one, such
        // as a removed database file, so only the case's own fault can be reported.
        WriteData();
        c.prepare();
        EXPECT_EQ(FatalMessage(c.check), c.message) << c.what;
    }
}

TEST_F(StartupChecks, MissingThingEndsTheProgramThroughTheErrorBox) {
    // The fixture sets this to 0, which makes errors throw TRunTimeError; with 1 the text goes to
    // the box hook and ProgramEnded is thrown instead.
    errorState().ccGraphicalErrors = 1;
    std::filesystem::remove(folder.Path("data/graphics/loading.png"));
    EXPECT_THROW(vlCheckLoadingPicture(), ProgramEnded);
    // Asserted, not just expected, because the next line reads the first box and there must be
    // one.
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0], "Error: did not find the file " + gameHost->ImagePath + "loading.png");
}
