/*
 * Builds level lists over a folder of small level files and checks paging, selection, thumbnails
 * and drawing. The list keeps its place in three values that have to agree: the index of the
 * page's first level, the item within the page and the selected level's name, where page plus item
 * gives the level's index. Most tests change that place by a button, key or click and compare all
 * three as one text. A page holds up to eight levels in two rows of four, and the last page is
 * pulled back to stay full.
 */
#include "screens/level_list.hpp"

#include "level_screens_fixture.hpp"
#include "platform/image.hpp"
#include "shell/mouse_pointer.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Arrow key codes as the key tables index them.
constexpr int KEY_LEFT = 37;
constexpr int KEY_UP = 38;
constexpr int KEY_RIGHT = 39;
constexpr int KEY_DOWN = 40;

// A level list of the levels folder with the level selection's values, without thumbnails.
class LevelList : public LevelScreensFixture {
protected:
    // The order matters: the files must exist before Init scans the folder, and the current level
    // must be set before CreateImages(1), which places the page around it.
    std::shared_ptr<VLLevelList> MakeList(const int levels, const std::string& current = "") {
        WriteLevels(levels);
        VLLevelList::Settings settings;
        settings.FolderPath = Game->Folders.DataPrefix + "levels/";
        // Holds the extension to look for, without its dot.
        settings.FilePrefix = "ini";
        settings.DrawOffsetY = 6;
        settings.LevelCompletedFile = "Annlv";
        // Together with the profile path this names the file of finished levels, "Annlv.ini" for
        // the fixture's player.
        settings.LevelCompletedPath = Game->Folders.ProfilePath;
        settings.DrawStartY = -60;
        settings.DrawLevelInfo = 0;
        settings.ArrowDist = 560;
        auto list = VLLevelList::Create(settings);
        list->Init();
        list->CurrentLevel = current;
        list->CreateImages(1);
        return list;
    }

    // The page's first level, the selected item and the selected level, as one text.
    static std::string Place(const VLLevelList& list) {
        return std::to_string(list.CurrentPagePosition) + " " + std::to_string(list.CurrentLevelID) + " " +
               list.CurrentLevel;
    }
};

struct Placement {
    int levels;
    std::string current;
    std::string expected; // page, item, selected level
};

// With 20 levels, "016" has index 15 and lands on page 8 as item 7, while "020" has index 19 and
// lands on page 12, the last start that still fills eight places. An unknown or empty name falls
// back to the first level; with no levels at all the name is left as it was.
TEST_F(LevelList, PlacesThePageAroundTheLevelPlayedLastWithTheLastPageFull) {
    const std::vector<Placement> cases{
        {20, "012", "8 3 012"}, {20, "020", "12 7 020"}, {20, "016", "8 7 016"},
        {20, "099", "0 0 001"}, {20, "", "0 0 001"},     {10, "010", "2 7 010"},
        {5, "005", "0 4 005"},  {8, "008", "0 7 008"},   {0, "007", "0 0 007"},
    };
    for (const Placement& c : cases) {
        // Empties the folder first, since a case with fewer levels would otherwise still find the
        // files of a longer one.
        std::filesystem::remove_all(folder.Path("levels"));
        std::filesystem::create_directories(folder.Path("levels"));
        const auto list = MakeList(c.levels, c.current);
        EXPECT_EQ(Place(*list), c.expected) << c.levels << " levels, " << c.current;
        // Eight, or what is left from the page's start: 5 for five levels, 0 for none. The three
        // lists run side by side and must keep the same length.
        const std::size_t shown = std::size_t(std::min(8, c.levels - list->CurrentPagePosition));
        EXPECT_EQ(list->ImageList.size(), shown);
        EXPECT_EQ(list->LevelSizeList.size(), shown);
        EXPECT_EQ(list->LevelCompletedList.size(), shown);
    }
}

// With 20 levels, index 16 would start a page at 16, but that is pulled back to 20 - 8 = 12. Index
// 12 to 15 also appear there, yet still count to page 8. An index of -1, not found, gives the
// first page.
TEST_F(LevelList, PageStartsAreMultiplesOfEightExceptTheLastPage) {
    const auto list = MakeList(20);
    const std::vector<std::pair<int, int>> indexToPage{{-1, 0}, {0, 0},  {7, 0},   {8, 8},
                                                       {11, 8}, {15, 8}, {16, 12}, {19, 12}};
    for (const auto& [index, page] : indexToPage) {
        EXPECT_EQ(list->CalculateCurrentPagePosition(index), page) << index;
    }
}

