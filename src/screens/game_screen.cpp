/*
 * Runs one level at a time and what is laid over it: the in-game menu, the quit and restart
 * questions and the message for an unreadable level. Load prepares pictures and menus, then Start
 * creates the play field, which Logic and Draw need. Requests arrive as flags such as
 * ShowQuitInput and RestartLevelFlag, which Logic turns into action at fixed points of a tick, so
 * the code that asks does not itself replace a dialog or the play field. Draw goes through the
 * same objects from back to front, dialogs last.
 */
#include "screens/game_screen.hpp"
#include "shell/shell_state.hpp"

#include "common/drawing.hpp"
#include "common/input.hpp"
#include "common/logs.hpp"
#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "common/text_drawing.hpp"
#include "gfx/animation.hpp"
#include "gfx/cross_fade.hpp"
#include "gfx/particle_list.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "platform/random.hpp"
#include "play/level_number.hpp"
#include "play/playing.hpp"
#include "profiles/save_data.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/game_image.hpp"
#include "resources/game_text.hpp"
#include "resources/image_bank.hpp"
#include "resources/imdb.hpp"
#include "resources/vl_image.hpp"
#include "screens/game_menu.hpp"
#include "screens/goal_texts.hpp"
#include "screens/just_made_selection.hpp"
#include "screens/level_select_screen.hpp"
#include "screens/screens.hpp"
#include "screens/state.hpp"
#include "screens/title_screen.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_keys.hpp"
#include "shell/game_music.hpp"
#include "shell/game_screens.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/option_values.hpp"
#include "shell/screen_change.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/bitmap_fonts.hpp"
#include "ui/button.hpp"
#include "ui/dialog_factories.hpp"
#include "ui/dialog_ok.hpp"
#include "ui/dialog_yes_no.hpp"
#include "ui/menu.hpp"

#include <string>

namespace {

constexpr int KEY_ESCAPE = 27;
constexpr float MENU_BUTTON_GROWTH = 1.15f;
constexpr float MENU_BUTTON_CORNER = 10.0f;
constexpr float GAME_MENU_TOP = 246.0f;
constexpr float GOALS_TOP = 8.0f;
constexpr float SCORE_GOAL_X = 105.0f;
constexpr float BALLS_GOAL_X = 350.0f;
constexpr float TIME_GOAL_X = 600.0f;
constexpr float QUIT_NOTE_TOP = 265.0f;
// The in-game menu stays drawn under a question, its buttons idle: the veil sets it back.
constexpr float QUESTION_DIM = 0.5f;
// The dialog picture's width less its borders: the message of an unreadable level wraps within it.
constexpr int LEVEL_ERROR_WRAP = 460;

// The play field's reason for refusing the level, with the level's folder left out so that it fits the
// message box.
std::string RefusalReason(const std::string& failure) {
    const std::string& path = shellState.OptionValues.CurrentLevel;
    const std::size_t slash = path.find_last_of('/');
    // For the level "a/b.txt", the failure "a/b.txt: bad" becomes "b.txt: bad". A text that does
    // not begin with the path, or a path without a slash, is passed on whole.
    if (slash == std::string::npos || failure.rfind(path, 0) != 0) {
        return failure;
    }
    return path.substr(slash + 1) + failure.substr(path.size());
}

void Drop(std::unique_ptr<TDialogYesNo>& dialog) {
    dialog->Kill();
    dialog = nullptr;
}

void DisableButtons() {
    if (screenSet.states) {
        screenSet.states->disableButtons = 1;
    }
}

} // namespace

TGameScreen::TGameScreen() = default;

TGameScreen::~TGameScreen() = default;

std::shared_ptr<platform::Image> TGameScreen::BackgroundPicture(const int n) {
    std::shared_ptr<platform::Image> picture = images()->Find("gamescreen" + std::to_string(n))->image;
    // Handled by its middle because Draw and the cross fade place it at the centre of the screen.
    picture->MidHandle(true);
    return picture;
}

