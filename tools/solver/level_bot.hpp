#pragma once

#include <optional>

class TCannon;
class TPlaying;

namespace solver {

// A player of whole levels: it forecasts where the ready marble would come to rest for every whole-degree
// aim the cannon allows, groups the aims by that resting place, ranks the places for the ready marble and
// for the one waiting behind it, and answers with the aim, or the swap, that its goal likes best. It knows
// no colours but those of the shown marbles and of the two marbles in the cannon's queue.
// `Clear` plays to win; `Clog` only ever rests marbles against other colours, as close to the cannon as it
// can, which runs a level into its deadlock.
class LevelBot {
public:
    enum class Goal { Clear, Clog };

    // A screen point for the pointer.
    struct Pointer {
        int x = 0;
        int y = 0;
    };

    struct Choice {
        bool swap = false; // swap the two queued marbles first, as the waiting one suits the board better
        int aim = 0;       // degrees, 0 up, growing clockwise; after a swap, for the marble it makes ready
        Pointer pointer;   // where the cannon's own aiming gives `aim`
    };

    // aimingError: the degrees either way by which the player knows its shots may miss the aim; it then
    // weighs each place by the share of such shots that would still end there.
    explicit LevelBot(Goal goal, double aimingError = 0.0) : goal_(goal), aimingError_(aimingError) {}

    // The best move for the board's ready marble; none when no aim can be shot.
    std::optional<Choice> Choose(TPlaying& board) const;

    // A point on the screen for which the cannon's aiming gives exactly `aim`; none when no point near the
    // line of that aim does.
    static std::optional<Pointer> PointerFor(const TCannon& cannon, int aim);

private:
    Goal goal_;
    double aimingError_;
};

} // namespace solver
