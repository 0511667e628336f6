/*
 * Pins down what a list does when it is changed while being walked, and how the ordered map sorts
 * and replaces entries. The walk rules are a table: each case names the starting numbers, the
 * changes to make on reaching certain elements, the elements the walk should visit and what should
 * remain. Elements are shared pointers compared by identity, so the tests keep the very objects
 * they added in order to remove them.
 */
#include "platform/containers.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using platform::List;

namespace {

// What a walk does when it reaches the element `at`.
struct Action {
    enum Kind { RemoveSelf, Remove, Append, Clear };
    // Names the element by its number, not by its position. Several actions may share one number
    // and then run in the order listed.
    int at;
    Kind kind;
    int value = 0;
};

struct WalkCase {
    const char* name;
    std::vector<int> start;
    std::vector<Action> actions;
    // Can differ from `after`: an element appended too late remains in the list without being
    // visited.
    std::vector<int> visited;
    std::vector<int> after;
};

// One object per number, so removing by number removes that very object.
class Objects {
public:
    std::shared_ptr<int> operator()(const int value) {
        auto& object = objects_[value];
        if (!object) {
            object = std::make_shared<int>(value);
        }
        return object;
    }

private:
    std::map<int, std::shared_ptr<int>> objects_;
};

std::vector<int> Contents(const List<int>& list) {
    std::vector<int> values;
    for (const auto& object : list.Elements()) {
        values.push_back(*object);
    }
    return values;
}

} // namespace

TEST(List, WalkFollowsTheGameRules) {
    using A = Action;
    // The walk ends at the element that is last when it is reached. With 1, 2 and 3 appended at 1,
    // the walk goes on to 3; 4 appended at 3 comes too late and is only in the list afterwards.
    const WalkCase cases[] = {
        {"plain walk", {1, 2, 3}, {}, {1, 2, 3}, {1, 2, 3}},
        {"empty list", {}, {}, {}, {}},
        {"remove the element in hand", {1, 2, 3}, {{2, A::RemoveSelf}}, {1, 2, 3}, {1, 3}},
        {"remove every element in hand",
         {1, 2, 3},
         {{1, A::RemoveSelf}, {2, A::RemoveSelf}, {3, A::RemoveSelf}},
         {1, 2, 3},
         {}},
        {"append before the last is reached", {1, 2, 3}, {{1, A::Append, 4}}, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"append while handling the last", {1, 2, 3}, {{3, A::Append, 4}}, {1, 2, 3}, {1, 2, 3, 4}},
        {"growing pass stops at the last of its time",
         {1, 2},
         {{1, A::Append, 3}, {3, A::Append, 4}},
         {1, 2, 3},
         {1, 2, 3, 4}},
        {"remove the last in hand, then append",
         {1, 2},
         {{2, A::RemoveSelf}, {2, A::Append, 3}},
         {1, 2},
         {1, 3}},
        {"remove the element under the cursor", {1, 2, 3}, {{1, A::Remove, 2}}, {1, 3}, {1, 3}},
        {"remove an element already walked", {1, 2, 3}, {{3, A::Remove, 1}}, {1, 2, 3}, {2, 3}},
        {"clear ends the walk", {1, 2, 3}, {{1, A::Clear}}, {1}, {}},
    };
    for (const WalkCase& c : cases) {
        Objects object;
        List<int> list;
        for (const int value : c.start) {
            list.Add(object(value));
        }
        std::vector<int> visited;
        for (const auto& element : list.Elements()) {
            visited.push_back(*element);
            for (const Action& action : c.actions) {
                if (action.at != *element) {
                    continue;
                }
                switch (action.kind) {
                case A::RemoveSelf:
                    // Passes the walk's own reference, so the walk has to keep the element alive
                    // and find its successor although it has left the list.
                    list.Remove(element);
                    break;
                case A::Remove:
                    // Objects returns the same pointer for the same number; a new object of equal
                    // value would not be found.
                    list.Remove(object(action.value));
                    break;
                case A::Append:
                    list.Add(object(action.value));
                    break;
                case A::Clear:
                    list.Clear();
                    break;
                }
            }
        }
        EXPECT_EQ(visited, c.visited) << c.name;
        EXPECT_EQ(Contents(list), c.after) << c.name;
        std::vector<int> unchanged;
        // This second way of walking hands out values, not pointers, and must agree with the
        // ordinary walk.
        list.ForEachUnchanged([&](const int value) { unchanged.push_back(value); });
        EXPECT_EQ(unchanged, c.after) << c.name;
    }
}

TEST(List, RemoveTakesTheFirstOfTheSameObjectOnly) {
    const auto a = std::make_shared<int>(1);
    const auto b = std::make_shared<int>(2);
    const auto twinOfA = std::make_shared<int>(1);
    List<int> list;
    list.Add(a);
    list.Add(b);
    list.Add(a);

    // Equal in value to a but a different object, so nothing is removed.
    EXPECT_FALSE(list.Remove(twinOfA));
    EXPECT_EQ(list.Count(), 3u);

    EXPECT_TRUE(list.Remove(a));
    ASSERT_EQ(list.Count(), 2u);
    // From a, b, a the first a went, which leaves b in front and the other a at the end.
    EXPECT_EQ(list.First(), b);
    EXPECT_EQ(list.Last(), a);
    EXPECT_TRUE(list.Contains(a));
    EXPECT_FALSE(list.Contains(twinOfA));
}

TEST(List, ElementInHandOutlivesItsRemoval) {
    List<int> list;
    list.Add(std::make_shared<int>(7));
    for (const auto& element : list.Elements()) {
        list.Remove(element);
        // The list held the only other reference, so reading the element here relies on the walk's
        // hold on it.
        EXPECT_EQ(*element, 7);
    }
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.First(), nullptr);
}

TEST(List, NestedWalksKeepTheirOwnCursors) {
    Objects object;
    List<int> list;
    for (const int value : {1, 2, 3}) {
        list.Add(object(value));
    }
    std::vector<int> outer;
    int inner = 0;
    for (const auto& a : list.Elements()) {
        outer.push_back(*a);
        for (const auto& b : list.Elements()) {
            ++inner;
            if (*a == 1 && *b == 3) {
                list.Remove(object(2)); // the outer walk's next element
            }
        }
    }
    EXPECT_EQ(outer, (std::vector<int>{1, 3}));
    // While the outer walk is at 1, the inner one visits 1, 2 and 3, and 2 is removed at its last
    // step. The outer walk goes on to 3, where the inner one finds only 1 and 3.
    EXPECT_EQ(inner, 3 + 2);
}

TEST(OrderedMap, HandsOutEntriesInKeyOrder) {
    platform::OrderedMap<std::string, int> map;
    map.Insert("PARTICLE2", std::make_shared<int>(1));
    map.Insert("BALL", std::make_shared<int>(2));
    map.Insert("GAMESCREEN1", std::make_shared<int>(3));
    // A second insert under the same key replaces the value and adds no entry, hence three keys
    // below and 4 for BALL.
    map.Insert("BALL", std::make_shared<int>(4));

    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"BALL", "GAMESCREEN1", "PARTICLE2"}));
    EXPECT_EQ(*map.Find("BALL"), 4);
    // Keys are compared with regard to case.
    EXPECT_EQ(map.Find("ball"), nullptr);
    EXPECT_TRUE(map.Remove("BALL"));
    EXPECT_FALSE(map.Contains("BALL"));
    EXPECT_EQ(map.Count(), 2u);
}
