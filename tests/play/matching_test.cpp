/*
 * Places marbles by hand under a ball wall, lets a shot come to rest among them and checks what
 * CheckForMatches moves from levelBalls to fallingBalls, with the score, sounds and flags that
 * follow. The later tests call its helpers directly: FindWall, which looks for a hold through
 * touching marbles, and CheckForLooseBalls, which drops sets that have none. Touching is a matter
 * of position: neighbours lie 32 pixels apart in a line, or 16 across and 28 down between lines.
 * FindWall walks the peer links, so UpdateBallPeers has to run first when a test calls it alone.
 */
#include "play/board_fixture.hpp"
#include "play/vl_queue.hpp"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

// Thirteen places of the packing, each touching the one before: the first line from left to right, the
// second from right to left, then the start of the third.
constexpr std::array<std::pair<float, float>, 13> kPath{{
    {96, 84},
    {128, 84},
    {160, 84},
    {192, 84},
    {224, 84},
    {256, 84},
    {272, 112},
    {240, 112},
    {208, 112},
    {176, 112},
    {144, 112},
    {112, 112},
    {96, 140},
}};

// A missing list and an empty one both come back empty, so a test that cares about the difference
// checks the pointer itself. The list's order is kept, because the tests check the order of
// falling too.
std::vector<std::shared_ptr<TBall>> Listed(const TPlaying::TBallList* list) {
    std::vector<std::shared_ptr<TBall>> balls;
    if (list) {
        for (const std::shared_ptr<TBall>& ball : list->Elements()) {
            balls.push_back(ball);
        }
    }
    return balls;
}

} // namespace

class Matching : public BoardFixture {
protected:
    // The shot as it comes to rest: the newest marble of the mass.
    std::shared_ptr<TBall> Rested(const float x, const float y, const int colour) {
        return WallMarble(x, y, colour);
    }

    using Balls = std::vector<std::shared_ptr<TBall>>;
};

// The shot at (144, 112) touches both marbles above it, each 16 across and 28 up. The marble at
// 192 touches the group but has another colour and its own hold on the ball wall, so it stays.
TEST_F(Matching, GroupOfThreeFallsShotFirst) {
    const auto left = WallMarble(128.0f, 84.0f, 0);
    const auto right = WallMarble(160.0f, 84.0f, 0);
    const auto other = WallMarble(192.0f, 84.0f, 1);
    const auto shot = Rested(144.0f, 112.0f, 0);
    playing.doNotMOveUntilCorrectBallsHaveBeenRemoved = 1;
    EXPECT_EQ(playing.CheckForMatches(shot), 1);
    EXPECT_EQ(Listed(playing.fallingBalls.get()), (Balls{shot, left, right}));
    EXPECT_EQ(Listed(playing.levelBalls.get()), (Balls{other}));
    for (const auto& ball : {shot, left, right}) {
        EXPECT_EQ(ball->state, TBall::BALL_STATE_FALLING);
        EXPECT_EQ(ball->fallGravity, 0.02f);
        EXPECT_EQ(std::abs(ball->fallVelX), 0.1f);
        // A falling marble must keep no links to its old neighbours.
        EXPECT_EQ(ball->peers, decltype(ball->peers){});
    }
    const TStats& stats = *playing.stats;
    EXPECT_EQ(stats.looseBalls, 3);
    EXPECT_EQ(stats.numBallsCleared, 3);
    EXPECT_EQ(stats.biggestChain, 3);
    EXPECT_EQ(stats.comboCounter, 1);
    // 100 points for each of the three marbles.
    EXPECT_EQ(stats.scoreAdder, 300.0f);
    // Clearing a group takes the stop flag down, so the mass may try to slide again. A shot that
    // clears nothing leaves it up, as the next test shows.
    EXPECT_EQ(playing.doNotMOveUntilCorrectBallsHaveBeenRemoved, 0);
    EXPECT_EQ(played, std::vector<std::string>{"HITBALL"});
}

TEST_F(Matching, GroupOfTwoStaysAndEndsTheCombo) {
    WallMarble(128.0f, 84.0f, 0);
    WallMarble(160.0f, 84.0f, 1);
    const auto shot = Rested(144.0f, 112.0f, 0);
    playing.stats->comboCounter = 2;
    playing.doNotMOveUntilCorrectBallsHaveBeenRemoved = 1;
    EXPECT_EQ(playing.CheckForMatches(shot), 0);
    EXPECT_EQ(playing.levelBalls->Count(), 3u);
    EXPECT_EQ(playing.fallingBalls, nullptr);
    EXPECT_EQ(playing.stats->comboCounter, 0);
    EXPECT_EQ(playing.doNotMOveUntilCorrectBallsHaveBeenRemoved, 1);
    EXPECT_TRUE(played.empty());
}