int TGameScreen::Load() {
    QuitInput = nullptr;
    // Whatever was still open or running when the screen was last left belongs to that visit.
    RestartInput = nullptr;
    LevelError = nullptr;
    CrossFade = nullptr;
    const int type = shellState.OptionValues.BackgroundType;
    // 0 stands for the cycle, which starts at a random background; another value is the fixed
    // background's number.
    LastImage = type != 0 ? type : platform::GameRandom().Int(1, NUM_BACKGROUNDS);
    Image = BackgroundPicture(LastImage);
    Game->Screens.Mouse->ParticleList->Clear();
    Game->Screens.Mouse->ParticleFunc = nullptr;
    Game->MusicPart.FadeMusic = 0;
    Menu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, 10);
    Menu->AddNew("menu", "menumo", "", 0, 0, 1)->ScaleOnMOMax = MENU_BUTTON_GROWTH;
    Menu->SetX(MENU_BUTTON_CORNER);
    Menu->SetY(MENU_BUTTON_CORNER);
    imgTopMenu = imdb()->GetAndLoadImage("topmenu.png", -1, 0);
    gameMenu = std::make_unique<TGameMenu>(*this);
    gameMenu->Load();
    // Comes after gameMenu->Load, which centres the buttons; only their top is then moved.
    gameMenu->Menu->SetY(GAME_MENU_TOP);
    ShowQuitInput = 0;
    if (imdb()->HasFailed() == 1) {
        vPrint("IMDB Error: " + imdb()->GetErrorMessage());
    }
    return 0;
}

int TGameScreen::Start() {
    TScreen::Start();
    Game->Screens.GameFade->Init(float(FADE_SPEED), FADE_IN, nullptr, FADE_HOLDS_LOGIC, FADE_FROM_START,
                                 nullptr);
    ShouldGoToMenuFlag = 0;
    Game->Keys.IgnoreEscapeKey = 1;
    ccFlushAll();
    NewPlayField();
    // Reading the level takes a while, which the logic is not to catch up.
    Game->Screens.FixedRateLogic->Init();
    return 0;
}

void TGameScreen::NewPlayField() {
    // Kept even when Init fails, so that Draw still has an object to call while LevelError is
    // open.
    playing = std::make_unique<TPlaying>(this);
    if (playing->Init("", 1) != 0) {
        return;
    }
    const std::string message = vlGameText("Level Not Read") + "\r\n" + RefusalReason(playing->ReadFailure());
    LevelError = vlErrorDialog(message);
    // The wrap width goes in before the size and the position are worked out.
    LevelError->SetWordWrap(LEVEL_ERROR_WRAP);
    LevelError->CalcAll();
    LevelError->MenuPosition();
}

int TGameScreen::Logic() {
    if (CrossFade) {
        // Runs before the early returns below, so a background change finishes under the level
        // message too.
        CrossFade->Manage();
        if (CrossFade->Anim->Active == 0) {
            CrossFade = nullptr;
        }
    }
    if (LevelError) {
        CloseLevelError();
        return 0;
    }
    CheckInputDialogs();
    Menu->Manage(0.0f, 0.0f);
    if (Menu->Clicked("menu") != 0 || KeyDown(KEY_ESCAPE) == 1) {
        ToggleGameMenu();
    }
    if (ShouldGoToMenuFlag == 1) {
        GoMainMenu();
        ShouldGoToMenuFlag = 0;
    }
    if (!RunGameMenu()) {
        // Escape has just sent the menu into its fade-out; the play field waits for the next tick.
        return 0;
    }
    OpenRequestedQuestions();
    playing->Logic();
    // Acted on only after playing->Logic() has returned, since NewPlayField destroys the old play
    // field, which must not happen inside one of its own methods.
    if (RestartLevelFlag == 1) {
        RestartLevelFlag = 0;
        NewPlayField();
        // A fixed background stays through a restart; only the cycle moves on.
        if (shellState.OptionValues.BackgroundType == 0) {
            AdvanceBackground();
        }
    }
    return 0;
}

void TGameScreen::CloseLevelError() {
    if (LevelError->Manage() == 0) {
        return;
    }
    LevelError->Kill();
    LevelError = nullptr;
    FadeToLevelSelection();
}

