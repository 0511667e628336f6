#include "common/numbers.hpp"
#include "gfx/sine_counter.hpp"
#include "play/ball.hpp"
#include "play/playing.hpp"
#include "resources/globals.hpp"

#include <cmath>

// The marble mass hangs hidden behind the ball wall and slides onto the board one line at a time, whenever
// the last frame showed too few marbles while hidden ones remain. A shown marble that would run into a wall
// holds the whole mass back until it is gone. The tick also runs the falling marbles and notices the
// emptied board.

namespace {

// The pulse of the marbles that hold the mass back: one turn of 360 degrees, over and over.
constexpr float kPulseStart = 0.0f;
constexpr float kPulseEnd = 360.0f;
constexpr float kPulseSpeed = 1.2f;

// The fade of a marble that starts to come out from behind the wall.
constexpr float kFirstGlimpse = 0.01f;

// Moves the marble one step of the slide; true once it has reached its goal. The step is not scaled by
// Delta.
bool SlideStep(TBall& ball, const int moveX, const int moveY) {
    const float speed = globals()->ballMoveSpeed;
    ball.x += float(moveX) * speed;
    ball.y += float(moveY) * speed;
    ball.leftToMove -= std::fabs(float(moveX) * speed);
    ball.leftToMove -= std::fabs(float(moveY) * speed);
    if (ball.leftToMove > 0.0f) {
        return false;
    }
    // The step went past the goal by -leftToMove: back onto it.
    ball.x += float(moveX) * ball.leftToMove;
    ball.y += float(moveY) * ball.leftToMove;
    ball.leftToMove = 0.0f;
    if (ball.visible > 0.0f) {
        ball.visible = 1.0f;
    }
    return true;
}

// A marble coming into view fades in with the part of one slide it has travelled. The slide's correction
// is left out of the divisor, so a lengthened slide starts at or below 0 and the marble stays hidden.
void FadeIn(TBall& ball) {
    if (ball.visible > 0.0f && ball.visible < 1.0f) {
        const float distance = float(globals()->LevelBallsMoveDistance);
        ball.visible = (distance - ball.leftToMove) / distance;
    }
}

// One step of the slide for every marble still on its way; the slide ends once all have arrived, and the
// marbles that lost their hold fall.
void SlideOn(TPlaying& playing) {
    bool allArrived = true;
    for (const std::shared_ptr<TBall>& ball : playing.levelBalls->Elements()) {
        if (ball->leftToMove <= 0.0f) {
            continue;
        }
        if (!SlideStep(*ball, playing.ballMoveX, playing.ballMoveY)) {
            allArrived = false;
        }
        FadeIn(*ball);
    }
    if (!allArrived) {
        return;
    }
    playing.levelBallsState = TPlaying::LEVEL_BALLS_STATE_NORMAL;
    ++playing.numCurrLinesVisible;
    ++playing.currVisibleLine;
    playing.CheckForLooseBalls();
}

// Starts a slide when the last frame showed too few marbles while hidden ones remain, unless the mass is
// held back.
void StartSlide(TPlaying& playing) {
    const bool wanted =
        playing.numNotVisibelBalls > 0 && (playing.numCurrLinesVisible < playing.numLinesVisible ||
                                           playing.numVisibelBalls < playing.numMinBalls);
    if (!wanted) {
        return;
    }
    if (playing.BallsWillCrashWhenMoved() == 1) {
        playing.doNotMOveUntilCorrectBallsHaveBeenRemoved = 1;
        return;
    }
    playing.levelBallsState = TPlaying::LEVEL_BALLS_STATE_MOVE;
    for (const std::shared_ptr<TBall>& ball : playing.levelBalls->Elements()) {
        ball->leftToMove = float(globals()->LevelBallsMoveDistance);
        if (playing.numCurrLinesVisible >= playing.numLinesVisible) {
            ball->leftToMove = playing.CorrectLeftToMove(ball->leftToMove);
        }
        // The lines up to the next one come out from behind the wall; one not fully out starts again.
        if (ball->line <= playing.currVisibleLine && ball->visible < 1.0f) {
            ball->visible = kFirstGlimpse;
        }
    }
}

// Whether a wall tile lies one marble size ahead of the marble in the direction of the slide. The three
// points spread along x whichever way the mass slides.
bool RunsIntoWall(TPlaying& playing, const TBall& ball) {
    const float aheadX = ball.x + float(playing.ballMoveX * globals()->BallWidth);
    const float aheadY = ball.y + float(playing.ballMoveY * globals()->BallHeight);
    const float spread = float(globals()->BallWidth / 3);
    bool wall = false;
    for (const float probeX : {aheadX - spread, aheadX, aheadX + spread}) {
        if (playing.IsTileWallScreen(ccTrunc(probeX), ccTrunc(aheadY)) != 0) {
            wall = true;
        }
    }
    return wall;
}

} // namespace

int TPlaying::ProcessLevelBalls() {
    if (levelBallsState == LEVEL_BALLS_STATE_MOVE) {
        SlideOn(*this);
    } else if (levelBallsState == LEVEL_BALLS_STATE_NORMAL) {
        StartSlide(*this);
    }
    if (warningPulse) {
        warningPulse->Manage();
    }
    if (fallingBalls) {
        if (fallingBalls->IsEmpty()) {
            fallingBalls.reset();
        } else {
            // A marble that has fallen off the screen takes itself out of the list during its tick.
            for (const std::shared_ptr<TBall>& ball : fallingBalls->Elements()) {
                ball->Logic();
            }
            // The cannon waits until every falling marble is gone.
            allowNewBall = 0;
        }
    }
    if (state == GAME_STATE_PLAYING && levelBalls->IsEmpty()) {
        state = GAME_STATE_START_LEVEL_FINISH;
        // The win is recorded as the board empties, not once the results have faded in: a player who
        // leaves through the in-game menu or quits during the banner would otherwise lose it.
        SaveAfterLevelComplete();
    }
    return 0;
}

int TPlaying::BallsWillCrashWhenMoved() {
    if (doNotMOveUntilCorrectBallsHaveBeenRemoved != 0) {
        return 1;
    }
    bool blocked = false;
    for (const std::shared_ptr<TBall>& ball : levelBalls->Elements()) {
        if (ball->visible != 1.0f) {
            continue;
        }
        if (RunsIntoWall(*this, *ball)) {
            ball->stopsBallMovement = 1;
        }
        // A marble that blocked once keeps blocking until it leaves the mass.
        blocked = blocked || ball->stopsBallMovement == 1;
    }
    if (!blocked) {
        return 0;
    }
    warningPulse = TSineCounter::Create(kPulseStart, kPulseEnd, kPulseSpeed, 0);
    return 1;
}

float TPlaying::CorrectLeftToMove(const float distance) {
    switch (numCurrLinesVisible - numLinesVisible) {
    case 0:
        return distance + globals()->LeftToMove0;
    case 1:
        return distance + globals()->LeftToMove1;
    default:
        return distance + globals()->LeftToMove2;
    }
}
