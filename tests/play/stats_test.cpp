/*
 * Pins how a score record turns cleared marbles into points, messages, play time and awards.
 * ComputeScoreForLooseBalls puts points into scoreAdder and, when asked to show, starts the chain
 * and combo messages; Logic then moves the adder into score, advances the timer and runs the
 * messages. The tests therefore set the counters first, score once, and tick only where the effect
 * over time matters. The fixture supplies the play field, the cannon position and the praise texts
 * that the messages draw on.
 */
#include "play/stats.hpp"

#include "play/line_position.hpp"
#include "play/stats_fixture.hpp"
#include "play/stats_message.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Stats = StatsFixture;

} // namespace

TEST_F(Stats, DetachedMarblesScoreByTheChainTable) {
    // Each marble is worth 100, and from 7 marbles on a bonus rises at every odd count by 20, 40,
    // 60 and so on. For 11 marbles that is 1100 + 20 + 40 + 60 = 1220, and 12 keep the same bonus
    // of 120.
    const float points[] = {0,    100,  200,  300,  400,  500,  600,  720,  820, 960,
                            1060, 1220, 1320, 1500, 1600, 1800, 1900, 2120, 2220};
    for (int balls = 0; balls <= 18; ++balls) {
        TStats record;
        record.ComputeScoreForLooseBalls(balls, 0);
        EXPECT_EQ(record.scoreAdder, points[balls]) << balls << " marbles";
    }
}

TEST_F(Stats, TheAdderCountsUpFivePerTickAndEndsOnTens) {
    stats.ComputeScoreForLooseBalls(3, 0);
    // 59 ticks of 5 points give 295; the 60th empties the adder of 300.
    Ticks(59);
    EXPECT_EQ(stats.score, 295.0f);
    Ticks(1);
    EXPECT_EQ(stats.score, 300.0f);
    EXPECT_EQ(stats.scoreAdder, 0.0f);
    Ticks(5);
    EXPECT_EQ(stats.score, 300.0f);
}

TEST_F(Stats, TheAdderDrainsTwiceAsFastWhileMoreThan3000AreLeft) {
    stats.scoreAdder = 3500.0f;
    // Above 3000 a tick moves 10 points, so 50 ticks take 500. Exactly 3000 no longer counts as
    // above, and the next tick moves only 5.
    Ticks(50);
    EXPECT_EQ(stats.scoreAdder, 3000.0f);
    EXPECT_EQ(stats.score, 500.0f);
    Ticks(1);
    EXPECT_EQ(stats.scoreAdder, 2995.0f);
}

TEST_F(Stats, AnAdderSmallerThanAStepGivesExactlyItsPointsRoundedToTens) {
    const struct {
        float score;
        float adder;
        float result;
    } cases[] = {{207.0f, 3.0f, 210.0f}, {101.0f, 3.0f, 100.0f}, {262.5f, 2.5f, 270.0f}};
    // The last step takes only what is left and then rounds the score to the nearest ten, with a
    // half going up: 101 + 3 = 104 becomes 100, and 262.5 + 2.5 = 265 becomes 270.
    for (const auto& c : cases) {
        stats.score = c.score;
        stats.scoreAdder = c.adder;
        Ticks(1);
        EXPECT_EQ(stats.score, c.result) << c.score << " + " << c.adder;
        EXPECT_EQ(stats.scoreAdder, 0.0f);
    }
}

TEST_F(Stats, AFractionalTickDrainsItsShare) {
    stats.scoreAdder = 100.0f;
    // Half a tick moves half of 5 points. The score keeps its fraction because rounding waits
    // until the adder runs empty.
    Delta() = 0.5f;
    Ticks(1);
    EXPECT_EQ(stats.score, 2.5f);
    EXPECT_EQ(stats.scoreAdder, 97.5f);
}

TEST_F(Stats, FinishingTheAdderCountsItAllAndRoundsOnlyWhenSomethingWasLeft) {
    // With an empty adder the call must leave the score alone, so 262.5 is not rounded. The second
    // call adds 77.5 in one go and lands on 340.
    stats.score = 262.5f;
    stats.FinishScoreAdder();
    EXPECT_EQ(stats.score, 262.5f);
    stats.scoreAdder = 77.5f;
    stats.FinishScoreAdder();
    EXPECT_EQ(stats.score, 340.0f);
    EXPECT_EQ(stats.scoreAdder, 0.0f);
}

