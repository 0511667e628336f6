/*
 * Picks the goal for each of the three awards from the level's requirements and the player's best
 * results, and joins it to the running value as text. Each text function calls its goal function
 * afresh, so the goal shown follows whatever best results are passed in.
 */
#include "screens/goal_texts.hpp"

#include "common/dates.hpp"
#include "platform/logical_screen.hpp"
#include "play/stats.hpp"
#include "profiles/level_save_data.hpp"
#include "resources/game_text.hpp"

#include <algorithm>

int ScoreGoal(const TStats& stats, const TLevelSaveData& best) {
    // With reqScore 1000, a best of 1000 still gives reqScore; 1001 gives reqScore2.
    return best.highscore > stats.reqScore ? stats.reqScore2 : stats.reqScore;
}

int BallsGoal(const TStats& stats, const TLevelSaveData& best) {
    // Lower is better here, so a best of 0 would pass the comparison; the first test keeps it on
    // reqBalls.
    return best.fewestMarbles > 0 && best.fewestMarbles <= stats.reqBalls ? stats.reqBalls2 : stats.reqBalls;
}

int TimeGoal(const TStats& stats, const TLevelSaveData& best) {
    return best.fastestTime > 0 && best.fastestTime <= stats.reqTime ? stats.reqTime2 : stats.reqTime;
}

std::string ScoreGoalText(const TStats& stats, const TLevelSaveData& best) {
    return vlGameText("Score") + std::to_string(int(stats.score)) + vlGameText("Goal") +
           std::to_string(ScoreGoal(stats, best)) + ")";
}

std::string BallsGoalText(const TStats& stats, const TLevelSaveData& best) {
    return vlGameText("Balls Shot") + std::to_string(stats.numBallsShot) + vlGameText("Goal") +
           std::to_string(BallsGoal(stats, best)) + ")";
}

std::string TimeGoalText(const TStats& stats, const TLevelSaveData& best) {
    return vlGameText("Time") + stats.timeString + vlGameText("Goal") +
           vlTimeGetString(TimeGoal(stats, best)) + ")";
}

float WithinScreenLeft(const float x, const double width) {
    // A text wider than the screen gets a negative start.
    return std::min(x, float(platform::kLogicalWidth - width));
}
