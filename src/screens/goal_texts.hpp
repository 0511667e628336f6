#pragma once

#include <string>

class TLevelSaveData;
class TStats;

// The goals of the in-game screen's top bar: the silver requirement of each award until the player's best
// result has reached it, the gold one from then on. The best score must beat silver outright.
int ScoreGoal(const TStats& stats, const TLevelSaveData& best);
int BallsGoal(const TStats& stats, const TLevelSaveData& best);
int TimeGoal(const TStats& stats, const TLevelSaveData& best);

// The three texts of the top bar, the running value followed by its goal in brackets.
std::string ScoreGoalText(const TStats& stats, const TLevelSaveData& best);
std::string BallsGoalText(const TStats& stats, const TLevelSaveData& best);
std::string TimeGoalText(const TStats& stats, const TLevelSaveData& best);

// Where a text of this width that belongs at x starts: the time of a level played for long makes the last
// goal wider than the room left before the screen's edge, and it moves left rather than be cut off.
float WithinScreenLeft(float x, double width);
