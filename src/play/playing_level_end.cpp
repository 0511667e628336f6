#include "gfx/sparks.hpp"
#include "play/playing.hpp"

#include "common/game_values.hpp"
#include "common/host_folders.hpp"
#include "common/host_player.hpp"
#include "common/millisecond_clock.hpp"
#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "common/strings.hpp"
#include "common/tick_delta.hpp"
#include "gfx/particle_list.hpp"
#include "gfx/victory_particles.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "play/level_file.hpp"
#include "play/level_number.hpp"
#include "play/play_host.hpp"
#include "play/play_images.hpp"
#include "play/spinning_text.hpp"
#include "play/stats.hpp"
#include "profiles/level_results.hpp"
#include "profiles/save_data.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/game_image.hpp"
#include "resources/globals.hpp"
#include "resources/image_bank.hpp"
#include "resources/vl_image.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

#include <cstdint>
#include <string>
#include <string_view>

// The won level's end: the banner, the fade-in of the results, the fireworks, the recorded results and the
// end menu; and the deadlock menu.

namespace {

constexpr const char* NEXT_LEVEL = "NextLevel";
constexpr const char* REPLAY_LEVEL = "ReplayThisLevel";
constexpr const char* SELECT_LEVEL = "SelectLevel";
constexpr const char* EXIT_TO_MENU = "ExitToMenu";
constexpr float BUTTON_GROWTH = 1.15f;
constexpr int END_MENU_TOP = 380;
constexpr int FLASH_FRAMES = 6;
constexpr float RESULTS_FADE_PER_TICK = 0.007f;
constexpr int FIREWORKS_FADE_MS = 1000;
constexpr int BURST_MIN_MS = 250;
constexpr int BURST_MAX_MS = 750;
constexpr int BURST_MARGIN = 100; // bursts keep this far from the screen's edges
constexpr int BURST_SPARKS = 50;

std::string LevelPath(const int number) {
    return HostFolders()->DataFolder() + "levels/" + ccPadWithZeros(std::to_string(number), 3) + ".ini";
}

// Whether the level file can be read and played; a level file the reader refuses cannot.
bool LevelPlayable(const std::string& path) {
    const auto bytes = platform::ReadFileBytes(path);
    if (!bytes) {
        return false;
    }
    try {
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        ReadLevelFile(path, text, globals()->LevelWidth, globals()->LevelHeight);
    } catch (const TLevelFileError&) {
        return false;
    }
    return true;
}

// A level after this one that can be played; the last level has none.
bool NextLevelPlayable(const int level) {
    return level >= 1 && level < gameNumLevels() && LevelPlayable(LevelPath(level + 1));
}

std::shared_ptr<platform::Image> BannerPicture(const TPlayImages& pictures) {
    if (!pictures.LevelComplete || !pictures.LevelComplete->image) {
        return nullptr;
    }
    return pictures.LevelComplete->image->image;
}

std::unique_ptr<TMenu> MakeEndMenu(const bool nextLevelPlayable) {
    auto menu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, 10);
    for (const char* name : {NEXT_LEVEL, REPLAY_LEVEL, SELECT_LEVEL, EXIT_TO_MENU}) {
        menu->AddQuick(name, "")->ScaleOnMOMax = BUTTON_GROWTH;
    }
    TButton& next = *menu->FindButton(NEXT_LEVEL);
    next.OKButton = 1;
    if (nextLevelPlayable) {
        next.Disabled = 0;
        next.ClickDisabled = 1;
        next.Active = 1;
    } else {
        next.LoadDisabled("NextLevelDis");
        next.Disabled = 1;
        next.ClickDisabled = 0;
    }
    menu->SetX(float(ScreenWidth2 - 63));
    menu->SetY(float(END_MENU_TOP));
    return menu;
}

void RunBanner(TPlaying& playing) {
    playing.spinLevelComplete->Logic();
    if (!sparkState.VictoryParticles) {
        sparkState.VictoryParticles = std::make_shared<TParticleList>();
    }
    if (playing.spinLevelComplete->Finish() != 0) {
        playing.LevelCompleteStage = TPlaying::LEVEL_FINISHED_STAGE_FADE_TO_RESULTS;
    }
}

void FadeInResults(TPlaying& playing) {
    playing.faderResults += Delta() * RESULTS_FADE_PER_TICK;
    if (playing.faderResults < 1.0f) {
        return;
    }
    playing.LevelCompleteStage = TPlaying::LEVEL_FINISHED_STAGE_SHOW_RESULTS;
    playing.faderResults = 1.0f;
    // The results were recorded when the board emptied, with the adder already counted in; here the score
    // shown catches up with them. Recording again would only write the same results a second time.
    playing.stats->FinishScoreAdder();
    if (sparkState.VictoryParticles) {
        sparkState.VictoryParticles->FadeAll(FIREWORKS_FADE_MS);
    }
}

