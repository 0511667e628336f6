/*
 * Keeps a level's score, clock and awards, and announces chains and combos. Points first go into
 * scoreAdder, which Logic drains into the score tick by tick; the score settles on a multiple of
 * ten when the adder runs empty. The clock is a one-minute animation plus a count of full minutes.
 * ComputeScoreForLooseBalls scores a group of marbles, updates the records and may start the
 * messages, which Logic then ticks until they end.
 */
#include "play/stats.hpp"

#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "common/strings.hpp"
#include "common/tick_delta.hpp"
#include "gfx/animation.hpp"
#include "play/cannon.hpp"
#include "play/line_position.hpp"
#include "play/playing.hpp"
#include "play/stats_message.hpp"
#include "resources/game_text.hpp"

#include <string>

namespace {

constexpr int MINUTE_MS = 60000;
constexpr int MESSAGE_RISE = 100;
constexpr int MESSAGE_MS = 2000;
constexpr float FAST_DRAIN_ABOVE = 3000.0f;
// Lets a time pass until its second is over: a requirement of 60000 is still met at 60999, while
// the clock shows 1:00.
constexpr int TIME_ALLOWANCE_MS = 999;

// The praise of a chain of `balls` marbles; a chain of 6 already earns the first one, as it earns the
// big-chain sound.
std::string ChainText(const int balls) {
    if (balls > 15) {
        return vlGameText("Chain Text 4");
    }
    if (balls > 12) {
        return vlGameText("Chain Text 3");
    }
    if (balls > 9) {
        return vlGameText("Chain Text 2");
    }
    return vlGameText("Chain Text 1");
}

// The praise that follows the number of a combo of 3 or more.
std::string ComboText(const int combo) {
    if (combo >= 10) {
        return vlGameText("Combo Level 5");
    }
    if (combo >= 8) {
        return vlGameText("Combo Level 4");
    }
    if (combo >= 7) {
        return vlGameText("Combo Level 3");
    }
    if (combo >= 5) {
        return vlGameText("Combo Level 2");
    }
    return vlGameText("Combo Level 1");
}

// Keeps the combo message on the screen beside a cannon near the left or right edge.
float ComboMessageShift(const float cannonX) {
    if (cannonX < 150.0f) {
        return 75.0f;
    }
    if (cannonX > 650.0f) {
        return -120.0f;
    }
    return 0.0f;
}

// The line keeps its x and ends 100 pixels higher, since y grows downward.
std::shared_ptr<TLinePosition> RisingLine(const float x, const float y) {
    auto line = std::make_shared<TLinePosition>();
    line->Start(x, y, x, y - float(MESSAGE_RISE), 0, MESSAGE_MS, 0, 0, 0, 1);
    return line;
}

void TickIfActive(TStatsMessage& message) {
    if (message.active == 1) {
        message.Tick();
    }
}

} // namespace

int TStats::Logic() {
    DrainAdder();
    // Must precede RunTimer and the time string, which use the timer without a check.
    if (!timer) {
        timer = TAnimation::Create(MINUTE_MS, 0, 0, 0, 0);
        timer->Start();
    }
    if (playing != nullptr && playing->state == TPlaying::GAME_STATE_PLAYING) {
        RunTimer();
    }
    if (!comboMessage) {
        comboMessage = std::make_shared<TStatsMessage>();
    }
    if (!chainMessage) {
        chainMessage = std::make_shared<TStatsMessage>();
    }
    TickIfActive(*comboMessage);
    TickIfActive(*chainMessage);
    // Truncated, so the display never reaches 60: a share of 0.125 in minute 2 is 7.5 seconds and
    // shows as 2:07.
    const int seconds = ccTrunc(timer->GetRatioInv() * 60.0f);
    timeString = std::to_string(timerMinutes) + ":" + ccPadWithZeros(std::to_string(seconds), 2);
    timeMillisecs = PlayingMillisecs();
    return 0;
}

int TStats::AddHitWallBonus() {
    scoreAdder += float(SCORE_HIT_WALL_BONUS);
    return 0;
}

int TStats::FinishScoreAdder() {
    if (scoreAdder > 0.0f) {
        score = FinishedScore();
        scoreAdder = 0.0f;
    }
    return 0;
}

float TStats::FinishedScore() const {
    if (scoreAdder <= 0.0f) {
        return score;
    }
    // A score of 1234 with 52.5 pending gives 1286.5, which rounds to 1290.
    return float(ccRound((score + scoreAdder) / 10.0f) * 10);
}

int TStats::MetAllGold() const {
    const bool scoreMet = FinishedScore() >= float(reqScore2);
    // This is the time stored by the last Logic, whereas PassedReq computes it afresh.
    const bool timeMet = timeMillisecs <= reqTime2 + TIME_ALLOWANCE_MS;
    const bool marblesMet = numBallsShot <= reqBalls2;
    return scoreMet && timeMet && marblesMet ? 1 : 0;
}