TEST_F(Stats, TheTimerCountsMinutesAndSecondsOfPlay) {
    EXPECT_EQ(stats.timeString, "");
    // 200 ticks a second; the elapsed share of the minute is taken in single precision, so a time may
    // come out a millisecond short.
    const struct {
        int ticks; // logic ticks since the start
        const char* text;
        int millisecs;
    } stops[] = {
        {1, "0:00", 5},         {11999, "0:59", 59995},    {12000, "1:00", 60000},
        {12300, "1:01", 61500}, {121100, "10:05", 605500},
    };
    // The stops count from the start of play, so each pass runs only the ticks still missing. At 5
    // ms a tick, 12300 ticks make 61500 ms, shown as 1:01.
    int done = 0;
    for (const auto& stop : stops) {
        Ticks(stop.ticks - done);
        done = stop.ticks;
        EXPECT_EQ(stats.timeString, stop.text) << stop.ticks;
        EXPECT_NEAR(stats.timeMillisecs, stop.millisecs, 1) << stop.ticks;
    }
    EXPECT_EQ(stats.timerMinutes, 10);
}

TEST_F(Stats, TheTimerStandsOutsidePlayWhileTheAdderAndMessagesRunOn) {
    Ticks(300);
    const int played = stats.timeMillisecs;
    stats.scoreAdder = 50.0f;
    stats.looseBalls = 7;
    // A count of 0 adds no points, yet the chain message still starts, because its size comes from
    // looseBalls.
    stats.ComputeScoreForLooseBalls(0, 1);
    playing.state = TPlaying::GAME_STATE_LEVEL_FINISH;
    Ticks(100);
    EXPECT_EQ(stats.timeString, "0:01");
    EXPECT_EQ(stats.timeMillisecs, played);
    EXPECT_EQ(stats.scoreAdder, 0.0f);
    EXPECT_EQ(stats.score, 50.0f);
    // The first tick brings the fader from 3 to 2, and it then falls to 0 over 400 ticks. After
    // 100 ticks, 99 of those have passed, which leaves 301 / 400 of 2.
    EXPECT_NEAR(stats.chainMessage->fader, 2.0f * 301.0f / 400.0f, 1e-4f);
}