TEST_F(Matching, MarblesCutOffFromTheWallFallAfterTheGroup) {
    const auto anchor = WallMarble(96.0f, 84.0f, 1); // hangs from the ball wall itself
    const auto top = WallMarble(128.0f, 84.0f, 0);
    const auto middle = WallMarble(112.0f, 112.0f, 0);
    const auto below = WallMarble(128.0f, 140.0f, 2);  // hangs from the group only
    const auto beside = WallMarble(160.0f, 140.0f, 2); // hangs from `below` only
    // Touches `beside` and has no other neighbour, but it is fully hidden, so it stays on the
    // board while `beside` falls.
    const auto hidden = WallMarble(192.0f, 140.0f, 0, 0.0f);
    const auto shot = Rested(160.0f, 84.0f, 0);
    EXPECT_EQ(playing.CheckForMatches(shot), 1);
    EXPECT_EQ(Listed(playing.fallingBalls.get()), (Balls{shot, top, middle, below, beside}));
    EXPECT_EQ(Listed(playing.levelBalls.get()), (Balls{anchor, hidden}));
    EXPECT_EQ(playing.stats->looseBalls, 5);
    // The two cut-off marbles count towards the sound: the group alone is three, but five fell.
    EXPECT_EQ(played, (std::vector<std::string>{"BIGBREAK", "HITBALL"}));
}

TEST_F(Matching, MarblesBesideTheShotAloneAreNotSearched) {
    // The shot's own other-coloured neighbour would hang free, but only the group's other neighbours are
    // searched.
    WallMarble(128.0f, 84.0f, 0);
    WallMarble(112.0f, 112.0f, 0);
    const auto shot = Rested(144.0f, 112.0f, 0);
    // Touches the shot and nothing else; the nearest marble of the group besides the shot is 48
    // pixels across and 28 up.
    const auto underShot = WallMarble(160.0f, 140.0f, 1);
    EXPECT_EQ(playing.CheckForMatches(shot), 1);
    EXPECT_TRUE(playing.levelBalls->Contains(underShot));
    EXPECT_EQ(underShot->state, TBall::BALL_STATE_IN_WALL_QUEUE);
}

