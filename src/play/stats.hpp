#pragma once

#include <memory>
#include <string>

class TAnimation;
class TPlaying;
struct TStatsMessage;

// One level's score with its count-up adder, the shot and cleared marbles, chains and combos with their
// records and floating messages, the level timer and the award requirements with their tests.
class TStats {
public:
    static constexpr int SCORE_PER_BALL = 100;
    static constexpr int SCORE_INCREASE_PER_ADDITIONAL_BALL = 20;
    static constexpr float SCORE_ADDER_PER_FRAME = 5.0f;
    static constexpr int SCORE_HIT_WALL_BONUS = 50;
    static constexpr int SCORE_INCREASE_PER_COMBO = 100;

    // Award kinds of PassedReq.
    static constexpr int REQ_TIME = 0;
    static constexpr int REQ_BALLS = 1;
    static constexpr int REQ_SCORE = 2;

    // One logic tick: drains the adder, runs the timer while the level is played, runs the messages.
    int Logic();
    int AddHitWallBonus();
    // Counts the whole adder into the score at once, rounded to tens.
    int FinishScoreAdder();
    // The score that FinishScoreAdder would leave, without changing anything.
    float FinishedScore() const;
    // 1 when the finished score, the time and the marbles shot meet all three gold requirements.
    int MetAllGold() const;
    // The award reached for the kind: 0 none, 1 silver, 2 gold.
    int PassedReq(int kind) const;
    // Scores `count` marbles (-1: looseBalls), takes the records and, with `show`, starts the messages and
    // gives the combo bonus.
    int ComputeScoreForLooseBalls(int count, int show);

    float score = 0.0f;
    float scoreAdder = 0.0f;
    int looseBalls = 0;
    int numBallsShot = 0;
    int numBallsCleared = 0;
    std::shared_ptr<TAnimation> timer; // the running minute; made by the first Logic
    int timerMinutes = 0;
    std::string timeString;
    int biggestChain = 0;
    int chainCounter = 0;
    int longestCombo = 0;
    int comboCounter = 0;
    TPlaying* playing = nullptr; // the play field that owns this record
    int reqTime = 0;             // milliseconds
    int reqBalls = 0;
    int reqScore = 0;
    int reqTime2 = 0; // milliseconds
    int reqBalls2 = 0;
    int reqScore2 = 0;
    int timeMillisecs = 0;
    std::shared_ptr<TStatsMessage> comboMessage;
    std::shared_ptr<TStatsMessage> chainMessage;

private:
    void DrainAdder();
    void RunTimer();
    // The playing time in milliseconds: the whole minutes and the elapsed share of the running one.
    int PlayingMillisecs() const;
    void StartChainMessage();
    void StartComboMessage();
};