TEST_F(Stats, AwardsTestGoldFirstThenSilver) {
    Ticks(1000); // about 5000 ms of play
    const int t = stats.timeMillisecs;
    stats.numBallsShot = 12;
    stats.score = 2000.0f;
    // Time passes up to 999 ms over its limit, while the shot count must not exceed its limit and
    // the score must reach it. PassedReq answers 2 for gold, 1 for silver and 0 for neither.
    const struct {
        int kind;
        int silver;
        int gold;
        int award;
    } cases[] = {
        {TStats::REQ_TIME, t, t - 999, 2},        // exactly the gold time and its allowance
        {TStats::REQ_TIME, t - 999, t - 1000, 1}, // a millisecond over gold goes on to silver
        {TStats::REQ_TIME, t - 1000, 0, 0},
        {TStats::REQ_BALLS, 12, 11, 1}, // as many as silver allows, more than gold
        {TStats::REQ_BALLS, 20, 12, 2},
        {TStats::REQ_BALLS, 11, 10, 0},
        {TStats::REQ_SCORE, 1000, 2000, 2}, // score equal to gold
        {TStats::REQ_SCORE, 2000, 3000, 1}, // below gold, equal to silver
        {TStats::REQ_SCORE, 2001, 3000, 0},
        {3, 0, 0, 0}, // no such award
        {-1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // All three requirements get the same pair of limits, so only the kind passed in decides
        // which one is tested.
        stats.reqTime = stats.reqBalls = stats.reqScore = c.silver;
        stats.reqTime2 = stats.reqBalls2 = stats.reqScore2 = c.gold;
        EXPECT_EQ(stats.PassedReq(c.kind), c.award) << c.kind << " " << c.silver << " " << c.gold;
    }
}

TEST_F(Stats, ATimeAwardBeforeTheFirstTickCountsNoTime) {
    // With the allowance of 999 this limit comes to exactly 0, so even one millisecond on a fresh
    // record would miss gold.
    stats.reqTime2 = -999;
    EXPECT_EQ(stats.PassedReq(TStats::REQ_TIME), 2);
}

TEST_F(Stats, AClearingShotOfSevenStartsTheChainMessageWithoutComboBonus) {
    stats.looseBalls = 7;
    stats.comboCounter = 1;
    // A count of -1 means that looseBalls is scored instead. A combo of 1 is just a single clear
    // and adds nothing to the 720.
    stats.ComputeScoreForLooseBalls(-1, 1);
    EXPECT_EQ(stats.scoreAdder, 720.0f);
    ASSERT_NE(stats.chainMessage, nullptr);
    EXPECT_EQ(stats.chainMessage->text, "Chain!");
    EXPECT_EQ(stats.chainMessage->active, 1);
    EXPECT_EQ(stats.chainMessage->fader, 3.0f);
    const TLinePosition& line = *stats.chainMessage->position;
    EXPECT_EQ(line.StartX, 400.0f);
    EXPECT_EQ(line.StartY, 300.0f);
    EXPECT_EQ(line.EndY, 200.0f);
    EXPECT_EQ(line.CheckPhase, 1);
    EXPECT_EQ(line.Length, 2000);
    EXPECT_EQ(stats.comboMessage, nullptr);
}

TEST_F(Stats, AContinuedComboEarnsItsBonusAndAnnouncesItself) {
    stats.looseBalls = 7;
    stats.comboCounter = 3;
    stats.ComputeScoreForLooseBalls(-1, 1);
    // 720 for seven marbles plus 100 for the combo. The message starts at the cannon and rises 100
    // pixels.
    EXPECT_EQ(stats.scoreAdder, 820.0f);
    ASSERT_NE(stats.comboMessage, nullptr);
    EXPECT_EQ(stats.comboMessage->text, "+ 3 combo!");
    EXPECT_EQ(stats.comboMessage->value, 3);
    EXPECT_EQ(stats.comboMessage->active, 1);
    EXPECT_EQ(stats.comboMessage->fader, 3.0f);
    EXPECT_EQ(stats.comboMessage->position->StartX, 400.0f);
    EXPECT_EQ(stats.comboMessage->position->StartY, 520.0f);
    EXPECT_EQ(stats.comboMessage->position->EndY, 420.0f);
}

TEST_F(Stats, ChainAndComboTextsGrowWithTheirCounts) {
    // The samples sit on both sides of the step from 9 to 10 and of the one from 15 to 16, where
    // the praise changes.
    const struct {
        int balls;
        const char* text;
    } chains[] = {{6, "Chain!"},       {9, "Chain!"},       {10, "Big chain!"},
                  {13, "Huge chain!"}, {15, "Huge chain!"}, {16, "Mega chain!"}};
    for (const auto& c : chains) {
        stats.looseBalls = c.balls;
        stats.ComputeScoreForLooseBalls(-1, 1);
        EXPECT_EQ(stats.chainMessage->text, c.text) << c.balls;
    }
    const struct {
        int combo;
        const char* text;
    } combos[] = {{2, ""},
                  {3, "+ 3 combo!"},
                  {4, "+ 4 combo!"},
                  {5, "+ 5 great combo!"},
                  {7, "+ 7 super combo!"},
                  {8, "+ 8 mega combo!"},
                  {12, "+ 12 ultra combo!"}};
    for (const auto& c : combos) {
        stats.comboMessage = nullptr; // as every clearing shot drops it
        stats.comboCounter = c.combo;
        // The adder keeps growing through the loop, so only the difference shows the bonus. It
        // stays 100 for every combo listed, even for 2, which has no text.
        const float before = stats.scoreAdder;
        stats.ComputeScoreForLooseBalls(0, 1);
        EXPECT_EQ(stats.comboMessage->text, c.text) << c.combo;
        EXPECT_EQ(stats.scoreAdder - before, 100.0f) << c.combo;
    }
}

TEST_F(Stats, FiveMarblesMakeNoChainMessage) {
    stats.looseBalls = 5;
    stats.ComputeScoreForLooseBalls(-1, 1);
    EXPECT_EQ(stats.chainMessage, nullptr);
}

TEST_F(Stats, TheComboMessageKeepsClearOfTheScreenEdges) {
    const struct {
        // From 150 to 650 the message stands at the cannon's x. Beyond that it is shifted inwards,
        // by 75 on the left (149 to 224) and by 120 on the right (651 to 531). Start and end share
        // the x, so it moves straight up.
        float cannonX;
        float messageX;
    } cases[] = {{150.0f, 150.0f}, {650.0f, 650.0f}, {149.0f, 224.0f}, {651.0f, 531.0f}};
    for (const auto& c : cases) {
        playing.cannon->x = c.cannonX;
        stats.comboCounter = 2;
        stats.ComputeScoreForLooseBalls(0, 1);
        EXPECT_EQ(stats.comboMessage->position->StartX, c.messageX) << c.cannonX;
        EXPECT_EQ(stats.comboMessage->position->EndX, c.messageX) << c.cannonX;
    }
}

TEST_F(Stats, ScoringWithoutShowTakesTheRecordsButStartsNothing) {
    const struct {
        int count;
        float points;
    } cases[] = {{4, 400.0f}, {0, 0.0f}};
    // The count passed in wins over looseBalls: 4 gives 400, not the 960 of nine marbles. Without
    // show the combo of 3 earns no bonus, but it still enters longestCombo.
    for (const auto& c : cases) {
        TStats record;
        record.playing = &playing;
        record.looseBalls = 9;
        record.chainCounter = 5;
        record.comboCounter = 3;
        record.ComputeScoreForLooseBalls(c.count, 0);
        EXPECT_EQ(record.scoreAdder, c.points) << c.count;
        EXPECT_EQ(record.biggestChain, 5);
        EXPECT_EQ(record.chainCounter, 0);
        EXPECT_EQ(record.longestCombo, 3);
        EXPECT_EQ(record.comboCounter, 3);
        EXPECT_EQ(record.chainMessage, nullptr);
        EXPECT_EQ(record.comboMessage, nullptr);
    }
}

TEST_F(Stats, TheBiggestChainIsTheLargestSingleClear) {
    for (const int balls : {3, 3, 4}) {
        // Each scoring call compares chainCounter with the record and then zeroes it. Without that
        // reset, 3, 3 and 4 would add up to 10.
        stats.chainCounter += balls;
        stats.looseBalls = balls;
        stats.ComputeScoreForLooseBalls(-1, 1);
    }
    EXPECT_EQ(stats.biggestChain, 4);
    EXPECT_EQ(stats.chainCounter, 0);
}

TEST_F(Stats, TheMessagesRunInTheTicksAfterTheirStart) {
    // The first tick creates both messages in an inactive state, so they exist before anything has
    // been scored.
    Ticks(1);
    ASSERT_NE(stats.comboMessage, nullptr);
    ASSERT_NE(stats.chainMessage, nullptr);
    EXPECT_EQ(stats.comboMessage->active, 0);
    stats.looseBalls = 8;
    stats.comboCounter = 4;
    stats.comboMessage = nullptr;
    stats.ComputeScoreForLooseBalls(-1, 1);
    Ticks(1);
    EXPECT_EQ(stats.chainMessage->fader, 2.0f);
    EXPECT_EQ(stats.comboMessage->fader, 2.0f);
    // This makes 400 ticks since the start, and the message is still active; it ends on the 401st,
    // because the first one only set the fader to 2.
    Ticks(399);
    EXPECT_EQ(stats.comboMessage->active, 1);
    Ticks(1);
    EXPECT_EQ(stats.comboMessage->active, 0);
    EXPECT_EQ(stats.comboMessage->value, 0);
    EXPECT_EQ(stats.chainMessage->active, 0);
    EXPECT_EQ(stats.chainMessage->fader, 0.0f);
}

TEST_F(Stats, AMissingTextTableGivesEmptyTexts) {
    // Only the praise is lost: the combo text keeps its number, and the fixture puts the saved
    // table back afterwards.
    GameText() = nullptr;
    stats.looseBalls = 7;
    stats.comboCounter = 3;
    stats.ComputeScoreForLooseBalls(-1, 1);
    EXPECT_EQ(stats.chainMessage->text, "");
    EXPECT_EQ(stats.comboMessage->text, "+ 3");
}

TEST_F(Stats, AHitWallBonusGoesIntoTheAdder) {
    stats.AddHitWallBonus();
    EXPECT_EQ(stats.scoreAdder, 50.0f);
}
