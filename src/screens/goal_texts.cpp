#include "screens/goal_texts.hpp"

#include "common/dates.hpp"
#include "play/stats.hpp"
#include "profiles/level_save_data.hpp"
#include "resources/game_text.hpp"

namespace {

std::string Text(const std::string& key) {
    return GameText ? GameText->FindString(key) : std::string();
}

} // namespace

int ScoreGoal(const TStats& stats, const TLevelSaveData& best) {
    return best.highscore > stats.reqScore ? stats.reqScore2 : stats.reqScore;
}

int BallsGoal(const TStats& stats, const TLevelSaveData& best) {
    return best.fewestMarbles > 0 && best.fewestMarbles <= stats.reqBalls ? stats.reqBalls2 : stats.reqBalls;
}

int TimeGoal(const TStats& stats, const TLevelSaveData& best) {
    return best.fastestTime > 0 && best.fastestTime <= stats.reqTime ? stats.reqTime2 : stats.reqTime;
}

std::string ScoreGoalText(const TStats& stats, const TLevelSaveData& best) {
    return Text("Score") + std::to_string(int(stats.score)) + Text("Goal") +
           std::to_string(ScoreGoal(stats, best)) + ")";
}

std::string BallsGoalText(const TStats& stats, const TLevelSaveData& best) {
    return Text("Balls Shot") + std::to_string(stats.numBallsShot) + Text("Goal") +
           std::to_string(BallsGoal(stats, best)) + ")";
}

std::string TimeGoalText(const TStats& stats, const TLevelSaveData& best) {
    return Text("Time") + stats.timeString + Text("Time Goal") + vlTimeGetString(TimeGoal(stats, best)) + ")";
}