// The extension must match in case and be the last one, so "002.INI" and "003.ini.bak" drop out.
// Names are ordered character by character and not as numbers, so "10" comes before "2".
TEST_F(LevelList, ScanKeepsFilesOfTheExactExtensionInCodeUnitOrder) {
    for (const char* name : {"001.ini", "002.INI", "003.ini.bak", "readme", "10.ini", "2.ini", "1.ini"}) {
        folder.Write("levels/" + std::string(name), "");
    }
    // A folder whose name ends in the extension is listed too, as "x".
    std::filesystem::create_directories(folder.Path("levels/x.ini"));
    const auto list = MakeList(0);
    EXPECT_EQ(list->LevelList, (Names{"001", "1", "10", "2", "x"}));
    EXPECT_LT(VLLevelList::CompareStringFunction("1", "10"), 0);
    EXPECT_GT(VLLevelList::CompareStringFunction("2", "10"), 0);
}

TEST_F(LevelList, ArrowsTurnWholePagesAndTheLastPageEndsAtTheLastLevel) {
    const auto list = MakeList(20);
    Names places;
    for (const bool right : {true, true, true, false, false, false}) {
        // Starts each turn from item 2, so that the 0 afterwards shows that turning the page
        // selects its first item, even at the ends where the page stays.
        list->CurrentLevelID = 2;
        right ? list->MoveRight() : list->MoveLeft();
        places.push_back(Place(*list));
    }
    // Going left from the last page steps back a full eight, from 12 to 4, so page starts need not
    // be multiples of eight on the way back.
    EXPECT_EQ(places, (Names{"8 0 009", "12 0 013", "12 0 013", "4 0 005", "0 0 001", "0 0 001"}));

    std::filesystem::remove_all(folder.Path("levels"));
    std::filesystem::create_directories(folder.Path("levels"));
    const auto shortList = MakeList(10);
    shortList->MoveRight();
    EXPECT_EQ(Place(*shortList), "2 0 003");
    EXPECT_EQ(shortList->ImageList.size(), 8u);
}

TEST_F(LevelList, AClickOnTheRightArrowTurnsThePage) {
    const auto list = MakeList(20);
    TButton* const arrow = list->NavigationMenu->FindButton("arrowRight");
    EXPECT_EQ(arrow->y, 390.0f);
    TMousePointer& mouse = *Game->Screens.Mouse;
    // Two pixels past the button's own position, to land inside it.
    mouse.x = int(arrow->x) + 2;
    mouse.y = int(arrow->y) + 2;
    mouse.h1 = 1;
    mouse.b1 = 1;
    // Has to follow the button values and come before Manage, so that the totals include this
    // press.
    mouse.CalcButtonTotals();
    list->Manage();
    EXPECT_EQ(Place(*list), "8 0 009");
}

struct KeyCase {
    int levels;
    std::string current;
    int key;
    std::string expected;
    int page = -1; // a page start other than the placement's, as the arrows leave it
};

