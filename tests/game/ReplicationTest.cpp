/*
 * Tests the manager that prices a skill's replication and times a random search, and the marker
 * that glides between four quarters of an area. The manager is a singleton whose public fields the
 * tests set and read directly, with its events counted through handlers. The marker is a component
 * on a node made for each test. Time moves only when a test steps the engine, so durations can be
 * checked by frames and seconds. The cost by skill id runs on a client fixture instead of the bare
 * engine.
 */
#include <set>

#include "game/progression/replication/QLSkillChanChuManager.h"
#include "game/progression/replication/QLSkillChanChuSouSuo.h"
#include "support/ClientTest.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Materials = QLSkillChanChuManager::Materials;

class Replication : public EngineTest {
 protected:
  // host is declared further down, but its initializer runs before this body, so Init gets a
  // component that already exists.
  Replication() { Manager().Init(host); }

  static QLSkillChanChuManager& Manager() { return QLSkillChanChuManager::Instance(); }

  Handle<Component> host = Node::Create("host")->AddComponent<Component>();
};

TEST_F(Replication, ATargetNeedsASkillAndASlot) {
  std::vector<int> slots;
  Manager().OnSelectShow.Add([&](int slot) { slots.push_back(slot); });
  Manager().SetSkillId("301;2");
  EXPECT_EQ(Manager().curSkillId, 301);

  // Only a text of exactly two fields passes. One field, three fields and an empty text each log
  // one error and leave both the skill and the slots already announced as they were.
  for (const char* text : {"302", "302;1;0", ""}) {
    Manager().SetSkillId(text);
    EXPECT_THAT(errors.Take(), ElementsAre("SetSkillId is error")) << text;
  }
  EXPECT_EQ(Manager().curSkillId, 301);
  EXPECT_THAT(slots, ElementsAre(2));
}

TEST_F(Replication, EachQualityCostsTwoMaterials) {
  const struct {
    int quality;
    Materials materials;
  } cases[] = {
      {1, {{2028, 600}, {2023, 600}}},
      {3, {{2030, 600}, {2025, 600}}},
      {5, {{2032, 600}, {2027, 600}}},
  };
  // Quality q pairs item 2027 + q with item 2022 + q, 600 of each: quality 3 gives 2030 and 2025.
  for (const auto& [quality, materials] : cases) EXPECT_EQ(Manager().CheckStr(quality), materials) << quality;
  for (int quality : {0, 6, -1}) {
    EXPECT_THAT(Manager().CheckStr(quality), IsEmpty());
    EXPECT_THAT(errors.Take(), ElementsAre("lv is error")) << quality;
  }
}

TEST_F(Replication, EverySearchTimerEndsOnceAndTheFirstClearsTheFlag) {
  int finished = 0;
  Manager().OnRandomFinished.Add([&] { ++finished; });
  Manager().StarJiShi();
  engine.Run(1);
  Manager().StarJiShi();
  EXPECT_EQ(Manager().timeC, 1);

  // Two timers overlap here, the second started a second later, and the loop stops at whichever
  // ends first.
  for (double waited = 0; finished == 0; waited += 1) {
    ASSERT_LT(waited, 9) << "a search lasts at most 9 seconds";
    engine.Run(1);
  }
  EXPECT_EQ(Manager().timeC, 0);
  // Ten seconds outlast the longest search, so a total of 2 shows that each timer fired exactly
  // once.
  engine.Run(10);
  EXPECT_EQ(finished, 2);
}

TEST_F(Replication, SearchesLastThreeToNineWholeSeconds) {
  int finished = 0;
  Manager().OnRandomFinished.Add([&] { ++finished; });
  std::set<long> lengths;
  for (int search = 0; search < 200; ++search) {
    const double start = engine.Time();
    Manager().StarJiShi();
    while (finished == search) engine.Step();
    // Stepping stops at the first frame past the end, so the measured length is rounded to whole
    // seconds.
    lengths.insert(std::lround(engine.Time() - start));
  }
  EXPECT_EQ(lengths, (std::set<long>{3, 4, 5, 6, 7, 8, 9}));
}