// Gold is tested before silver, as a gold result meets the silver limit too when the limits are in
// order. The score award ignores points still in the adder, so FinishScoreAdder has to run first
// for them to count.
int TStats::PassedReq(const int kind) const {
    switch (kind) {
    case REQ_TIME: {
        const int time = PlayingMillisecs();
        return time <= reqTime2 + TIME_ALLOWANCE_MS ? 2 : time <= reqTime + TIME_ALLOWANCE_MS ? 1 : 0;
    }
    case REQ_BALLS:
        return numBallsShot <= reqBalls2 ? 2 : numBallsShot <= reqBalls ? 1 : 0;
    case REQ_SCORE:
        return score >= float(reqScore2) ? 2 : score >= float(reqScore) ? 1 : 0;
    default:
        return 0;
    }
}

int TStats::ComputeScoreForLooseBalls(const int count, const int show) {
    const int balls = count >= 0 ? count : looseBalls;
    for (int i = 0; i < balls; ++i) {
        scoreAdder += float(SCORE_PER_BALL);
        // Long chains earn a rising extra on every second marble from the seventh on.
        if (i > 2 && i % 2 == 0) {
            // The extra is 0 for i = 4, 20 for i = 6 and 40 for i = 8, so nine marbles earn 900 +
            // 60 = 960.
            scoreAdder += float((i / 2 - 2) * SCORE_INCREASE_PER_ADDITIONAL_BALL);
        }
    }
    // The record comes from chainCounter, not from the number of marbles scored, and has to be
    // taken before the reset. The combo counter is left running.
    if (chainCounter > biggestChain) {
        biggestChain = chainCounter;
    }
    chainCounter = 0;
    if (comboCounter > longestCombo) {
        longestCombo = comboCounter;
    }
    // Without show the combo bonus is skipped along with the messages; the marble points and
    // records stand.
    if (show == 0) {
        return 0;
    }
    if (looseBalls > 5) {
        StartChainMessage();
    }
    if (comboCounter > 1) {
        scoreAdder += float(SCORE_INCREASE_PER_COMBO);
        StartComboMessage();
    }
    return 0;
}

void TStats::DrainAdder() {
    if (scoreAdder <= 0.0f) {
        return;
    }
    const float step = SCORE_ADDER_PER_FRAME * Delta() * (scoreAdder > FAST_DRAIN_ABOVE ? 2.0f : 1.0f);
    scoreAdder -= step;
    score += step;
    // Takes back the overshoot: with 3 pending and a step of 5, the adder falls to -2 and the
    // score gains 5 - 2 = 3. The exact 0 set here lets the test below round the final score.
    if (scoreAdder < 0.0f) {
        score += scoreAdder;
        scoreAdder = 0.0f;
    }
    if (scoreAdder == 0.0f) {
        score = float(ccRound(score / 10.0f) * 10);
    }
}

void TStats::RunTimer() {
    timer->Manage();
    if (timer->Active == 0) {
        // Reset and count belong together, or PlayingMillisecs would jump by a minute.
        timer->Reset();
        ++timerMinutes;
    }
}

int TStats::PlayingMillisecs() const {
    // Before the first Logic there is no timer, and only the full minutes count.
    const float elapsed = timer ? timer->GetRatioInv() : 0.0f;
    return ccTrunc(float(timerMinutes * MINUTE_MS) + float(MINUTE_MS) * elapsed);
}

void TStats::StartChainMessage() {
    if (!chainMessage) {
        chainMessage = std::make_shared<TStatsMessage>();
    }
    // A fresh line restarts a message that is still rising.
    chainMessage->position = RisingLine(float(ScreenWidth2), float(ScreenHeight2));
    chainMessage->active = 1;
    // Opaque until the first Tick, which replaces it with a value from the line's animation.
    chainMessage->fader = 3.0f;
    chainMessage->text = ChainText(looseBalls);
}

void TStats::StartComboMessage() {
    if (!comboMessage) {
        comboMessage = std::make_shared<TStatsMessage>();
    }
    // Needs the play field and its cannon, so playing must be set before a combo is shown.
    const float cannonX = playing->cannon->x;
    comboMessage->position = RisingLine(cannonX + ComboMessageShift(cannonX), playing->cannon->y);
    comboMessage->active = 1;
    // The second clearing shot in a row earns its bonus silently: the message runs without a text.
    if (comboCounter >= 3) {
        comboMessage->text = "+ " + std::to_string(comboCounter) + ComboText(comboCounter);
    }
    comboMessage->value = comboCounter;
    comboMessage->fader = 3.0f;
}
