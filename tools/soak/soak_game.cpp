#include "soak/soak_game.hpp"
#include "shell/shell_state.hpp"

#include "common/errors.hpp"
#include "common/millisecond_clock.hpp"
#include "platform/random.hpp"
#include "screens/screen_parts.hpp"
#include "shell/display_device.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_inits.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_loop.hpp"
#include "shell/program.hpp"
#include "shell/vantorel_game.hpp"

#include <memory>
#include <optional>
#include <utility>

namespace soak {

namespace {

constexpr int kWindowHandle = 1;
constexpr std::int32_t kSeed = 1;

// A desktop with one mode whose window opens, always has the focus and shows nothing: with no window the
// drawing goes to the platform's headless backend.
class BlindDisplay final : public TDisplayDevice {
public:
    std::string DisplayProblem() const override { return {}; }
    std::vector<platform::GraphicsMode> GraphicsModes() const override { return {{1920, 1080, 32, 60}}; }
    bool OpenGLAvailable() const override { return true; }
    bool GraphicsModeExists(int, int, int) const override { return true; }
    bool OpenDisplay(int, int, int, int) override { return true; }
    std::string DisplayFailure() const override { return {}; }
    void CloseDisplay() override {}
    bool DisplayShown() const override { return true; }
    std::optional<bool> FullScreenAskedByWindowManager() override { return std::nullopt; }
    void ProcessEvents() override {}
    int KeyWindow() const override { return kWindowHandle; }
    platform::DesktopPoint DesktopSize() const override { return {1920, 1080}; }
    platform::DesktopPoint WindowOrigin(int) const override { return {}; }
    void ShowPointer() override {}
    void HidePointer() override {}
};

// The game object of the soak: the data of the game folder, the player's files in the soak's own folder.
class SoakGameObject final : public TVantorelGame {
public:
    SoakGameObject(std::string gameFolder, std::string userFolder)
        : gameFolder_(std::move(gameFolder)), userFolder_(std::move(userFolder)) {}

    int SetDefaultPaths() override { return Folders.SetDefaultPathsFor(gameFolder_); }
    int SetSubPath(const std::string& subPath, const int perUser) override {
        return Folders.SetSubPathIn(subPath, perUser, "", userFolder_);
    }

private:
    std::string gameFolder_;
    std::string userFolder_;
};

} // namespace

SoakGame::SoakGame(const std::string& gameFolder, const std::string& userFolder) {
    InstallScreenParts();
    UseGameDisplay(std::make_unique<BlindDisplay>());
    StaticSetUp();
    // The splash waits on the clock in a loop of its own inside the start: until the start returns, each
    // reading of the clock moves it on by a millisecond.
    WireGameClock([this] { return starting_ ? clockMs_++ : clockMs_; });
    platform::GameRandom().Seed(kSeed);
    shellState.GameEventSource = [this](platform::Event& event) {
        if (events_.empty()) {
            return false;
        }
        event = events_.front();
        events_.pop_front();
        return true;
    };
    shellState.MakeGameObject = [gameFolder, userFolder] {
        return std::make_shared<SoakGameObject>(gameFolder, userFolder);
    };
    errorState().ccShowAlertHook = [this](const std::string& message) { alert_ = message; };
    errorState().ccErrorBoxHook = errorState().ccShowAlertHook;
    errorState().ccExitHook = [this](const int status) { throw GameEnded{status, alert_}; };
    try {
        GameInits();
    } catch (const std::exception& error) {
        throw GameEnded{1, error.what()};
    }
    starting_ = false;
    Game->Screens.FixedRateLogic->Init();
}

SoakGame::~SoakGame() {
    if (Game) {
        Game->Kill();
    }
    WireGameClock({});
}

void SoakGame::Pass() {
    try {
        OuterLoopPass();
    } catch (const std::exception& error) {
        throw GameEnded{1, error.what()};
    }
    clockMs_ += kPassMs;
}

void SoakGame::Send(const platform::Event& event) {
    events_.push_back(event);
}

} // namespace soak