void TGameScreen::ToggleGameMenu() {
    if (gameMenu->Active == 1) {
        gameMenu->Hide();
    } else {
        gameMenu->Show(1);
    }
}

bool TGameScreen::RunGameMenu() {
    if (gameMenu->Active != 1) {
        return true;
    }
    if (KeyHit(KEY_ESCAPE) == 1) {
        gameMenu->Hide();
        return false;
    }
    // At 0 the restart question awaits its answer and the menu stands still, fades included.
    if (gameMenu->processButtons == 1) {
        gameMenu->Logic();
    }
    // Selected holds the choice of the last Logic run, and the next run resets it first, so one
    // click asks once.
    if (gameMenu->Selected == TGameMenu::SELECTED_BACK_TO_MENU) {
        ShowQuitInput = 1;
    }
    return true;
}

void TGameScreen::OpenRequestedQuestions() {
    if (ShowQuitInput == 1) {
        // Opened after CheckInputDialogs has run, so a new question gets its first Manage in the
        // next tick. Clearing the flag below keeps it from being made again.
        QuitInput = vlMakeDialogYesNo(vlGameText("Exit Message 1"));
        QuitInput->DimBackground = QUESTION_DIM;
        ShowQuitInput = 0;
    }
    if (ShowRestartInput == 1) {
        RestartInput = vlMakeDialogYesNo(vlGameText("Restart Game"));
        RestartInput->DimBackground = QUESTION_DIM;
        ShowRestartInput = 0;
    }
}

void TGameScreen::AdvanceBackground() {
    // Wraps from NUM_BACKGROUNDS to 1, not to 0, which is no picture but the cycle setting.
    const int next = LastImage + 1 > NUM_BACKGROUNDS ? 1 : LastImage + 1;
    const std::shared_ptr<platform::Image> old = BackgroundPicture(LastImage);
    // Image already holds the new picture, so Draw has it as soon as the finished cross fade is
    // dropped.
    Image = BackgroundPicture(next);
    CrossFade = TCrossFade::Create(old, Image, CROSS_FADE_MS);
    CrossFade->SetImage1Coords(float(ScreenWidth) / 2.0f, float(ScreenHeight) / 2.0f);
    CrossFade->SetImage2Coords(float(ScreenWidth) / 2.0f, float(ScreenHeight) / 2.0f);
    LastImage = next;
}

int TGameScreen::CheckInputDialogs() {
    if (QuitInput) {
        AnswerQuitInput();
    }
    if (RestartInput) {
        AnswerRestartInput();
    }
    return 0;
}

void TGameScreen::AnswerQuitInput() {
    DisableButtons();
    const int answer = QuitInput->Manage();
    // 0 means no answer yet and 1 means yes; another answer just closes the question.
    if (answer == 0) {
        return;
    }
    if (answer == 1) {
        BackToMenu();
    }
    Drop(QuitInput);
    DoJustMadeSelectionCode();
}

void TGameScreen::AnswerRestartInput() {
    DisableButtons();
    const int answer = RestartInput->Manage();
    if (answer == 0) {
        return;
    }
    // Either answer wakes the menu, which Restart had put on hold; without this a refusal would
    // leave its buttons dead.
    gameMenu->processButtons = 1;
    if (answer == 1) {
        // Unlike a restart through RestartLevelFlag, this one keeps the background even in the
        // cycle.
        NewPlayField();
        gameMenu->Hide();
    }
    Drop(RestartInput);
    DoJustMadeSelectionCode();
}

int TGameScreen::GoMainMenu() {
    Game->MusicFadeOutSet(FADE_SPEED);
    FadeOutTo(screenSet.TitleScreen);
    Game->SoundStop();
    return 0;
}

// Leaves for the title screen like GoMainMenu, but without asking for the music fade or stopping
// the sounds.
int TGameScreen::BackToMenu() {
    FadeOutTo(screenSet.TitleScreen);
    return 0;
}

