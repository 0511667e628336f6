/*
 * Keeps a sorted list of level names with a window of eight onto it, and runs selection, paging
 * and drawing on that window. Create fills the fields, Init scans the folder, and CreateImages
 * builds the page's parallel lists, without which no item can be clicked or drawn. Manage then
 * moves the selection and rebuilds the page when its start changes, and Draw shows the result.
 * CurrentPagePosition, CurrentLevelID and CurrentLevel describe one choice between them, so they
 * have to change together.
 */
#include "screens/level_list.hpp"

#include "common/drawing.hpp"
#include "common/input.hpp"
#include "common/strings.hpp"
#include "common/text_drawing.hpp"
#include "common/vl_mouse.hpp"
#include "gfx/sine_counter.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/files.hpp"
#include "platform/font.hpp"
#include "platform/image.hpp"
#include "resources/game_image.hpp"
#include "resources/image_bank.hpp"
#include "screens/completed_levels.hpp"
#include "screens/kept_screen.hpp"
#include "screens/level_file_name.hpp"
#include "shell/ini_file.hpp"
#include "ui/button.hpp"
#include "ui/image_fonts.hpp"
#include "ui/menu.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Has to agree with NumLevelItems: pages are filled and drawn by this count but turned by the
// other.
constexpr int kGridItems = 8;
constexpr int kGridColumns = 4;
// Item i stands in column i % 4 and row i / 4, so item 5 is at 300, 360.
constexpr int kGridX[kGridItems] = {100, 300, 500, 700, 100, 300, 500, 700};
constexpr int kGridY[kGridItems] = {217, 217, 217, 217, 360, 360, 360, 360};
// Half the size of the box around a frame that takes the pointer.
constexpr int kItemHalfWidth = 80;
constexpr int kItemHalfHeight = 50;
constexpr float kArrowGrowth = 1.15f;

constexpr int KEY_LEFT = 37;
constexpr int KEY_UP = 38;
constexpr int KEY_RIGHT = 39;
constexpr int KEY_DOWN = 40;

platform::Image& BankPicture(const std::string& name) {
    return *images()->Find(name)->image;
}

// A completed-levels line may ask for the check mark at any time, so the picture is there beforehand.
void LoadCheckMark() {
    if (!images()->Contains("CHECK")) {
        images()->Load("check", "check", -1, 1);
    }
}

// The name of a level file of the folder, or nothing for an entry of another extension.
std::optional<std::string> LevelNameOf(const std::string& entry, const std::string& extension) {
    const std::size_t dot = entry.find_last_of('.');
    const std::string entryExtension = dot == std::string::npos ? std::string() : entry.substr(dot + 1);
    // The comparison is exact, so "007.INI" is left out when the extension is "ini".
    if (entryExtension != extension) {
        return std::nullopt;
    }
    return dot == std::string::npos ? entry : entry.substr(0, dot);
}

} // namespace

VLLevelList::~VLLevelList() = default;

std::unique_ptr<VLLevelList> VLLevelList::Create(const Settings& settings) {
    auto list = std::make_unique<VLLevelList>();
    list->DrawStartX = settings.DrawStartX;
    list->DrawStartY = settings.DrawStartY;
    list->ArrowDist = settings.ArrowDist;
    // Reads ArrowDist and DrawStartY, so those two are set before it.
    list->CreateMenu();
    list->FolderPath = settings.FolderPath;
    list->FilePrefix = settings.FilePrefix;
    list->CurrentLevel = settings.CurrentLevel;
    list->LevelSizeText = settings.LevelSizeText;
    list->NoLevelsText = settings.NoLevelsText;
    list->TrimLevelTextZeros = settings.TrimLevelTextZeros;
    list->DrawOffsetX = settings.DrawOffsetX;
    list->DrawOffsetY = settings.DrawOffsetY;
    list->LevelCompletedFile = settings.LevelCompletedFile;
    list->LevelCompletedPath = settings.LevelCompletedPath;
    list->GlowCounter = TSineCounter::Create(0.0f, 360.0f, 0.5f, 0);
    list->DrawLevelInfo = settings.DrawLevelInfo;
    LoadCheckMark();
    return list;
}

int VLLevelList::Init() {
    return ScanLevelFolder();
}

