#pragma once

#include "platform/containers.hpp"

#include <memory>
#include <string>
#include <vector>

class TBall;
class TCannon;
class TSineCounter;
class TStats;

// What one level does to the board: the marbles and the cannon, the score record, the counters of the
// marble mass and the game state. Default-made it is the board before any level; setting a level up
// replaces it whole, so nothing of the last level carries over.
struct TBoardState {
    using TBallList = platform::List<TBall>;

    static constexpr int LEVEL_BALLS_STATE_NORMAL = 0;
    static constexpr int LEVEL_BALLS_STATE_MOVE = 1;
    static constexpr int GAME_STATE_PLAYING = 0;
    static constexpr int GAME_STATE_START_LEVEL_FINISH = 1;
    static constexpr int GAME_STATE_LEVEL_FINISH = 2;
    static constexpr int GAME_STATE_DEADLOCK = 3;
    static constexpr int LEVEL_FINISHED_STAGE_SPINNING = 0;
    static constexpr int LEVEL_FINISHED_STAGE_FADE_TO_RESULTS = 1;
    static constexpr int LEVEL_FINISHED_STAGE_SHOW_RESULTS = 2;

    std::shared_ptr<TCannon> cannon;
    std::unique_ptr<TBallList> levelBalls; // the marble mass, shown and hidden
    int numBalls = 0;
    int numLinesVisible = 0;
    int numCurrLinesVisible = 0;
    int currVisibleLine = 0;
    int numBallWalls = 0;
    int levelBallsState = LEVEL_BALLS_STATE_NORMAL;
    std::unique_ptr<TBallList> cannonBalls;
    int allowNewBall = 0;
    std::unique_ptr<TBallList> fallingBalls; // null while nothing falls
    // Marbles that left the mass since its neighbour slots were last rebuilt. The slots of the marbles
    // still there may name them until the next rebuild, so the board keeps them until then.
    std::vector<std::shared_ptr<TBall>> departedBalls;
    int numVisibelBalls = 0;
    int numNotVisibelBalls = 0;
    std::shared_ptr<TStats> stats;
    int state = GAME_STATE_PLAYING;
    int LevelCompleteStage = LEVEL_FINISHED_STAGE_SPINNING;
    int drawFlash = 0;
    float faderResults = 0.0f;
    int doNotMOveUntilCorrectBallsHaveBeenRemoved = 0;
    std::shared_ptr<TSineCounter> warningPulse;
    int levelRead = 0; // 1 once Init has read its level
    std::string readFailure;
};
