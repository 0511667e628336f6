/*
 * Plays a board by writing the shared mouse state and running the board's logic, one Tick at a
 * time. Once the marble mass has stood still long enough, a tick asks the chooser for a move and
 * turns it into a click; a swap takes one click and its shot a later one.
 */
#include "solver/bot_driver.hpp"

#include "common/millisecond_clock.hpp"
#include "common/vl_mouse.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/playing.hpp"

#include <cmath>
#include <utility>

namespace solver {

namespace {

// The range of the cannon's aims, as its aiming gives them.
constexpr int kLowestAim = -269;
constexpr int kHighestAim = 90;

bool AimAllowed(const TCannon& cannon, const int aim) {
    TCannon aimed = cannon;
    aimed.angle = aim;
    aimed.CheckWrongAngle();
    return aimed.isWrongAngle == 0;
}

// Brings an angle less than a full turn outside the range back into it: 95 becomes -265 and -272
// becomes 88.
int Wrapped(const int aim) {
    if (aim < kLowestAim) {
        return aim + 360;
    }
    return aim > kHighestAim ? aim - 360 : aim;
}

} // namespace

bool ReadyToShoot(const TPlaying& board) {
    const auto& ball = board.cannon->currentBall;
    return ball && ball->state == TBall::BALL_STATE_READY_TO_FLY && board.allowNewBall != 0;
}

BotDriver::BotDriver(TPlaying& board, Chooser chooser, const double noiseDegrees,
                     const std::uint32_t noiseSeed)
    : board_(board), chooser_(std::move(chooser)), noiseDegrees_(noiseDegrees), noise_(noiseSeed) {
    // The clock callback holds this object's address, so the destructor must unhook it.
    WireGameClock([this] { return clockMs_; });
}

BotDriver::~BotDriver() {
    WireGameClock({});
}

void BotDriver::Tick() {
    vmouse().MBL = 0;
    vmouse().MBR = 0;
    std::optional<int> aim;
    // More than three still ticks in a row are sure to include a drawn frame, since every third
    // tick draws.
    if (board_.state == TPlaying::GAME_STATE_PLAYING && stillTicks_ > kTicksPerFrame &&
        ReadyToShoot(board_)) {
        aim = Act();
    }
    board_.Logic();
    if (aim && board_.cannon->angle != *aim) {
        ++misaimed_;
    }
    clockMs_ += kTickMs;
    stillTicks_ = board_.levelBallsState == TPlaying::LEVEL_BALLS_STATE_NORMAL ? stillTicks_ + 1 : 0;
    // Once the mass moves, a shot remembered from a swap was chosen for a board that is gone.
    if (stillTicks_ == 0) {
        afterSwap_.reset();
    }
    if (ticks_ % kTicksPerFrame == kTicksPerFrame - 1) {
        board_.Draw();
    }
    ++ticks_;
    ++ticksWithoutShot_;
}

std::optional<int> BotDriver::Act() {
    // The swap leaves the board as it was, so the shot chosen with it still holds.
    const std::optional<LevelBot::Choice> choice =
        afterSwap_ ? std::exchange(afterSwap_, std::nullopt) : chooser_(board_);
    if (!choice) {
        return std::nullopt;
    }
    if (choice->swap) {
        vmouse().MBR = 1;
        afterSwap_ = *choice;
        afterSwap_->swap = false;
        return std::nullopt;
    }
    const int aim = Noisy(choice->aim);
    // An unmoved aim keeps the chooser's pointer; a moved one needs its own, and if none is found
    // this tick makes no shot.
    const std::optional<LevelBot::Pointer> pointer =
        aim == choice->aim ? choice->pointer : LevelBot::PointerFor(*board_.cannon, aim);
    if (!pointer) {
        return std::nullopt;
    }
    vmouse().x = pointer->x;
    vmouse().y = pointer->y;
    vmouse().MBL = 1;
    ++shots_;
    ticksWithoutShot_ = 0;
    return aim;
}

int BotDriver::Noisy(const int aim) {
    if (noiseDegrees_ <= 0.0) {
        return aim;
    }
    std::uniform_real_distribution<double> error(-noiseDegrees_, noiseDegrees_);
    const int wanted = int(std::lround(double(aim) + error(noise_)));
    // An error into the wall beside the cannon ends at the edge of the allowed window, as a player's would.
    const int step = wanted < aim ? 1 : -1;
    // Stays unwrapped while stepping, so that it meets aim at the latest: with aim 88 and wanted
    // 93 it tests 93 as -267, then 92 as -268.
    int noisy = wanted;
    while (noisy != aim && !AimAllowed(*board_.cannon, Wrapped(noisy))) {
        noisy += step;
    }
    return Wrapped(noisy);
}

} // namespace solver
