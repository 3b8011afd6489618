// SpareListNodes and SpareTreeNodes: elements taken out keep their nodes, and
// the next elements are built in them; the containers hold what the plain
// operations would leave.

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/SpareNodes.h"

namespace {

using Engine::SpareListNodes;
using Engine::SpareTreeNodes;

// The list is copied into a vector so that EXPECT_EQ can compare it and print the contents on
// failure.
std::vector<int> Items(const std::list<int>& list) { return {list.begin(), list.end()}; }

TEST(SpareNodesTest, ARemovedListElementsNodeCarriesTheNextOne) {
    std::list<int> list;
    SpareListNodes<int> spare;
    for (int value : {1, 2, 3}) spare.PushBack(list, value);
    // The address of the 2's node is taken before removal so that its reuse can be checked later.
    const int* node_of_two = &*std::next(list.begin());

    spare.Remove(list, 2);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 3}));
    // Count is the number of nodes held spare, here the one that held 2.
    EXPECT_EQ(spare.Count(), 1u);

    spare.PushBack(list, 7);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 3, 7}));
    // The 7 is built in the node that held 2, and the spare is empty again, so PushBack takes a
    // spare node when one is held.
    EXPECT_EQ(&list.back(), node_of_two) << "the node came back";
    EXPECT_EQ(spare.Count(), 0u);
}

TEST(SpareNodesTest, RemoveTakesOutEveryEqualElementAsListRemoveDoes) {
    std::list<int> list;
    SpareListNodes<int> spare;
    for (int value : {4, 5, 4, 6, 4}) spare.PushBack(list, value);
    spare.Remove(list, 4);
    // All three 4s go, each leaving a spare node; removing the absent 9 changes nothing.
    spare.Remove(list, 9);
    EXPECT_EQ(Items(list), (std::vector<int>{5, 6}));
    EXPECT_EQ(spare.Count(), 3u);
}

TEST(SpareNodesTest, AMapEntryErasedLendsItsNodeToTheNextKey) {
    std::map<int, std::string> map;
    SpareTreeNodes<std::map<int, std::string>> spare;
    EXPECT_TRUE(spare.Insert(map, 1, std::string("one")));
    EXPECT_TRUE(spare.Insert(map, 2, std::string("two")));
    // The node of key 1 is remembered so that it can be found again under key 5.
    const auto* node_of_one = &*map.find(1);

    EXPECT_TRUE(spare.Erase(map, 1));
    EXPECT_FALSE(spare.Erase(map, 1)) << "nothing left to erase";
    EXPECT_EQ(spare.Count(), 1u);

    EXPECT_TRUE(spare.Insert(map, 5, std::string("five")));
    // Key 5 lives in the node that key 1 left behind.
    EXPECT_EQ(&*map.find(5), node_of_one);
    EXPECT_EQ(map, (std::map<int, std::string>{{2, "two"}, {5, "five"}}));
}

TEST(SpareNodesTest, AKeyAlreadyThereKeepsItsValueAndTheSpareKeepsItsNode) {
    std::map<int, int> map;
    SpareTreeNodes<std::map<int, int>> spare;
    spare.Insert(map, 1, 10);
    spare.Insert(map, 2, 20);
    spare.Erase(map, 2);

    // A duplicate key makes Insert return false, keeps the old value 10, and leaves the spare node
    // unused.
    EXPECT_FALSE(spare.Insert(map, 1, 99));
    EXPECT_EQ(map.at(1), 10);
    EXPECT_EQ(spare.Count(), 1u);
}

TEST(SpareNodesTest, SetsOrderedOrNotTakeTheirElementsBackTheSameWay) {
    std::set<int> ordered;
    SpareTreeNodes<std::set<int>> ordered_spare;
    std::unordered_set<int> unordered;
    SpareTreeNodes<std::unordered_set<int>> unordered_spare;
    // Ordered and unordered sets both use the value-only Insert and end with the same contents and
    // an empty spare.
    for (int value : {3, 1, 2}) {
        ordered_spare.Insert(ordered, value);
        unordered_spare.Insert(unordered, value);
    }
    ordered_spare.Erase(ordered, 1);
    unordered_spare.Erase(unordered, 1);
    ordered_spare.Insert(ordered, 8);
    unordered_spare.Insert(unordered, 8);

    EXPECT_EQ(ordered, (std::set<int>{2, 3, 8}));
    EXPECT_EQ(unordered, (std::unordered_set<int>{2, 3, 8}));
    EXPECT_EQ(ordered_spare.Count(), 0u);
    EXPECT_EQ(unordered_spare.Count(), 0u);
}

}  // namespace
