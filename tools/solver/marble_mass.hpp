#pragma once

#include <set>
#include <vector>

class TPlaying;

namespace solver {

// The shown marble mass as a player sees it: groups of touching marbles of one colour, and which marbles
// hold on to the ball wall, so a resting place can be judged by what it would join and bring down.
class TMarbleMass {
public:
    // What a marble of one colour resting at a point would touch.
    struct TContact {
        std::set<int> groups; // of its colour
        int others = 0;       // marbles of other colours
        int joined = 1;       // the group it would make, itself included
    };

    explicit TMarbleMass(TPlaying& board);

    TContact Touching(float x, float y, int colour) const;
    // The marbles that would fall once the contact's groups are cleared: those left without a chain of
    // touching marbles to one that holds on to the ball wall.
    int Dropped(const TContact& contact) const;

private:
    struct TMarble {
        float x;
        float y;
        int colour;
        bool holds; // on the ball wall, or still coming out from behind it
    };

    static bool Touch(float x1, float y1, float x2, float y2);
    void Group(std::size_t start, int id);

    std::vector<TMarble> marbles_;
    std::vector<std::vector<std::size_t>> touching_; // by marble
    std::vector<int> group_;                         // by marble
    std::vector<int> size_;                          // by group
};

} // namespace solver
