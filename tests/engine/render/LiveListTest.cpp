#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

struct Member {
  int id = 0;
  int place = -1;
};

std::vector<int> Ids(const LiveList<Member>& list) {
  std::vector<int> ids;
  for (const Member* m : list.items())
    if (m) ids.push_back(m->id);
  return ids;
}

// Members that keep their place leave at once, in any order and in any number, and the rest keep their order
// and the right places through every closing of holes.
TEST(LiveList, MembersLeaveByTheirPlaceAndTheRestKeepOrderAndPlace) {
  std::vector<Member> members(40);
  LiveList<Member> list;
  for (int i = 0; i < 40; ++i) {
    members[static_cast<size_t>(i)].id = i;
    list.Add(&members[static_cast<size_t>(i)], members[static_cast<size_t>(i)].place);
  }
  std::vector<int> expected;
  for (int i = 0; i < 40; ++i)
    if (i % 3 == 0) expected.push_back(i);
  // From the back: the holes close (at half the list) while members are still leaving, by their new places.
  for (int i = 39; i >= 0; --i) {
    Member& m = members[static_cast<size_t>(i)];
    if (i % 3 != 0) list.Remove(&m, m.place);
  }
  EXPECT_EQ(Ids(list), expected);
  for (const Member& m : members) {
    if (m.id % 3 != 0) {
      EXPECT_EQ(m.place, -1) << m.id;
    } else {
      ASSERT_GE(m.place, 0) << m.id;
      EXPECT_EQ(list.items()[static_cast<size_t>(m.place)], &m) << m.id;
    }
  }
  // Everyone else leaves too; leaving twice is harmless.
  for (Member& m : members) list.Remove(&m, m.place);
  for (Member& m : members) list.Remove(&m, m.place);
  EXPECT_TRUE(list.items().empty());
}

// A member that leaves during a walk is not visited afterwards, and one added during the walk waits for the
// next walk.
TEST(LiveList, LeavingAndJoiningDuringAWalk) {
  std::vector<Member> members(6);
  LiveList<Member> list;
  for (int i = 0; i < 5; ++i) {
    members[static_cast<size_t>(i)].id = i;
    list.Add(&members[static_cast<size_t>(i)], members[static_cast<size_t>(i)].place);
  }
  members[5].id = 5;
  std::vector<int> visited;
  list.ForEach([&](Member* m) {
    visited.push_back(m->id);
    if (m->id == 1) {
      for (int i = 2; i < 5; ++i)
        list.Remove(&members[static_cast<size_t>(i)], members[static_cast<size_t>(i)].place);
      list.Add(&members[5], members[5].place);
    }
  });
  EXPECT_EQ(visited, (std::vector<int>{0, 1}));
  EXPECT_EQ(Ids(list), (std::vector<int>{0, 1, 5}));
  EXPECT_EQ(list.items()[static_cast<size_t>(members[5].place)], &members[5]);
}

}  // namespace
}  // namespace engine
