/*
 * Lets the player pick a level and start it. Load builds the lasting parts, and Start, which needs
 * the menu from Load, makes a new level list on every entry. Logic turns button clicks and the
 * list's own StartLevel flag into fades, while Draw paints the same state. The choice travels
 * through shellState.OptionValues.CurrentLevel: ShowStandardLevelList reads it to select a level
 * and StartLevel writes it back. The shared levelData goes with the current list, so both are
 * renewed together, and DrawAwards matches its records to the selection.
 */
#include "screens/level_select_screen.hpp"
#include "screens/game_screen.hpp"
#include "screens/screens.hpp"
#include "screens/side_screen.hpp"
#include "screens/title_screen.hpp"
#include "shell/shell_state.hpp"

#include "common/drawing.hpp"
#include "common/millisecond_clock.hpp"
#include "common/screen_size.hpp"
#include "gfx/pointer_particles.hpp"
#include "gfx/sprite.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "platform/random.hpp"
#include "play/level_data.hpp"
#include "play/level_image.hpp"
#include "profiles/save_data.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/game_image.hpp"
#include "resources/game_text.hpp"
#include "resources/image_bank.hpp"
#include "resources/imdb.hpp"
#include "resources/vl_image.hpp"
#include "screens/awards_panel.hpp"
#include "screens/level_file_name.hpp"
#include "screens/level_list.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_keys.hpp"
#include "shell/game_screens.hpp"
#include "shell/game_settings.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/option_values.hpp"
#include "shell/screen_change.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/bitmap_fonts.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

namespace {

constexpr float kButtonGrowth = 1.15f;
constexpr float kPanelBackY = 445.0f;

// Ends in a slash because StartLevel appends the bare level name directly: with a DataPrefix of
// "data/" and level "012" the path becomes "data/levels/012.ini".
std::string LevelFolder() {
    return Game->Folders.DataPrefix + "levels/";
}

VLLevelList::Settings ListSettings() {
    VLLevelList::Settings settings;
    settings.FolderPath = LevelFolder();
    // The same ending, without its dot, that StartLevel puts after the level's name; the two have
    // to agree.
    settings.FilePrefix = "ini";
    settings.LevelSizeText = GameText()->FindString("Cells Field");
    settings.NoLevelsText = GameText()->FindString("No levels");
    settings.TrimLevelTextZeros = 1;
    settings.DrawOffsetX = 0;
    settings.DrawOffsetY = 6;
    // The file name contains the profile name, so profiles keep separate records of completed
    // levels: "Player1" gives "Player1lv".
    settings.LevelCompletedFile = Game->Settings.ProfileName + "lv";
    settings.LevelCompletedPath = Game->Folders.ProfilePath;
    settings.DrawStartX = 0;
    settings.DrawStartY = -60;
    settings.DrawLevelInfo = 0;
    settings.ArrowDist = 560;
    return settings;
}

std::unique_ptr<TMenu> MakeMainMenu() {
    auto menu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, 0);
    menu->AddQuick("playsmall", "playsmall")->OKButton = 1;
    // The second argument is the name used for lookups, here "back" and not the picture's
    // "backsmall". The loop below and the Clicked calls in Logic depend on it.
    menu->AddQuick("backsmall", "back");
    for (const char* name : {"playsmall", "back"}) {
        menu->FindButton(name)->ScaleOnMOMax = kButtonGrowth;
    }
    menu->MakeRow(15);
    menu->SetY(520.0f);
    return menu;
}

std::shared_ptr<VLImage> PanelPicture(const std::string& file) {
    return imdb()->GetAndLoadImage(file, -1, 1);
}

} // namespace

TLevelSelectScreen::TLevelSelectScreen() = default;

TLevelSelectScreen::~TLevelSelectScreen() = default;

int TLevelSelectScreen::Load() {
    Image = images()->Find("titlescreen")->image;
    Image->MidHandle(true);
    HeaderLoad("selectlevel", float(ScreenWidth) / 2.0f, 45.0f, 1);
    MainMenu = MakeMainMenu();
    // Needs the header made by HeaderLoad above, as it is dereferenced here.
    vlSideScreenLoaded(*Header);
    achievementBack = PanelPicture("achievementback.png");
    imgGold = PanelPicture("trophyGold.png");
    imgSilver = PanelPicture("trophySilver.png");
    // The unsigned clock value is only a source of bits, so a large one turning negative does no
    // harm: 3000000000 becomes -1294967296.
    platform::GameRandom().Seed(static_cast<std::int32_t>(GameMillisecs()));
    return 0;
}