int TGameScreen::Draw() {
    platform::SetBlend(platform::BlendMode::Alpha);
    if (CrossFade) {
        CrossFade->Draw();
    } else if (Image) {
        platform::DrawImage(*Image, float(ScreenWidth) / 2.0f, float(ScreenHeight) / 2.0f, 0);
    }
    playing->Draw();
    if (imgTopMenu) {
        imgTopMenu->Draw(0.0f, 0.0f);
    }
    Menu->Draw(0.0f, 0.0f);
    platform::SetColor(255, 255, 255);
    TakeSavedResults();
    DrawGoals();
    if (gameMenu->Active == 1) {
        gameMenu->Draw();
    }
    DrawDialogs();
    return 0;
}

void TGameScreen::TakeSavedResults() {
    const std::shared_ptr<TSaveData> saveData = currentProfile ? currentProfile->savedata : nullptr;
    const TLevelSaveData* saved =
        saveData ? saveData->FindLevelSaveData(LevelFileNumber(shellState.OptionValues.CurrentLevel))
                 : nullptr;
    // Without a saved record tmpSD keeps its last values, and the goals are still drawn from them.
    if (saved == nullptr) {
        vPrint("TGameScreen.Draw(): sd is null");
        return;
    }
    // While the level is won the play field records the new results; the goals stay as they were.
    if (playing->state != TPlaying::GAME_STATE_LEVEL_FINISH) {
        // Starts from an empty record and copies just the three results, so its other fields keep
        // their defaults.
        tmpSD = TLevelSaveData{};
        tmpSD.highscore = saved->highscore;
        tmpSD.fewestMarbles = saved->fewestMarbles;
        tmpSD.fastestTime = saved->fastestTime;
    }
}

void TGameScreen::DrawGoals() {
    // A level that was not read has no goals to show under its message.
    if (!playing->stats || playing->levelRead == 0) {
        return;
    }
    const TStats& stats = *playing->stats;
    TBitmapFont& font = *gameFonts().BitMapFont20;
    scoreGoal.Draw(ScoreGoalText(stats, tmpSD), SCORE_GOAL_X, GOALS_TOP, font, 0, 0, 1, 0);
    ballsGoal.Draw(BallsGoalText(stats, tmpSD), BALLS_GOAL_X, GOALS_TOP, font, 0, 0, 1, 0);
    // Measured before drawing: this text starts furthest right of the three, and WithinScreenLeft
    // takes its width to choose the left edge.
    const std::string time = TimeGoalText(stats, tmpSD);
    timeGoal.Draw(time, WithinScreenLeft(TIME_GOAL_X, font.StringWidth(time)), GOALS_TOP, font, 0, 0, 1, 0);
}

int TGameScreen::DrawDialogs() {
    if (QuitInput) {
        QuitInput->Draw();
        // Drawn after the dialog, so the note lies on top of its picture.
        vlDrawBitmapText(vlGameText("Exit Message 2"), float(ScreenWidth) / 2.0f, QUIT_NOTE_TOP,
                         *gameFonts().BitMapFont20, 0, 0, 1, 1);
    }
    if (RestartInput) {
        RestartInput->Draw();
    }
    if (LevelError) {
        LevelError->Draw();
    }
    return 0;
}

int TGameScreen::SetEscDestination() {
    return 0;
}

int TGameScreen::GameMenuActive() const {
    // Counts the fade-out too, as Active stays 1 until it ends; before Load there is no menu and
    // the answer is 0.
    return gameMenu && gameMenu->Active == 1 ? 1 : 0;
}

// True only with a play field in its playing state and no menu, question or level message over it.
bool TGameScreen::LevelInPlay() const {
    return playing && playing->state == TPlaying::GAME_STATE_PLAYING && GameMenuActive() == 0 &&
           DoNotProcessLogic() == 0;
}

int TGameScreen::DoNotProcessLogic() const {
    return QuitInput || RestartInput || LevelError ? 1 : 0;
}

void TGameScreen::RestartLevel() {
    // Only notes the request; Logic carries it out after the play field's own tick.
    RestartLevelFlag = 1;
}

void TGameScreen::ShouldGoToMenu() {
    ShouldGoToMenuFlag = 1;
}

void TGameScreen::FadeToLevelSelection() {
    FadeOutTo(screenSet.LevelSelectScreen);
}
