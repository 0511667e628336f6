/*
 * Checks how the tuning values are loaded from "globals.ini" and how an incomplete or unusable set
 * is refused. GlobalsFile builds a valid text that a test alters line by line, LoadText writes it
 * and loads it into a fresh VLGlobals, and CheckFailure runs the check on the result. The two
 * stages differ on purpose: Load only reports whether the keys were found, while RequireComplete
 * also rejects values that are present but not above 0 where the game divides by them. The
 * resources path and the error settings are shared program state, so they are set before each
 * test.
 */
#include "resources/globals.hpp"

#include <gtest/gtest.h>

#include "common/error_hooks.hpp"
#include "common/resources_path.hpp"
#include "support/temp_folder.hpp"

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A complete "globals.ini": every key in its own section, with values that tell the keys apart.
struct GlobalsFile {
    // These lines come before any section header in the text, so the whole numbers belong to the
    // unnamed part at the top of the file.
    Lines ints{"LevelStartX=100",
               "LevelStartY=50",
               "LevelWidth=12",
               "LevelHeight=9",
               "TileWidth=40",
               "TileHeight=38",
               "ballWidth=30",
               "ballHeight=31",
               "BallDistanceWide=15",
               "BallDistanceDeep=26",
               "LevelBallsMoveDistance=26",
               "tmpInt=1",
               "LevelSelectNumVisibleBallLines=6",
               "RandomSeed=0",
               "ballFlyCounterLimit=2000",
               "ResultsStartX=250",
               "ResultsStartY=200",
               "ResultsGapY=30",
               "ResultsStartX2=550",
               "StopDebug=0",
               "CollisionDistance=17"};
    Lines floats{"ballVelocity=2.5",
                 "ballCollDistanceRight=1",
                 "ballCollDistanceLeft=2",
                 "ballCollDistanceTop=3",
                 "ballCollDistanceBottom=4",
                 "ballMoveSpeed=0.25",
                 "ballCrashSizeMod=0.75",
                 "tmpFloat=0",
                 "tmpFloat2=0",
                 "tmpFloat3=0",
                 "tmpFloat4=0",
                 "LeftToMove0=1.5",
                 "LeftToMove1=-2",
                 "LeftToMove2=3"};
    Lines strings{"levelFile=levels/001.ini", "tmpString=a", "tmpString2=b"};

    // Replaces the line of the key (as written) in whichever section holds it; an empty line removes it.
    GlobalsFile& Set(const std::string& key, const std::string& line) {
        for (Lines* section : {&ints, &floats, &strings}) {
            for (auto it = section->begin(); it != section->end(); ++it) {
                // Including the "=" keeps "tmpFloat" from matching "tmpFloat2", and
                // "ResultsStartX" from matching "ResultsStartX2".
                if (it->starts_with(key + "=")) {
                    // Erasing makes the iterator invalid, so the loops must be left at once, as
                    // the return below does. The casts give both branches the same type.
                    line.empty() ? (void)section->erase(it) : (void)(*it = line);
                    return *this;
                }
            }
        }
        // A mistyped key fails the test here; otherwise the test would run on an unchanged file
        // and could pass for the wrong reason.
        ADD_FAILURE() << "no key " << key;
        return *this;
    }

    // The loader drops the first line of the file whatever it holds, so a key must not stand
    // there. One case passes a key as firstLine to show this.
    std::string Text(const std::string& firstLine = "; tuning values") const {
        std::string text = firstLine + "\r\n";
        for (const std::string& line : ints) {
            text += line + "\r\n";
        }
        text += "\r\n[FLOAT]\r\n";
        for (const std::string& line : floats) {
            text += line + "\r\n";
        }
        text += "[STRING]\r\n";
        for (const std::string& line : strings) {
            text += line + "\r\n";
        }
        return text;
    }
};

class Globals : public testing::Test {
protected:
    void SetUp() override {
        // Load puts this path directly in front of the file name, so it needs the closing slash.
        ResourcesPath() = folder.Root() + "/";
        errorState().ccErrorPath = folder.Root() + "/";
        // With 0 a fatal error does not go to the error box; the last test sets 1 to check that
        // way out.
        errorState().ccGraphicalErrors = 0;
    }
    void TearDown() override { ResourcesPath() = savedResourcesPath; }

    // Loads the text as "globals.ini" into a fresh object.
    VLGlobals LoadText(const std::string& text, int expectedResult) {
        // The same file is overwritten by each call, so a test that loops over cases gets a fresh
        // file and a fresh object every time.
        folder.Write("globals.ini", text);
        VLGlobals values;
        EXPECT_EQ(values.Load("globals.ini"), expectedResult);
        return values;
    }

    // The text of the fatal error the check raises; "" when it passes.
    static std::string CheckFailure(const VLGlobals& values) {
        return FatalMessage([&] { values.RequireComplete(); });
    }

