/*
 * Plays by queueing input events that the game takes up in its next pass. Act is meant to run once
 * after each pass: it releases what the previous call pressed, waits out a fade, then hands over
 * to the handler of the current screen. On the board, step_ remembers how far the player is with
 * the level, while the pass counters, which count calls, pace the shots and the repeated menu
 * clicks.
 */
#include "soak/soak_player.hpp"

#include "common/host_player.hpp"
#include "platform/key_table.hpp"
#include "play/level_number.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"
#include "screens/game_screen.hpp"
#include "screens/level_select_screen.hpp"
#include "screens/screens.hpp"
#include "screens/title_screen.hpp"
#include "shell/game_instance.hpp"
#include "shell/vantorel_game.hpp"
#include "soak/soak_game.hpp"
#include "solver/bot_driver.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace soak {

namespace {

constexpr const char* kPlayerName = "Soak";
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
// The mass must stand still over two passes, each with its frame, before the bot reads it for a shot.
constexpr int kStillPasses = 2;
// A click on an end-of-level menu that the board has not taken yet is repeated after this many passes.
constexpr int kRetryPasses = 40;

platform::Event Input(const platform::EventKind kind, const int data, const int x = 0, const int y = 0) {
    platform::Event event;
    event.kind = kind;
    event.data = data;
    event.x = x;
    event.y = y;
    return event;
}

} // namespace

std::optional<LevelWon> SoakPlayer::Act() {
    // The release comes first in the condition so that it is sent during a fade too. A call that
    // releases something presses nothing new, so one press ends before the next begins.
    if (ReleaseHeld() || Game->Fading() != 0) {
        return std::nullopt;
    }
    const std::shared_ptr<TScreen>& screen = Game->Screens.CurrentTScreen;
    if (screen == screenSet.TitleScreen) {
        ActOnTitle();
    } else if (screen == screenSet.LevelSelectScreen) {
        ActOnLevelSelection();
    } else if (screen == screenSet.GameScreen && screenSet.GameScreen->playing) {
        return ActOnBoard(*screenSet.GameScreen->playing);
    }
    return std::nullopt;
}

void SoakPlayer::NextLevel() {
    step_ = Step::NextLevel;
    // Starting at the limit makes the first click due at once; the click sets the count to 0, and
    // a repeat waits 40 board passes.
    passesSinceClick_ = kRetryPasses;
}

void SoakPlayer::Quit() {
    game_.Send(Input(platform::EventKind::KeyDown, platform::key::LeftControl));
    // The platform marks a key that goes down while Control is held.
    platform::Event q = Input(platform::EventKind::KeyDown, platform::key::Q);
    q.withCommand = true;
    game_.Send(q);
    // Only one key and one modifier can be remembered, so nothing else may be held when this is
    // called.
    heldKey_ = platform::key::Q;
    heldModifier_ = platform::key::LeftControl;
}

// Takes several calls: clicks until the name prompt exists, types the name in one call, and
// confirms it with Return in a later one.
void SoakPlayer::ActOnTitle() {
    TTitleScreen& title = *screenSet.TitleScreen;
    if (!title.EnterName) {
        Click(*title.Menu, "play");
        return;
    }
    if (named_) {
        Key(platform::key::Return);
        return;
    }
    for (const char letter : std::string(kPlayerName)) {
        game_.Send(Input(platform::EventKind::KeyChar, letter));
    }
    named_ = true;
}

void SoakPlayer::ActOnLevelSelection() {
    Click(*screenSet.LevelSelectScreen->MainMenu, "playsmall");
}