// The requests that end the board go to the in-game screen; a board without one has nowhere to go.
void RestartLevel(TPlayHost* host) {
    if (host != nullptr) {
        host->RestartLevel();
    }
}

void FadeToLevelSelection(TPlayHost* host) {
    if (host != nullptr) {
        host->FadeToLevelSelection();
    }
}

void GoToNextLevel(TPlayHost* host, const int level) {
    if (host != nullptr) {
        HostPlayer()->CurrentLevelPath() = LevelPath(level + 1);
        host->RestartLevel();
    }
}

void GoToTitleScreen(TPlayHost* host) {
    if (host != nullptr) {
        host->ShouldGoToMenu();
    }
}

void RunEndMenu(TPlaying& playing) {
    const int level = LevelFileNumber(HostPlayer()->CurrentLevelPath());
    TMenu& menu = *playing.endMenu;
    menu.Manage(0.0f, 0.0f);
    if (menu.Clicked(NEXT_LEVEL) != 0) {
        GoToNextLevel(playing.host, level);
    }
    if (menu.Clicked(REPLAY_LEVEL) != 0) {
        RestartLevel(playing.host);
    }
    if (menu.Clicked(SELECT_LEVEL) != 0) {
        FadeToLevelSelection(playing.host);
    }
    if (menu.Clicked(EXIT_TO_MENU) != 0) {
        GoToTitleScreen(playing.host);
    }
}

void MakeBurst() {
    platform::Random& random = platform::GameRandom();
    const int y = random.Int(BURST_MARGIN, ScreenHeight - BURST_MARGIN);
    const int x = random.Int(BURST_MARGIN, ScreenWidth - BURST_MARGIN);
    VictoryParticlesMake(float(x), float(y), images()->Find("particle2"), BURST_SPARKS);
}

} // namespace

int TPlaying::LogicDeadlock() {
    deadlockMenu->Manage(0.0f, 0.0f);
    if (deadlockMenu->Clicked(REPLAY_LEVEL) != 0) {
        RestartLevel(host);
    }
    if (deadlockMenu->Clicked(SELECT_LEVEL) != 0) {
        FadeToLevelSelection(host);
    }
    return 0;
}

int TPlaying::StartFinishLevelState() {
    state = GAME_STATE_LEVEL_FINISH;
    spinLevelComplete = std::make_unique<VLSpinningText>();
    spinLevelComplete->Init(BannerPicture(*playImages));
    endMenu = MakeEndMenu(NextLevelPlayable(LevelFileNumber(HostPlayer()->CurrentLevelPath())));
    drawFlash = FLASH_FRAMES;
    return 0;
}

int TPlaying::LogicLevelFinish() {
    ProcessLevelBalls();
    allowNewBall = 0;
    switch (LevelCompleteStage) {
    case LEVEL_FINISHED_STAGE_SPINNING:
        RunBanner(*this);
        break;
    case LEVEL_FINISHED_STAGE_FADE_TO_RESULTS:
        FadeInResults(*this);
        break;
    case LEVEL_FINISHED_STAGE_SHOW_RESULTS:
        RunEndMenu(*this);
        break;
    default:
        break;
    }
    ProcessVictoryParticles();
    return 0;
}

int TPlaying::ProcessVictoryParticles() {
    if (!sparkState.VictoryParticles) {
        return 0;
    }
    const auto threshold = std::uint32_t(platform::GameRandom().Int(BURST_MIN_MS, BURST_MAX_MS));
    const std::uint32_t now = GameMillisecs();
    if (MillisecsBetween(std::uint32_t(sparkState.LastVictoryParticle), now) >= threshold &&
        LevelCompleteStage != LEVEL_FINISHED_STAGE_SHOW_RESULTS) {
        sparkState.LastVictoryParticle = int(now);
        MakeBurst();
    }
    sparkState.VictoryParticles->Move();
    return 0;
}

int TPlaying::SaveAfterLevelComplete() {
    const int number = LevelFileNumber(HostPlayer()->CurrentLevelPath());
    if (number < 1 || number > gameNumLevels() || !currentProfile || !currentProfile->savedata) {
        return 0;
    }
    // Without a record nothing is written, so the mark of play not yet saved stays for the end of the run.
    if (currentProfile->savedata->FindLevelSaveData(number) == nullptr) {
        return 0;
    }
    // This runs when the board empties, while the adder still drains into the score shown: the score kept
    // is the one the adder will end on.
    const TLevelResult result{ccTrunc(stats->FinishedScore()), stats->timeMillisecs, stats->numBallsShot,
                              stats->MetAllGold()};
    vlSaveLevelResults(number, result);
    return 0;
}
