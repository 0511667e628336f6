#include "solver/headless_game.hpp"
#include "shell/shell_state.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/host_player.hpp"
#include "common/resources_path.hpp"
#include "common/tick_delta.hpp"
#include "common/vl_mouse.hpp"
#include "gfx/game_sound.hpp"
#include "platform/draw.hpp"
#include "platform/random.hpp"
#include "play/playing.hpp"
#include "resources/globals.hpp"
#include "resources/image_bank.hpp"
#include "resources/imdb.hpp"
#include "resources/sound_bank.hpp"
#include "shell/game_instance.hpp"
#include "shell/option_values.hpp"
#include "shell/vantorel_game.hpp"
#include "solver/bot_driver.hpp"

#include <memory>
#include <stdexcept>

namespace solver {

namespace {

// The game object of a run that nobody hears: every sound effect is asked for and none is played.
class SilentGame : public TVantorelGame {
public:
    int SoundPlayEffect(const TGameSound&) override { return 0; }
};

void UseFolder(TVantorelGame& game, const std::string& folder) {
    // An empty folder is the working folder: the data paths stay relative.
    game.Folders.DataPrefix = folder.empty() ? folder : ccAddSlash(folder);
    game.Folders.SetDefaultPathsFor(folder);
    ResourcesPath() = game.Folders.DataPrefix + "data/resources/";
}

void LoadTuningValues() {
    globals() = std::make_unique<VLGlobals>();
    globals()->Load("globals.ini");
    try {
        globals()->RequireComplete();
    } catch (const TRunTimeError& error) {
        throw std::runtime_error(std::string(error.what()) + " (run the solver from the game folder)");
    }
}

void LoadPictureCatalogue() {
    imdb() = std::make_unique<VLIMDB>();
    if (imdb()->Init("imdb.ini", "") != VLIMDB::IMDB_OK) {
        throw std::runtime_error("the picture catalogue " + ResourcesPath() + "imdb.ini cannot be read");
    }
    images() = std::make_unique<TImageBank>();
    images()->SetPath(Game->Folders.ImagePath);
    // The board's effects are there to be asked for, without their sounds.
    sounds() = std::make_unique<TSoundBank>();
    for (const char* name : {"SHOOT", "HITBALL", "BIGCHAIN", "BIGBREAK", "COMBO", "DEADLOCK"}) {
        auto effect = std::make_shared<TGameSound>();
        effect->name = name;
        sounds()->Insert(name, effect);
    }
}

} // namespace

HeadlessGame::HeadlessGame(const std::string& gameFolder) {
    // A fatal error becomes an exception whose text the caller reports; no alert box opens.
    errorState().ccGraphicalErrors = 0;
    errorState().ccShowAlertHook = [](const std::string&) {};
    auto game = std::make_shared<SilentGame>();
    UseFolder(*game, gameFolder);
    SetGame(game);
    platform::SetDrawBackend(nullptr);
    shellState.OptionValues = TOptionValues{};
    Delta() = 1.0f;
    vmouse() = VLMouse();
    LoadTuningValues();
    LoadPictureCatalogue();
}

std::string HeadlessGame::Refusal(const std::string& levelFile) const {
    TPlaying board;
    return board.Init(levelFile, 0) == 1 ? std::string() : board.ReadFailure();
}

RunResult HeadlessGame::Play(const std::string& levelFile, const int seed, const double noiseDegrees,
                             const LevelBot::Goal goal) const {
    // The tuning value RandomSeed is how the game fixes the deal; seed 0, which it leaves alone, is set here.
    globals()->RandomSeed = seed;
    platform::GameRandom().Seed(seed);
    HostPlayer()->CurrentLevelPath() = levelFile;
    vmouse() = VLMouse();
    TPlaying board;
    if (board.Init(levelFile, 1) != 1) {
        throw std::runtime_error(board.ReadFailure());
    }
    const LevelBot bot(goal, noiseDegrees);
    BotDriver driver(
        board, [&bot](TPlaying& played) { return bot.Choose(played); }, noiseDegrees, std::uint32_t(seed));
    return PlayToEnd(board, driver, kShotCapPerMarble * int(board.levelBalls->Count()));
}

} // namespace solver