TEST_F(Matching, ClearSoundsAndFlashFollowTheMarblesThatFell) {
    // The rows sit on both sides of each limit: 4 and 5 for BIGBREAK, 5 and 6 for BIGCHAIN, 12 and
    // 13 for the flash. The last row shows that emptying the board earns BIGBREAK even with three
    // marbles.
    const struct {
        int cleared;
        bool boardLeft;
        std::vector<std::string> sounds;
        int flash;
    } cases[] = {
        {3, true, {"HITBALL"}, 0},
        {4, true, {"HITBALL"}, 0},
        {5, true, {"BIGBREAK", "HITBALL"}, 0},
        {6, true, {"BIGCHAIN", "BIGBREAK", "HITBALL"}, 0},
        {12, true, {"BIGCHAIN", "BIGBREAK", "HITBALL"}, 0},
        {13, true, {"BIGCHAIN", "BIGBREAK", "HITBALL"}, 6},
        {3, false, {"BIGBREAK", "HITBALL"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cleared << (c.boardLeft ? " with" : " without") << " a keeper");
        playing.levelBalls = std::make_unique<TPlaying::TBallList>();
        playing.fallingBalls.reset();
        // New stats for each case. A combo carried over would reach 4 at the fourth case and add
        // the COMBO sound to the list.
        playing.stats = std::make_shared<TStats>();
        playing.stats->playing = &playing;
        playing.drawFlash = 0;
        played.clear();
        if (c.boardLeft) {
            WallMarble(272.0f, 196.0f, 1); // touches nothing, so nothing searches it
        }
        // Fills all but the last place of the run, which the shot takes. For three cleared, the
        // marbles stand at x 96 and 128 and the shot lands at 160.
        for (int place = 0; place < c.cleared - 1; ++place) {
            WallMarble(kPath[std::size_t(place)].first, kPath[std::size_t(place)].second, 0);
        }
        const auto& [x, y] = kPath[std::size_t(c.cleared - 1)];
        ASSERT_EQ(playing.CheckForMatches(Rested(x, y, 0)), 1);
        ASSERT_NE(playing.fallingBalls, nullptr);
        EXPECT_EQ(playing.fallingBalls->Count(), std::size_t(c.cleared));
        EXPECT_EQ(played, c.sounds);
        EXPECT_EQ(playing.drawFlash, c.flash);
    }
}

TEST_F(Matching, FourthClearingShotInARowCheersAndAWallHitEarnsItsBonus) {
    WallMarble(128.0f, 84.0f, 0);
    WallMarble(160.0f, 84.0f, 0);
    // Left on the board so that the clear does not also earn the sound for an empty one.
    WallMarble(192.0f, 84.0f, 1);
    const auto shot = Rested(144.0f, 112.0f, 0);
    shot->hasHitWall = 1;
    // Three clearing shots already counted, so this one raises the combo to 4.
    playing.stats->comboCounter = 3;
    EXPECT_EQ(playing.CheckForMatches(shot), 1);
    EXPECT_EQ(playing.stats->comboCounter, 4);
    EXPECT_EQ(played, (std::vector<std::string>{"HITBALL", "COMBO"}));
    // Three marbles, the combo's bonus and the wall bonus.
    EXPECT_EQ(playing.stats->scoreAdder, 300.0f + 100.0f + 50.0f);
}

TEST_F(Matching, WallSearchRunsThroughTouchingMarblesButNotFallingOnes) {
    const auto hanging = WallMarble(96.0f, 84.0f, 0);
    const auto link = WallMarble(112.0f, 112.0f, 1);
    const auto end = WallMarble(128.0f, 140.0f, 2);
    const auto stray = WallMarble(256.0f, 196.0f, 2);
    playing.UpdateBallPeers();
    stray->looseBallTag = 2; // left over from an earlier search
    EXPECT_EQ(playing.FindWall(end), 1);
    // Each search first wipes the tags of the whole mass, so a mark from an earlier search can't
    // make it skip a marble.
    EXPECT_EQ(stray->looseBallTag, 0);
    EXPECT_EQ(end->looseBallTag, 2);
    EXPECT_EQ(link->looseBallTag, 2);
    EXPECT_EQ(hanging->looseBallTag, 2);
    // The peer links are deliberately not rebuilt. The search has to pass over `link` because of
    // its state, and so never reaches `hanging`.
    link->state = TBall::BALL_STATE_FALLING;
    EXPECT_EQ(playing.FindWall(end), 0);
    EXPECT_EQ(hanging->looseBallTag, 0);
}

TEST_F(Matching, OnlyTheSearchStartLooksExactlyOneTileDown) {
    // A ball wall along the floor: the marble just above it reaches it with the start's downward probe
    // alone, which a search reaching it from a neighbour shifts 10 pixels further, off the board.
    LayTiles({"111111111", "177777771", "177777771", "177777771", "177777771", "177777771", "177777771",
              "122222221"});
    const auto low = WallMarble(160.0f, 270.0f, 0);
    const auto above = WallMarble(144.0f, 242.0f, 1);
    playing.UpdateBallPeers();
    EXPECT_EQ(playing.FindWall(low), 1);
    // `above` touches `low`, which has just been found to hold, and still gets no hold itself. The
    // answer depends on where the search starts, so a result can't be carried over to a neighbour.
    EXPECT_EQ(playing.FindWall(above), 0);
}

TEST_F(Matching, LooseCheckLetsSetsFallThatHoldAFullyShownMarble) {
    const auto anchor = WallMarble(96.0f, 84.0f, 0);
    const auto first = WallMarble(176.0f, 168.0f, 1, 0.5f);
    const auto second = WallMarble(208.0f, 168.0f, 1, 0.5f);
    playing.stats->chainCounter = 4;
    playing.stats->looseBalls = 3;
    // Both loose marbles are half shown, so neither falls, but the open chain of 4 is still
    // closed: it becomes the biggest chain and the counter returns to 0.
    playing.CheckForLooseBalls();
    EXPECT_EQ(playing.levelBalls->Count(), 3u);
    EXPECT_EQ(playing.stats->chainCounter, 0); // scored as a chain of none
    EXPECT_EQ(playing.stats->biggestChain, 4);
    EXPECT_EQ(playing.stats->scoreAdder, 0.0f);

    // One fully shown marble is enough to bring down its whole set. The search starts from it,
    // which is why `second` falls ahead of `first`, still half shown.
    second->visible = 1.0f;
    playing.CheckForLooseBalls();
    EXPECT_EQ(Listed(playing.levelBalls.get()), (Balls{anchor}));
    EXPECT_EQ(Listed(playing.fallingBalls.get()), (Balls{second, first}));
    // The 3 set above plus the two that fell. They score 100 each but count neither as a combo nor
    // with a sound.
    EXPECT_EQ(playing.stats->looseBalls, 5);
    EXPECT_EQ(playing.stats->scoreAdder, 200.0f);
    EXPECT_EQ(playing.stats->comboCounter, 0);
    EXPECT_TRUE(played.empty());
}

TEST(WallSearchQueue, FirstInFirstOut) {
    int a = 1;
    int b = 2;
    VLQueue<int> queue;
    EXPECT_EQ(queue.GetFirst(), nullptr);
    // Deleting from an empty queue must do nothing; the count may not drop below 0.
    queue.DeleteFirst();
    EXPECT_EQ(queue.count, 0);
    // The queue is given addresses of locals, so it may free its own nodes but not the items they
    // point to.
    queue.Push(&a);
    queue.Push(&b);
    EXPECT_EQ(queue.count, 2);
    EXPECT_EQ(queue.GetFirst(), &a);
    EXPECT_EQ(queue.last->prevNode, queue.head.get());
    queue.DeleteFirst();
    EXPECT_EQ(queue.GetFirst(), &b);
    // The node before it has just been freed, so the new head must not keep pointing back to it.
    EXPECT_EQ(queue.head->prevNode, nullptr);
    queue.DeleteFirst();
    EXPECT_EQ(queue.count, 0);
    EXPECT_EQ(queue.head, nullptr);
    EXPECT_EQ(queue.last, nullptr);
    // Pushing after the queue has run empty shows that both ends were reset; a stale `last` would
    // hang the new node on a freed one.
    queue.Push(&b);
    EXPECT_EQ(queue.GetFirst(), &b);
}