int VLLevelList::ScanLevelFolder() {
    LevelList.clear();
    // A folder that cannot be listed counts as empty, which leads to the no-levels text.
    for (const std::string& entry : platform::ListFolder(FolderPath).value_or(std::vector<std::string>())) {
        if (const std::optional<std::string> name = LevelNameOf(entry, FilePrefix)) {
            LevelList.push_back(*name);
        }
    }
    // Names compare as text, not as numbers: "002" comes before "010", but "10" before "9". Zero
    // padding is what keeps numbered levels in order.
    std::sort(LevelList.begin(), LevelList.end(),
              [](const std::string& a, const std::string& b) { return CompareStringFunction(a, b) < 0; });
    return 0;
}

int VLLevelList::CompareStringFunction(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i]) {
            // Compared as unsigned, so that bytes above 127 sort after plain letters even where
            // char is signed.
            return int(static_cast<unsigned char>(a[i])) - int(static_cast<unsigned char>(b[i]));
        }
    }
    return int(a.size()) - int(b.size());
}

int VLLevelList::CreateImages(const int recalc) {
    // A negative position means that no page has been placed yet, so the first build places one
    // even when recalc is 0.
    if (recalc != 0 || CurrentPagePosition < 0) {
        UpdateCurrentPagePosition();
    }
    ImageList.clear();
    LevelSizeList.clear();
    LevelCompletedList.clear();
    // Dropped before the build so that the completed levels are read afresh, and again after it so
    // that no old copy outlives the page.
    CompletedIniFile = nullptr;
    MakePage();
    CompletedIniFile = nullptr;
    return 0;
}

void VLLevelList::MakePage() {
    const int last = std::min(CurrentPagePosition + kGridItems, Count());
    // The thumbnails are drawn on the logical screen and grabbed; what stood there is put back after.
    std::optional<TKeptScreen> kept;
    // The screen is kept only when thumbnails will be drawn, and stays kept until the function
    // returns, after the last of them.
    if (CreateLevelImageFunction && CurrentPagePosition < last) {
        kept.emplace();
    }
    for (int i = CurrentPagePosition; i < last; ++i) {
        const std::string path = FolderPath + LevelList[std::size_t(i)] + "." + FilePrefix;
        std::shared_ptr<platform::Image> thumbnail;
        int size = 0;
        if (CreateLevelImageFunction) {
            thumbnail = CreateLevelImageFunction(path, size, i);
        }
        // Each level adds one entry to all three lists, even with a null thumbnail or size 0,
        // because one item number indexes them all and ItemExists goes by ImageList alone.
        LevelCompletedList.push_back(std::to_string(CheckLevelCompleted(path)));
        ImageList.push_back(std::move(thumbnail));
        LevelSizeList.push_back(std::to_string(size));
    }
}

int VLLevelList::UpdateCurrentPagePosition() {
    const int index = GetIndexOfLevelList(CurrentLevel);
    if (index >= 0) {
        CurrentPagePosition = CalculateCurrentPagePosition(index);
        CurrentLevelID = index - CurrentPagePosition;
        return 0;
    }
    // An unknown level name falls back to the first level; with an empty list CurrentLevel keeps
    // its old name.
    CurrentPagePosition = 0;
    CurrentLevelID = 0;
    if (Count() > 0) {
        CurrentLevel = LevelList.front();
    }
    return 0;
}

int VLLevelList::CalculateCurrentPagePosition(const int index) const {
    if (index < 0) {
        return 0;
    }
    // With 12 levels, index 9 gives min(8, 4) = 4, so the page shows 4 to 11 and the level is item
    // 5 on it. With 5 levels the second term is -3, and the page is raised to 0.
    const int page = std::min(index / NumLevelItems * NumLevelItems, Count() - NumLevelItems);
    return std::max(page, 0);
}

int VLLevelList::GetIndexOfLevelList(const std::string& name) const {
    const auto found = std::find(LevelList.begin(), LevelList.end(), name);
    return found == LevelList.end() ? -1 : int(found - LevelList.begin());
}

int VLLevelList::MoveLeft() {
    if (Count() == 0) {
        return 0;
    }
    const int old = CurrentPagePosition;
    // The last page need not start at a multiple of eight: from 4 a full step back would give -4,
    // so it stops at 0.
    CurrentPagePosition = std::max(CurrentPagePosition - NumLevelItems, 0);
    // Selects even when the page cannot turn, so the left arrow button on the first page jumps to
    // its first level. The new position has to be set by now, as Select reads it.
    Select(0);
    if (CurrentPagePosition != old) {
        CreateImages(0);
    }
    return 0;
}