std::optional<LevelWon> SoakPlayer::ActOnBoard(TPlaying& board) {
    if (screenSet.GameScreen->GameMenuActive() != 0) {
        // A shot's pointer can lie on the menu's button at the top; the menu goes as a player sends it away.
        Key(platform::key::Escape);
        return std::nullopt;
    }
    ++passesSinceClick_;
    switch (board.state) {
    case TPlaying::GAME_STATE_PLAYING:
        // Back in play, after a replay or on the next level, the next deadlock or win counts as
        // new.
        step_ = Step::Play;
        Play(board);
        break;
    case TPlaying::GAME_STATE_DEADLOCK:
        // The deadlock state lasts many passes; leaving Step::Play counts it once.
        if (step_ == Step::Play) {
            ++deadlocks_;
            step_ = Step::Replay;
            passesSinceClick_ = kRetryPasses;
        }
        if (passesSinceClick_ >= kRetryPasses) {
            Click(*board.deadlockMenu, "ReplayThisLevel");
        }
        break;
    case TPlaying::GAME_STATE_LEVEL_FINISH:
        if (board.LevelCompleteStage != TPlaying::LEVEL_FINISHED_STAGE_SHOW_RESULTS) {
            break;
        }
        // Only the first pass that shows the results reports the win. After that nothing is
        // clicked until NextLevel changes the step.
        if (step_ == Step::Play) {
            step_ = Step::Results;
            const TStats& stats = *board.stats;
            return LevelWon{LevelFileNumber(HostPlayer()->CurrentLevelPath()), stats.numBallsShot,
                            stats.timeMillisecs, int(std::lround(stats.FinishedScore())),
                            std::exchange(deadlocks_, 0)};
        }
        if (step_ == Step::NextLevel && passesSinceClick_ >= kRetryPasses) {
            Click(*board.endMenu, "NextLevel");
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

void SoakPlayer::Play(TPlaying& board) {
    // A moving mass sets the count to 0; the next two normal passes make it 1, then 2, and only
    // then may a shot go.
    stillPasses_ = board.levelBallsState == TPlaying::LEVEL_BALLS_STATE_NORMAL ? stillPasses_ + 1 : 0;
    if (stillPasses_ == 0) {
        // A shot kept from before the mass moved no longer fits the board, so the bot must choose
        // again.
        afterSwap_.reset();
    }
    if (stillPasses_ < kStillPasses || !solver::ReadyToShoot(board)) {
        return;
    }
    // The swap leaves the board as it was, so the shot chosen with it still holds.
    const std::optional<solver::LevelBot::Choice> choice =
        afterSwap_ ? std::exchange(afterSwap_, std::nullopt) : bot_.Choose(board);
    if (!choice) {
        return;
    }
    if (choice->swap) {
        afterSwap_ = *choice;
        // Without this the kept choice would ask for another swap instead of the shot.
        afterSwap_->swap = false;
        Click(choice->pointer.x, choice->pointer.y, kRightButton);
        return;
    }
    Click(choice->pointer.x, choice->pointer.y, kLeftButton);
}

void SoakPlayer::Click(const TMenu& menu, const std::string& button) {
    const TButton* const found = menu.FindButton(button);
    if (!found) {
        throw std::runtime_error("the screen has no button \"" + button + "\"");
    }
    const TButton& b = *found;
    // Aims at the button's middle: x 100, offset 20 and width 50 give 145.
    Click(int(b.x + b.offx) + b.w / 2, int(b.y + b.offy) + b.h / 2, kLeftButton);
    passesSinceClick_ = 0;
}

void SoakPlayer::Click(const int x, const int y, const int button) {
    game_.Send(Input(platform::EventKind::MouseMove, 0, x, y));
    game_.Send(Input(platform::EventKind::MouseDown, button, x, y));
    heldButton_ = button;
}

void SoakPlayer::Key(const int key) {
    game_.Send(Input(platform::EventKind::KeyDown, key));
    heldKey_ = key;
}

bool SoakPlayer::ReleaseHeld() {
    // The modifier needs no check here, as Quit sets it only together with a key. It goes up after
    // that key.
    const bool held = heldButton_ != 0 || heldKey_ != 0;
    if (heldButton_ != 0) {
        game_.Send(Input(platform::EventKind::MouseUp, std::exchange(heldButton_, 0)));
    }
    if (heldKey_ != 0) {
        game_.Send(Input(platform::EventKind::KeyUp, std::exchange(heldKey_, 0)));
    }
    if (heldModifier_ != 0) {
        game_.Send(Input(platform::EventKind::KeyUp, std::exchange(heldModifier_, 0)));
    }
    return held;
}

} // namespace soak