// Leaving a page sideways turns it: right from "016" shows page 12 and selects its first item,
// "013", not "017". Up and down move by four and stay within the page, so "002" goes down to "006"
// and no further. A move to a place without a level does nothing: of five levels, "002" has none
// below it.
TEST_F(LevelList, ArrowKeysMoveTheSelectionAcrossTheGridAndThePages) {
    const std::vector<KeyCase> cases{
        {20, "008", KEY_RIGHT, "8 0 009"},    {20, "016", KEY_RIGHT, "12 0 013"},
        {20, "020", KEY_RIGHT, "12 7 020"},   {20, "009", KEY_LEFT, "0 7 008"},
        {20, "013", KEY_LEFT, "4 7 012", 12}, {20, "001", KEY_LEFT, "0 0 001"},
        {20, "003", KEY_RIGHT, "0 3 004"},    {20, "003", KEY_LEFT, "0 1 002"},
        {20, "002", KEY_DOWN, "0 5 006"},     {20, "006", KEY_DOWN, "0 5 006"},
        {20, "006", KEY_UP, "0 1 002"},       {20, "002", KEY_UP, "0 1 002"},
        {5, "001", KEY_DOWN, "0 4 005"},      {5, "002", KEY_DOWN, "0 1 002"},
        {5, "005", KEY_RIGHT, "0 4 005"},     {8, "008", KEY_RIGHT, "0 7 008"},
    };
    for (const KeyCase& c : cases) {
        std::filesystem::remove_all(folder.Path("levels"));
        std::filesystem::create_directories(folder.Path("levels"));
        const auto list = MakeList(c.levels, c.current);
        // Sets up a page that placement would not choose: "013" would be placed on page 8 as item
        // 4, but here it is item 12 - 12 = 0 of page 12.
        if (c.page >= 0) {
            list->CurrentPagePosition = c.page;
            list->CurrentLevelID = list->GetIndexOfLevelList(c.current) - c.page;
            // The 0 rebuilds the pictures for the page as set, where a 1 would place the page
            // anew.
            list->CreateImages(0);
        }
        ccPutKeyDown(c.key);
        list->ManageKeyboard();
        EXPECT_EQ(Place(*list), c.expected) << c.levels << " levels, " << c.current << ", key " << c.key;
    }
}

// With nothing to select, the page and item stay 0 and the name given before is kept, not cleared.
TEST_F(LevelList, KeysAndButtonsDoNothingWithoutLevels) {
    const auto list = MakeList(0, "004");
    ccPutKeyDown(KEY_RIGHT);
    list->ManageKeyboard();
    list->MoveRight();
    list->MoveLeft();
    EXPECT_EQ(Place(*list), "0 0 004");
    EXPECT_TRUE(list->ImageList.empty());
}

TEST_F(LevelList, TheLeftButtonSelectsTheItemUnderThePointerAndADoubleClickAsksForIt) {
    const auto list = MakeList(5);
    // Item 1's frame is centred at (300, 157); its box reaches 80 pixels across and 50 up and down.
    Mouse(380, 207, 1);
    list->Manage();
    EXPECT_EQ(Place(*list), "0 1 002");
    EXPECT_EQ(list->StartLevel, 0);

    // The opposite corner of the same box, 300 - 80 and 157 - 50, with the button in its third
    // tick.
    Mouse(220, 107, 3);
    list->Manage();
    EXPECT_EQ(Place(*list), "0 1 002");

    // One pixel past item 1's edge at 380; item 2, centred at 500, begins at 420, so the pointer
    // is in the gap and the selection stays.
    Mouse(381, 157, 1);
    list->Manage();
    EXPECT_EQ(Place(*list), "0 1 002") << "just right of item 1 and left of item 2";

    Mouse(100, 300, 1, 1);
    list->Manage();
    EXPECT_EQ(Place(*list), "0 4 005") << "item 4, bottom row";
    EXPECT_EQ(list->StartLevel, 1);

    // Even a double click on an empty place keeps the selection, and StartLevel goes back to 0
    // instead of keeping the request of the click before.
    Mouse(300, 300, 1, 1);
    list->Manage();
    EXPECT_EQ(Place(*list), "0 4 005") << "item 5 has no level";
    EXPECT_EQ(list->StartLevel, 0);
}