int VLLevelList::MoveRight() {
    if (Count() == 0) {
        return 0;
    }
    const int old = CurrentPagePosition;
    const int lastPage = Count() - NumLevelItems;
    // With 20 levels the starts run 0, 8, 12; with fewer than eight lastPage is negative and the
    // result is 0.
    CurrentPagePosition = std::max(
        CurrentPagePosition + NumLevelItems < lastPage ? CurrentPagePosition + NumLevelItems : lastPage, 0);
    Select(0);
    if (CurrentPagePosition != old) {
        CreateImages(0);
    }
    return 0;
}

void VLLevelList::Select(const int item) {
    CurrentLevelID = item;
    // Nothing checks the index, so the caller must make sure that the item exists on the current
    // page.
    CurrentLevel = LevelList[std::size_t(CurrentPagePosition + item)];
}

int VLLevelList::CheckLevelCompleted(const std::string& levelPath) {
    if (!CompletedIniFile) {
        CompletedIniFile = vlCreateCompletedIniFileObject(LevelCompletedPath + LevelCompletedFile);
    }
    return vlIsLevelCompleted(*CompletedIniFile, vlLevelName(levelPath));
}

int VLLevelList::CreateMenu() {
    NavigationMenu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, 0);
    for (const char* arrow : {"arrowLeft", "arrowRight"}) {
        NavigationMenu->AddQuick(arrow, arrow);
        NavigationMenu->FindButton(arrow)->ScaleOnMOMax = kArrowGrowth;
    }
    NavigationMenu->MakeRow(ArrowDist);
    NavigationMenu->SetY(float(DrawStartY + 450));
    return 0;
}

int VLLevelList::Manage() {
    // Comes first so that a page turned by an arrow button is already rebuilt when the pointer is
    // tested against its items.
    ManageMenu();
    ManageGlowAnimation();
    ManageLevels();
    ManageKeyboard();
    return 0;
}

int VLLevelList::ManageMenu() {
    NavigationMenu->Manage(0.0f, 0.0f);
    if (NavigationMenu->Clicked("arrowLeft") != 0) {
        MoveLeft();
    }
    if (NavigationMenu->Clicked("arrowRight") != 0) {
        MoveRight();
    }
    return 0;
}

int VLLevelList::ManageGlowAnimation() {
    GlowCounter->Manage();
    // The absolute value keeps the glow from going below 0 in the negative half of the swing.
    Glow = 0.5f * std::fabs(GlowCounter->ratio);
    return 0;
}

int VLLevelList::ManageLevels() {
    // Cleared before the early return, so a request from an earlier tick cannot linger once the
    // list is empty.
    StartLevel = 0;
    if (Count() == 0) {
        return 0;
    }
    for (int item = 0; item < kGridItems; ++item) {
        ManageLevelItem(DrawStartX + kGridX[item], DrawStartY + kGridY[item], item);
    }
    return 0;
}

int VLLevelList::ManageLevelItem(const int x, const int y, const int item) {
    if (!ItemExists(item)) {
        return 0;
    }
    // The boxes reach 80 to each side and 50 up and down, while grid positions lie 200 and 143
    // apart, so they never overlap and at most one item takes a click.
    const bool over = vmouse().x >= x - kItemHalfWidth && vmouse().x <= x + kItemHalfWidth &&
                      vmouse().y >= y - kItemHalfHeight && vmouse().y <= y + kItemHalfHeight;
    if (!over) {
        return 0;
    }
    if (vmouse().LeftClick() != 0) {
        Select(item);
    }
    if (vmouse().DoubleClick() != 0) {
        // The request carries no item; the level it means is the one in CurrentLevel.
        StartLevel = 1;
    }
    return 0;
}

int VLLevelList::ManageKeyboard() {
    // Before the first build the position is negative, and Select would index the list with it.
    if (Count() == 0 || CurrentPagePosition < 0) {
        return 0;
    }
    for (const int key : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}) {
        if (KeyHit(key) != 0) {
            ManageArrowKey(key);
            // ManageArrowKey settles the place on the page; this brings CurrentLevel into line
            // with it, also after a page turn that had selected item 0.
            Select(CurrentLevelID);
        }
    }
    return 0;
}