// Does the steps of vlSideScreenStarted itself, because the list has to be built between the start
// of the fade and the restart of the fixed-rate logic.
int TLevelSelectScreen::Start() {
    TScreen::Start();
    Game->Screens.GameFade->Init(float(FADE_SPEED), FADE_IN, nullptr, FADE_HOLDS_LOGIC, FADE_FROM_START,
                                 nullptr);
    Game->Screens.Mouse->On();
    Game->Keys.IgnoreEscapeKey = 0;
    // Has to run before Play is switched on or off below, since that reads the new list's
    // LevelList.
    ShowStandardLevelList();
    // Without a level there is nothing to play.
    MainMenu->FindButton("playsmall")->Active = StandardLevelList->LevelList.empty() ? 0 : 1;
    // Making the thumbnails takes a while; the fade-in starts from here, without catching up.
    Game->Screens.FixedRateLogic->Init();
    return 0;
}

// Rebuilds the list in a fixed order: the image callback is in place before any thumbnail is made,
// and the current level is set before CreateImages, so that the thumbnails belong to that level's
// page.
int TLevelSelectScreen::ShowStandardLevelList() {
    // Destroys the old list before the new one is created; assigning the new list alone would keep
    // both alive for a moment.
    StandardLevelList = nullptr;
    levelData.clear();
    StandardLevelList = VLLevelList::Create(ListSettings());
    StandardLevelList->CreateLevelImageFunction = CreateLevelImage;
    StandardLevelList->Init();
    // The stored value is a whole path, while the list works with bare names; StartLevel does the
    // reverse and adds folder and ending again.
    StandardLevelList->CurrentLevel = vlLevelName(shellState.OptionValues.CurrentLevel);
    StandardLevelList->CreateImages(1);
    return 0;
}

int TLevelSelectScreen::Logic() {
    Header->ManageGlow();
    MainMenu->Manage(0.0f, 0.0f);
    if (MainMenu->Clicked("playsmall") != 0) {
        StartLevel();
    }
    if (MainMenu->Clicked("back") != 0) {
        FadeOutTo(screenSet.TitleScreen);
    }
    // The list is null until the first Start.
    if (StandardLevelList) {
        StandardLevelList->Manage();
        if (StandardLevelList->StartLevel != 0) {
            StartLevel();
        }
    }
    return 0;
}

// Serves both the Play button and the list's own start signal. The choice is stored before the
// fade is checked, so a call during a fade still updates CurrentLevel but starts no second fade.
int TLevelSelectScreen::StartLevel() {
    if (!StandardLevelList || StandardLevelList->LevelList.empty()) {
        return 0;
    }
    shellState.OptionValues.CurrentLevel = LevelFolder() + StandardLevelList->CurrentLevel + ".ini";
    if (Game->Screens.GameFade->Active != 0) {
        return 0;
    }
    Game->Screens.Mouse->Off();
    FadeOutTo(screenSet.GameScreen);
    return 0;
}

// Only names the destination; no fade is started here, unlike in the options screen's version.
int TLevelSelectScreen::SetEscDestination() {
    Game->Screens.DestinationTScreen = screenSet.TitleScreen;
    return 0;
}

int TLevelSelectScreen::Draw() {
    ccRestoreSolidMode();
    // The picture is drawn by its centre, as set in Load, so x and y of 0 put it in the middle of
    // the screen.
    platform::DrawImage(*Image, float(ScreenWidth) / 2.0f + x, float(ScreenHeight) / 2.0f + y);
    platform::SetBlend(platform::BlendMode::Alpha);
    Header->Draw();
    MainMenu->Draw(0.0f, 0.0f);
    if (StandardLevelList) {
        StandardLevelList->Draw();
    }
    if (achievementBack) {
        achievementBack->Draw(float(ScreenWidth2), kPanelBackY);
    }
    DrawAwards();
    return 0;
}

// Every record of the selected level gets the panel; a page shown twice has filed its records twice.
void TLevelSelectScreen::DrawAwards() const {
    if (!StandardLevelList || !currentProfile || !currentProfile->savedata || !gameFonts().BitMapFont16 ||
        !gameFonts().BitMapFont20) {
        return;
    }
    // Borrows raw pointers for the length of this call; the members and the font set keep the
    // ownership.
    const TAwardsPanelLook look{imgGold.get(), imgSilver.get(), gameFonts().BitMapFont20.get(),
                                gameFonts().BitMapFont16.get()};
    // Counts from 0, while level files and saved results count from 1: page position 20 and level
    // 4 on the page give 24, which matches file number 25 and asks for the results of level 25.
    const int selected = StandardLevelList->CurrentPagePosition + StandardLevelList->CurrentLevelID;
    for (const TLevelData& requirements : levelData) {
        if (vlLevelNumber(requirements.filename) - 1 != selected) {
            continue;
        }
        // A level without saved results yields null and gets no awards drawn.
        if (const TLevelSaveData* results = currentProfile->savedata->FindLevelSaveData(selected + 1)) {
            vlDrawAwardsPanel(requirements, *results, look);
        }
    }
}