    // Copied while the fixture is constructed, which is before SetUp changes the path.
    const std::string savedResourcesPath = ResourcesPath();
    TempFolder folder;
    ErrorHooks hooks;
};

TEST_F(Globals, CompleteFileSetsEveryFieldFromItsSection) {
    const VLGlobals values = LoadText(GlobalsFile().Text(), 1);
    EXPECT_EQ(values.GetError(), "");
    EXPECT_EQ(values.LevelStartX, 100);
    EXPECT_EQ(values.TileWidth, 40);
    EXPECT_EQ(values.TileHeight, 38);
    EXPECT_EQ(values.BallWidth, 30);
    EXPECT_EQ(values.BallHeight, 31);
    EXPECT_EQ(values.ballFlyCounterLimit, 2000);
    EXPECT_EQ(values.CollisionDistance, 17);
    EXPECT_FLOAT_EQ(values.ballVelocity, 2.5f);
    EXPECT_FLOAT_EQ(values.ballCrashSizeMod, 0.75f);
    EXPECT_FLOAT_EQ(values.LeftToMove1, -2.0f);
    EXPECT_EQ(values.levelFile, "levels/001.ini");
    EXPECT_EQ(values.tmpString2, "b");
    EXPECT_EQ(CheckFailure(values), "");
}

TEST_F(Globals, ItemLinesAndNumbersAreReadByTheFileRules) {
    // A single blank on either side of "=" is ignored, but two blanks before it leave the key
    // unfound. The number skips leading white space, takes a sign and stops at the first character
    // that is no digit: "32px" gives 32 and "px" gives 0. The found flag speaks of the key alone,
    // so a value without digits still counts as found.
    const struct {
        const char* line;
        int tileWidth;
        bool found;
    } cases[] = {{"TileWidth=32", 32, true},    {"TileWidth = 32", 32, true}, {"TileWidth =32", 32, true},
                 {"TileWidth= 32", 32, true},   {"tilewidth=32", 32, true},   {"TileWidth=32px", 32, true},
                 {"TileWidth=px", 0, true},     {"TileWidth=  -7", -7, true}, {"TileWidth=+5", 5, true},
                 {"TileWidth  = 32", 0, false}, {"TileWidth=\t12", 12, true}, {"TileWidth=", 0, true}};
    for (const auto& c : cases) {
        const VLGlobals values = LoadText(GlobalsFile().Set("TileWidth", c.line).Text(), c.found ? 1 : 0);
        EXPECT_EQ(values.TileWidth, c.tileWidth) << c.line;
        EXPECT_EQ(values.GetError(), c.found ? "" : "TileWidth") << c.line;
    }
}

TEST_F(Globals, FloatsAndStringsKeepWhatTheFileSays) {
    const VLGlobals values = LoadText(GlobalsFile()
                                          .Set("ballVelocity", "ballVelocity = 2.5")
                                          .Set("ballMoveSpeed", "ballMoveSpeed=fast")
                                          .Set("LeftToMove0", "LeftToMove0= -.5x")
                                          .Set("levelFile", "levelFile = levels/002.ini  ")
                                          .Set("tmpString", "tmpString=a = b")
                                          .Text(),
                                      1);
    // Floats follow the same pattern: "fast" has no digits and reads 0, while "-.5x" stops at the
    // x and gives -0.5.
    EXPECT_FLOAT_EQ(values.ballVelocity, 2.5f);
    EXPECT_FLOAT_EQ(values.ballMoveSpeed, 0.0f);
    EXPECT_FLOAT_EQ(values.LeftToMove0, -0.5f);
    // One blank after "=" is dropped, but blanks at the end of the line stay part of the string.
    EXPECT_EQ(values.levelFile, "levels/002.ini  ");
    // Blanks are closed up around a later "=" as well, so this value does not keep its own
    // spacing.
    EXPECT_EQ(values.tmpString, "a=b");
}

TEST_F(Globals, RepeatedKeyKeepsItsFirstValue) {
    GlobalsFile file;
    // Lands behind the original TileWidth=40 in the same section, so the later line is the one
    // ignored.
    file.ints.push_back("TileWidth=99");
    EXPECT_EQ(LoadText(file.Text(), 1).TileWidth, 40);
}