TEST_F(LevelList, ThumbnailsAreMadeOncePerLevelOfThePageWithTheScreenPutBack) {
    WriteLevels(10);
    VLLevelList::Settings settings;
    settings.FolderPath = Game->Folders.DataPrefix + "levels/";
    settings.FilePrefix = "ini";
    settings.LevelCompletedFile = "Annlv";
    settings.LevelCompletedPath = Game->Folders.ProfilePath;
    auto list = VLLevelList::Create(settings);
    Names asked;
    // Notes the last seven characters of the path, the file name, with the index it was asked for.
    // It also changes the scale and clears the screen on purpose, so that the checks below can
    // tell whether CreateImages puts both back.
    list->CreateLevelImageFunction = [&](const std::string& path, int& size, const int index) {
        asked.push_back(path.substr(path.size() - 7) + " " + std::to_string(index));
        size = index * 10;
        platform::SetScale(0.16f, 0.16f);
        platform::Cls();
        return platform::Image::CreateBlank(4, 4);
    };
    list->Init();
    list->CurrentLevel = "009";
    // Values other than the defaults, so that a mere reset could not pass for a restore.
    platform::SetColor(10, 20, 30);
    platform::SetBlend(platform::BlendMode::Light);
    recorder.Clear();

    list->CreateImages(1);

    // "009" of ten levels puts the page at 2, so the files run from "003" to "010". The index
    // passed is the one in the whole list, not the place on the page.
    EXPECT_EQ(asked, (Names{"003.ini 2", "004.ini 3", "005.ini 4", "006.ini 5", "007.ini 6", "008.ini 7",
                            "009.ini 8", "010.ini 9"}));
    EXPECT_EQ(list->LevelSizeList, (Names{"20", "30", "40", "50", "60", "70", "80", "90"}));
    const std::vector<platform::DrawCall>& calls = recorder.Calls();
    ASSERT_GE(calls.size(), 2u);
    // The screen is grabbed before the first thumbnail and drawn back at the origin after the
    // last, solid and at scale 1, whatever the thumbnails left set.
    EXPECT_EQ(calls.front().op, platform::DrawOp::Grab);
    EXPECT_EQ(calls.front().width, 800.0f);
    EXPECT_EQ(calls.front().height, 600.0f);
    const platform::DrawCall& back = calls.back();
    EXPECT_EQ(back.op, platform::DrawOp::Image);
    EXPECT_EQ((std::pair{back.x, back.y}), (std::pair{0.0f, 0.0f}));
    EXPECT_EQ(back.state.blend, platform::BlendMode::Solid);
    EXPECT_EQ(back.state.scaleX, 1.0f);
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{10, 20, 30}));
    EXPECT_EQ(platform::GetBlend(), platform::BlendMode::Light);
    EXPECT_EQ(platform::GetScaleX(), 1.0f);

    // Item 4 moves to item 3 of the same page, so the pictures at hand still fit.
    asked.clear();
    list->CurrentLevelID = 4;
    ccPutKeyDown(KEY_LEFT);
    list->ManageKeyboard();
    EXPECT_TRUE(asked.empty()) << "a move within the page builds nothing";
}

TEST_F(LevelList, DrawsFramesThumbnailsAndCheckMarksOfThePage) {
    // Marks level "002" as finished for the player; it has to be written before the list reads it.
    folder.Write("profiles/Annlv.ini", "002=1\r\n");
    const auto list = MakeList(3, "002");
    const auto thumbnail = platform::Image::CreateBlank(4, 4);
    // Only the first item gets a thumbnail, which also shows that items without one are drawn as a
    // bare frame.
    list->ImageList[0] = thumbnail;
    recorder.Clear();

    list->DrawLevels();

    std::vector<std::string> drawn;
    const auto name = [](const platform::Image* image) {
        // Pictures are told apart by pointer; one that is none of these three must be the
        // thumbnail.
        for (const char* entry : {"levelhighlight", "levelback", "check"}) {
            if (images()->Find(entry)->image.get() == image) {
                return std::string(entry);
            }
        }
        return std::string("thumbnail");
    };
    for (const platform::DrawCall& call : recorder.Calls()) {
        if (call.op == platform::DrawOp::Image) {
            drawn.push_back(name(call.image) + " " + std::to_string(int(call.x)) + "," +
                            std::to_string(int(call.y)) +
                            (call.state.blend == platform::BlendMode::Light ? " light" : ""));
        }
    }
    // The thumbnail sits 6 below its frame's centre, the DrawOffsetY of the settings. The selected
    // item's frame is drawn twice, the second time with light blending, and the check mark goes 74
    // left of and 50 above the centre of the finished level.
    EXPECT_EQ(drawn, (Names{"levelback 100,157", "thumbnail 100,163", "levelhighlight 300,157",
                            "levelhighlight 300,157 light", "check 226,107", "levelback 500,157"}));
}

// The fixture writes check.png but does not load it, so its presence afterwards is the list's
// doing; it stays in the bank although the list itself is dropped at once.
TEST_F(LevelList, TheCheckMarkPictureIsLoadedWithTheList) {
    ASSERT_FALSE(images()->Contains("CHECK"));
    MakeList(1);
    EXPECT_TRUE(images()->Contains("CHECK"));
}

} // namespace
