#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TIniFile;
class TMenu;
class TSineCounter;

namespace platform {
class Image;
}

// The paged chooser of level files: the files of one folder, sorted by name, eight to a page on a grid of
// four columns and two rows, each with its frame, thumbnail, caption and check mark; arrow buttons and
// arrow keys turn pages, the mouse and the arrow keys select, a double click asks for the level.
class VLLevelList {
public:
    // Makes a level's thumbnail from its path; may set the level's size (its number of cells). The third
    // argument is the level's index in the list.
    using ImageFunction = std::function<std::shared_ptr<platform::Image>(const std::string&, int&, int)>;

    // What the creator hands in; the fields of the same names take them.
    struct Settings {
        std::string FolderPath; // ending with "/"
        std::string FilePrefix; // the extension of level files, without the dot
        std::string CurrentLevel;
        std::string LevelSizeText;
        std::string NoLevelsText;
        int TrimLevelTextZeros = 1;
        int DrawOffsetX = 0;
        int DrawOffsetY = 0;
        std::string LevelCompletedFile = "standard";
        std::string LevelCompletedPath; // ending with "/"
        int DrawStartX = 0;
        int DrawStartY = 0;
        int DrawLevelInfo = 1;
        int ArrowDist = 0;
    };

    // A list with its arrow menu, its glow counter and the check-mark picture; the folder is not scanned
    // yet and the page is not placed.
    static std::unique_ptr<VLLevelList> Create(const Settings& settings);
    ~VLLevelList();

    // Scans the folder. Returns 0.
    int Init();
    int ScanLevelFolder();
    // The order of level names: by code unit, then the shorter first.
    static int CompareStringFunction(const std::string& a, const std::string& b);

    // Builds the shown page (thumbnails, sizes, check marks), first placing it around CurrentLevel when
    // recalc is not 0; the first build must place it. The thumbnails borrow the logical screen, so a page
    // is built only from logic, never while a frame is drawn. Returns 0.
    int CreateImages(int recalc);
    int UpdateCurrentPagePosition();
    // The start of the page that shows the index: a multiple of the page size, except that the last page
    // always ends at the last level.
    int CalculateCurrentPagePosition(int index) const;
    // -1 when no level has the name.
    int GetIndexOfLevelList(const std::string& name) const;
    // Turn a page, selecting its first level. Return 0.
    int MoveLeft();
    int MoveRight();
    // 1 when the completed-levels file marks the level of the path as completed; the file is read once
    // per page build.
    int CheckLevelCompleted(const std::string& levelPath);
    int CreateMenu();

    // One logic tick: the arrows, the glow, the mouse on the items, the arrow keys. Returns 0.
    int Manage();
    int ManageMenu();
    int ManageGlowAnimation();
    int ManageLevels();
    int ManageKeyboard();
    int ManageLevelItem(int x, int y, int item);

    // One frame: the arrows, then the items (or the no-levels text). Expects the alpha blend and white.
    int Draw();
    int DrawMenu();
    int DrawLevels();
    int DrawLevelImage(int x, int y, int item);

    std::unique_ptr<TMenu> NavigationMenu;
    std::string FolderPath;
    std::string FilePrefix;
    std::string LevelCompletedFile = "standard";
    std::string LevelCompletedPath;
    std::vector<std::string> LevelList;                      // every level's name, sorted
    std::vector<std::shared_ptr<platform::Image>> ImageList; // the shown page's thumbnails; null for none
    std::vector<std::string> LevelSizeList;                  // the shown page's sizes, as decimal text
    std::vector<std::string> LevelCompletedList;             // "1" or "0" for each level of the page
    std::unique_ptr<TIniFile> CompletedIniFile;              // only while a page is built
    int CurrentPagePosition = -1;                            // list index of the page's first level
    std::string CurrentLevel;                                // the selected level's name
    int CurrentLevelID = 0;                                  // the selected level's place on the page
    int StartLevel = 0;                                      // 1 in the tick of a double click
    std::string LevelSizeText = "Cards";
    std::string NoLevelsText = "There are no levels currently available";
    int TrimLevelTextZeros = 1;
    int DrawOffsetX = 0; // of a thumbnail from its grid position
    int DrawOffsetY = 0;
    int DrawStartX = 0; // of the whole grid, the arrows and the texts
    int DrawStartY = 0;
    int DrawLevelInfo = 1;
    int ArrowDist = 0; // between the two arrows
    std::unique_ptr<TSineCounter> GlowCounter;
    float Glow = 0.0f; // of the selected frame, 0 .. 0.5
    int NumLevelItems = 8;
    ImageFunction CreateLevelImageFunction;

private:
    int Count() const { return int(LevelList.size()); }
    bool ItemExists(int item) const { return item >= 0 && item < int(ImageList.size()); }
    // Selects the item of the shown page.
    void Select(int item);
    void MakePage();
    void ManageArrowKey(int key);
};