void VLLevelList::ManageArrowKey(const int key) {
    const int lastItem = NumLevelItems - 1;
    const int page = CurrentPagePosition;
    switch (key) {
    case KEY_UP:
        // Item 5 moves up to 1; the top row stays where it is.
        if (CurrentLevelID >= kGridColumns) {
            CurrentLevelID -= kGridColumns;
        }
        break;
    case KEY_DOWN:
        // With 6 levels item 1 moves down to 5, but item 2 stays, since there is no level at index
        // 6.
        if (CurrentLevelID < kGridColumns && page + CurrentLevelID + kGridColumns < Count()) {
            CurrentLevelID += kGridColumns;
        }
        break;
    case KEY_LEFT:
        if (CurrentLevelID != 0) {
            --CurrentLevelID;
        } else if (MoveLeft(); CurrentPagePosition != page) {
            // MoveLeft has selected item 0, so the last item is set afterwards. It exists, because
            // a page can only turn when there are more than eight levels.
            CurrentLevelID = lastItem;
        }
        break;
    case KEY_RIGHT:
        if (CurrentLevelID == lastItem) {
            // MoveRight selects item 0, which is right on a new page; when the page did not move,
            // the selection has to go back to the last item.
            if (MoveRight(); CurrentPagePosition == page) {
                CurrentLevelID = lastItem;
            }
        } else if (page + CurrentLevelID + 1 < Count()) {
            ++CurrentLevelID;
        }
        break;
    default:
        break;
    }
}

int VLLevelList::Draw() {
    DrawMenu();
    DrawLevels();
    return 0;
}

int VLLevelList::DrawMenu() {
    if (NavigationMenu) {
        NavigationMenu->Draw(0.0f, 0.0f);
    }
    return 0;
}

int VLLevelList::DrawLevels() {
    if (Count() == 0) {
        vlDrawMultiLineText(NoLevelsText, -1.0f, float(DrawStartY + 250), FontCalibri25, 1, 1, 1, 0);
        return 0;
    }
    for (int item = 0; item < kGridItems; ++item) {
        // The same positions as in ManageLevels, so that each frame lies under its click box.
        DrawLevelImage(DrawStartX + kGridX[item], DrawStartY + kGridY[item], item);
    }
    return 0;
}

int VLLevelList::DrawLevelImage(const int x, const int y, const int item) {
    if (!ItemExists(item)) {
        return 0;
    }
    const std::string& name = LevelList[std::size_t(CurrentPagePosition + item)];
    const float fx = float(x);
    const float fy = float(y);
    if (name == CurrentLevel) {
        platform::Image& highlight = BankPicture("levelhighlight");
        ccDrawImage(highlight, fx, fy);
        const int glow = int(Glow * 255.0f);
        // A second pass adds the frame's own light on top of the first; at the full Glow of 0.5
        // its colour is 127 of 255.
        platform::SetBlend(platform::BlendMode::Light);
        platform::SetColor(glow, glow, glow);
        ccDrawImage(highlight, fx, fy);
        // The thumbnail, check mark and texts that follow, and the items after this one, count on
        // alpha blend and white.
        platform::SetBlend(platform::BlendMode::Alpha);
        platform::SetColor(255, 255, 255);
    } else {
        ccDrawImage(BankPicture("levelback"), fx, fy);
    }
    if (const std::shared_ptr<platform::Image>& thumbnail = ImageList[std::size_t(item)]) {
        ccDrawImage(*thumbnail, fx + float(DrawOffsetX), fy + float(DrawOffsetY));
    }
    if (LevelCompletedList[std::size_t(item)] == "1") {
        ccDrawImage(BankPicture("check"), fx - 74.0f, fy - 50.0f);
    }
    platform::SetImageFont(FontCalibri16);
    // Only the caption loses its zeros; the list keeps the full name, from which the file's path
    // is built.
    ccDrawTextCentred(TrimLevelTextZeros != 0 ? vlTrimLeadingZeros(name) : name, fx, fy - 60.0f, 1, 1);
    if (DrawLevelInfo != 0 && name == CurrentLevel && !LevelSizeText.empty()) {
        vlDrawMultiLineText(LevelSizeText + ": " + LevelSizeList[std::size_t(item)], -1.0f,
                            float(DrawStartY + 455), FontCalibri25, 1, 1, 1, 0);
    }
    return 0;
}