TEST_F(Globals, MissingKeysReadZeroAndTheCheckNamesTheFirst) {
    const std::string path = folder.Root() + "/globals.ini";
    GlobalsFile noSections;
    // Moves the float and string lines in behind the whole numbers, to be written below without
    // any section header.
    noSections.ints.insert(noSections.ints.end(), noSections.floats.begin(), noSections.floats.end());
    noSections.ints.insert(noSections.ints.end(), noSections.strings.begin(), noSections.strings.end());
    const std::string flat = [&] {
        // A throwaway line, since the first one is dropped; without it LevelStartX would be lost.
        std::string text = "first\n";
        for (const std::string& line : noSections.ints) {
            text += line + "\n";
        }
        return text;
    }();
    GlobalsFile wrongSection;
    // The key is still in the file, only under [FLOAT], which must count as missing because each
    // key is looked up in its own section.
    wrongSection.Set("ballHeight", "");
    wrongSection.floats.push_back("ballHeight=31");
    // GetError holds the last key missed and the check names the first. With TileWidth and
    // ballVelocity removed, GetError gives ballVelocity and the check TileWidth. In the flat file
    // the whole numbers are found, so the misses run from the first float key to the last string
    // key.
    const struct {
        const char* name;
        std::string text;
        const char* lastMissing;
        const char* firstMissing;
    } cases[] = {
        {"key removed", GlobalsFile().Set("TileHeight", "").Text(), "TileHeight", "TileHeight"},
        {"two keys removed", GlobalsFile().Set("TileWidth", "").Set("ballVelocity", "").Text(),
         "ballVelocity", "TileWidth"},
        {"only in the dropped first line", GlobalsFile().Set("LevelStartX", "").Text("LevelStartX=100"),
         "LevelStartX", "LevelStartX"},
        {"in the wrong section", wrongSection.Text(), "ballHeight", "ballHeight"},
        {"no section headers", flat, "tmpString2", "ballVelocity"},
    };
    for (const auto& c : cases) {
        const VLGlobals values = LoadText(c.text, 0);
        EXPECT_EQ(values.GetError(), c.lastMissing) << c.name;
        EXPECT_EQ(CheckFailure(values),
                  "Error: key '" + std::string(c.firstMissing) + "' not found in " + path)
            << c.name;
    }
    const VLGlobals flatValues = LoadText(flat, 0);
    EXPECT_EQ(flatValues.TileWidth, 40);
    EXPECT_FLOAT_EQ(flatValues.ballVelocity, 0.0f);
    // A missing string reads as the text "0", not as an empty one, so code that tests levelFile
    // for emptiness would not notice the miss.
    EXPECT_EQ(flatValues.levelFile, "0");
}

TEST_F(Globals, CheckRejectsValuesThePlayFieldDividesBy) {
    const std::string path = folder.Root() + "/globals.ini";
    for (const char* key : {"TileWidth", "TileHeight", "LevelBallsMoveDistance"}) {
        // Load gives 1 for these values because the key is there. "none" has no digits and reads
        // 0, so it is refused for the same reason as "0".
        for (const char* value : {"0", "-4", "none"}) {
            const VLGlobals values =
                LoadText(GlobalsFile().Set(key, std::string(key) + "=" + value).Text(), 1);
            EXPECT_EQ(CheckFailure(values),
                      "Error: key '" + std::string(key) + "' in " + path + " must be above 0")
                << key << "=" << value;
        }
    }
}

TEST_F(Globals, UnreadableFileKeepsTheValuesAndFailsTheCheck) {
    VLGlobals values = LoadText(GlobalsFile().Text(), 1);
    // A failed load leaves the earlier values in place, so they look valid. Only the result,
    // GetError and the check show that they are stale.
    EXPECT_EQ(values.Load("absent.ini"), 0);
    EXPECT_EQ(values.GetError(), "Reading globals file");
    EXPECT_EQ(values.TileWidth, 40);
    EXPECT_EQ(values.levelFile, "levels/001.ini");
    EXPECT_EQ(CheckFailure(values), "Error loading file " + folder.Root() + "/absent.ini");

    // An object that was never loaded has no file name, so the message ends at the folder.
    EXPECT_EQ(CheckFailure(VLGlobals()), "Error loading file " + folder.Root() + "/");
}

TEST_F(Globals, EmptyNameReadsTheLastNamedFileAgain) {
    VLGlobals values = LoadText(GlobalsFile().Text(), 1);
    // Changes the file on disk behind the object, so that 64 can only come from reading it a
    // second time.
    folder.Write("globals.ini", GlobalsFile().Set("TileWidth", "TileWidth=64").Text());
    EXPECT_EQ(values.Load(""), 1);
    EXPECT_EQ(values.TileWidth, 64);
}

TEST_F(Globals, FailedCheckEndsTheProgramInTheErrorBox) {
    // Set after SetUp has chosen 0, so that the error goes to the box. The hooks record the box
    // and end the run by throwing ProgramEnded, which is caught here directly instead of through
    // FatalMessage.
    errorState().ccGraphicalErrors = 1;
    const VLGlobals values = LoadText(GlobalsFile().Set("TileWidth", "TileWidth=0").Text(), 1);
    EXPECT_THROW(values.RequireComplete(), ProgramEnded);
    ASSERT_EQ(hooks.boxes.size(), 1u);
}

} // namespace
