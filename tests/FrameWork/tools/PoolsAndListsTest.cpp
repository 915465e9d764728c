#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FrameWork/tools/CMapList.h"
#include "FrameWork/tools/Crc32.h"

namespace qiluan {
namespace {

using testing::ElementsAre;

TEST(Crc32, IsTheStandardOneAndMindsCase) {
  EXPECT_EQ(Crc32::GetCrc32("123456789"), 0xCBF43926);
  EXPECT_EQ(Crc32::GetCrc32(""), 0u);
  EXPECT_NE(Crc32::GetCrc32("Assets/a"), Crc32::GetCrc32("assets/a"));
}

TEST(ClassObjectPool, KeepsRecordsUpToItsMaximum) {
  ClassObjectPool<int> pool(1);
  const Ref<int> kept = pool.Spawn(false);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(pool.Spawn(false));
  const Ref<int> extra = pool.Spawn();
  EXPECT_EQ(pool.NoRecycleCount(), 2);

  EXPECT_FALSE(pool.Recycle(nullptr));
  EXPECT_TRUE(pool.Recycle(kept));
  EXPECT_FALSE(pool.Recycle(extra));
  EXPECT_EQ(pool.NoRecycleCount(), 0);
  EXPECT_EQ(pool.Spawn(), kept);
  EXPECT_TRUE(ClassObjectPool<int>(0).Recycle(extra));
}

TEST(DoubleLinkedList, StaysLinkedBothWays) {
  DoubleLinkedList<int> list;
  const auto order = [&] {
    std::vector<int> forwards, backwards;
    for (auto node = list.Head; node; node = node->next) forwards.push_back(*node->t);
    for (auto node = list.Tail; node; node = node->prev) backwards.insert(backwards.begin(), *node->t);
    EXPECT_EQ(forwards, backwards);
    EXPECT_EQ(std::ssize(forwards), list.Count());
    return forwards;
  };
  const auto two = list.AddToHead(MakeRef<int>(2));
  const auto three = list.AddToTail(MakeRef<int>(3));
  list.MoveToHead(three);
  EXPECT_THAT(order(), ElementsAre(3, 2));
  list.AddToHead(MakeRef<int>(1));
  list.MoveToTail(three);
  EXPECT_THAT(order(), ElementsAre(1, 2, 3));
  list.RemoveNode(two);
  list.RemoveNode(three);
  EXPECT_THAT(order(), ElementsAre(1));
}

TEST(CMapList, HoldsEachRecordOnceByRecency) {
  CMapList<int> list;
  const Ref<int> a = MakeRef<int>(), b = MakeRef<int>();
  list.Pop();
  for (const auto& record : {a, b, a}) list.InsertToHead(record);
  EXPECT_EQ(list.Size(), 2);
  EXPECT_EQ(list.GetBack(), b);
  list.Pop();
  EXPECT_FALSE(list.Reflesh(b));
  EXPECT_TRUE(list.Find(a));
  list.Clear();
  EXPECT_FALSE(list.GetBack());
}

}  // namespace
}  // namespace qiluan