class SearchMarker : public EngineTest {
 protected:
  Handle<QLSkillChanChuSouSuo> marker = Node::Create("marker")->AddComponent<QLSkillChanChuSouSuo>();
};

TEST_F(SearchMarker, APlaceBelongsToOneQuarterOrCountsAsTheFirst) {
  // The cases hug the borders. x splits between -1 and 0 and y between -101 and -100, with 1 at
  // the upper right, 2 below it, 3 at the lower left and 4 above that. (-421, 83) still lies in 4,
  // while (-200, 84) is past the top edge and counts as 1.
  const struct {
    Vector3 place;
    int quadrant;
  } cases[] = {
      {{10, -200, 0}, 2}, {{0, -100, 0}, 1},  {{416, 77, 0}, 1}, {{417, 0, 0}, 1},   {{-1, -101, 0}, 3},
      {{-421, 83, 0}, 4}, {{-200, 84, 0}, 1}, {{0, -332, 0}, 2}, {{-1, -100, 0}, 4}, {{500, 500, 0}, 1},
  };
  for (const auto& [place, quadrant] : cases) EXPECT_EQ(QLSkillChanChuSouSuo::QuadrantOf(place), quadrant) << place.x;
}

TEST_F(SearchMarker, ItNeverAimsAtItsOwnQuarterAndAimsAtWholePoints) {
  for (const Vector3& start : {Vector3(10, -200, 0), Vector3(-10, 0, 0), Vector3(1000, 0, 0)}) {
    std::set<int> aimed;
    for (int pick = 0; pick < 200; ++pick) {
      // The quarter to avoid follows from where the marker stands, so the start is set again
      // before each pick. (1000, 0) lies outside and counts as 1, which leaves 2, 3 and 4.
      marker->GetNode().SetLocalPosition(start);
      marker->PickTarget();
      const Vector3 target = marker->targetVC;
      EXPECT_EQ(target, glm::round(target));
      EXPECT_EQ(target.z, 0);
      aimed.insert(QLSkillChanChuSouSuo::QuadrantOf(target));
    }
    std::set<int> others{1, 2, 3, 4};
    others.erase(QLSkillChanChuSouSuo::QuadrantOf(start));
    EXPECT_EQ(aimed, others) << start.x;
  }
}

TEST_F(SearchMarker, ItGlidesUntilStoppedAndTurnsAtEachTarget) {
  marker->SetState(1);
  const Vector3 first = marker->targetVC;
  engine.Step();
  const Vector3 step = marker->GetNode().LocalPosition();
  EXPECT_FLOAT_EQ(step.x, first.x * 0.01f);
  EXPECT_FLOAT_EQ(step.y, first.y * 0.01f);

  for (int frame = 0; marker->targetVC == first; ++frame) {
    // Closing a hundredth of the remaining way per frame, a target 536 points off comes within
    // 0.05 after about 923 frames.
    ASSERT_LT(frame, 1000) << "no point of the area lies a thousand frames away";
    engine.Step();
  }
  EXPECT_LE(glm::distance(marker->GetNode().LocalPosition(), first), 0.05f);
  EXPECT_NE(QLSkillChanChuSouSuo::QuadrantOf(marker->targetVC), QLSkillChanChuSouSuo::QuadrantOf(first));

  marker->SetState(0);
  const Vector3 stopped = marker->GetNode().LocalPosition();
  engine.Run(1);
  EXPECT_EQ(marker->GetNode().LocalPosition(), stopped);
}

class ReplicationCost : public ClientTest {};

TEST_F(ReplicationCost, FollowsTheSkillsQuality) {
  auto& manager = QLSkillChanChuManager::Instance();
  manager.curSkillId = 3001;  // quality 4
  EXPECT_EQ(manager.GetHeChengMap(), (Materials{{2031, 600}, {2026, 600}}));
  manager.curSkillId = 3011;  // quality 1
  EXPECT_EQ(manager.GetHeChengMap(), (Materials{{2028, 600}, {2023, 600}}));
  // Id 99 yields an empty list, which callers have to expect.
  manager.curSkillId = 99;
  EXPECT_THAT(manager.GetHeChengMap(), IsEmpty());
}

}  // namespace
}  // namespace qiluan
