/*
 * Tests the queue of rewards waiting for the popup and the cells that show them one after another.
 * Batches enter the queue with a caption, running time moves entries into cells, whose ids collect
 * in allTempId, and closing the popup drops what was shown and goes on with the rest. Both
 * managers are singletons and are bound to the root before a batch is added.
 */
#include "FrameWork/ui/UIManagerTools.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "game/items/rewards/QLJiangLiUIManager.h"
#include "game/items/rewards/UiJiangLiItem.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Rewards : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    Queue().Init(&Root());
    Cells().InitMono(&Root());
  }

  static QLJiangLiManager& Queue() { return QLJiangLiManager::Instance(); }
  static QLJiangLiUIManager& Cells() { return QLJiangLiUIManager::Instance(); }

  static void Add(std::vector<int> ids, std::string caption, int count = 1) {
    std::vector<QLJiangLiData> batch;
    // An unknown id gives an empty list, so at(0) throws instead of queueing nothing unnoticed.
    for (const int id : ids) batch.push_back(Queue().GetOnePropQLJiangLiDataList(id, count).at(0));
    Queue().AddJiangLi(batch, std::move(caption));
  }

  static void ClosePopup() {
    UIManagerTools::Instance().CloseUIQLChouJiangShowPanel();
    // Lets the close play out before the caller reads the queue.
    Run(0.35);
  }
};

TEST_F(Rewards, CaptionsLeaveWithTheirBatchesLastEntries) {
  Add({2001}, "first");
  Add({2002}, "second");
  Add({2003, 2001}, "third");
  ClosePopup();
  EXPECT_EQ(Queue().GetDisStr(), "second");

  Add({2001}, "fourth", 9);
  Run(1);
  EXPECT_THAT(Cells().allTempId, ElementsAre(2002, 2003, 2001));
  // The cells hold 2002 of "second" and both entries of "third", so this close retires two
  // captions at once and leaves only the late batch of 9.
  ClosePopup();
  EXPECT_EQ(Queue().GetDisStr(), "fourth");
  EXPECT_THAT(Queue().GetAllMap(), ElementsAre(Field(&QLJiangLiData::Count, 9)));

  ClosePopup();
  EXPECT_EQ(Queue().GetDisStr(), "");
  EXPECT_FALSE(Queue().isPlaying);
}

TEST_F(Rewards, ABatchShowsAnEntryEveryThirdOfASecondThenStartsOver) {
  Add({2001, 2002, 2003}, "three");
  // Entries come about 0.3 seconds apart. The head start puts the checks at 0.45, 0.75 and 1.05
  // seconds, midway between arrivals, where a frame more or less doesn't change the count.
  Run(0.15);
  std::vector<size_t> shown;
  for (int step = 0; step < 3; ++step) {
    Run(0.3);
    shown.push_back(Cells().allTempId.size());
  }
  EXPECT_THAT(shown, ElementsAre(1, 2, 3));
  EXPECT_EQ(Cells().nowIndex, 0);
}

TEST_F(Rewards, EntriesNotYetShownWaitForTheNextPopupAndItsOwnCountdown) {
  Add({2001, 2002, 2003, 2004}, "long");
  Run(0.7);
  ClosePopup();
  EXPECT_EQ(Queue().GetDisStr(), "long");

  std::vector<int> secondsLeft;
  int ends = 0;
  Queue().OnPlayDaoJiShi.Add([&](int seconds) { secondsLeft.push_back(seconds); });
  Queue().OnPlayEnd.Add([&] { ++ends; });
  Run(2.8);
  // The new popup's list starts empty: 2001 and 2002 went with the first one.
  EXPECT_THAT(Cells().allTempId, ElementsAre(2003, 2004));
  EXPECT_EQ(ends, 0);
  Run(2);
  EXPECT_THAT(secondsLeft, ElementsAre(2, 1, 0));
  EXPECT_EQ(ends, 1);
}

TEST_F(Rewards, ADozenCellsComeAThirdOfASecondApartAndTenOfThemStayParked) {
  std::vector<int> ids;
  for (int id = 2023; id < 2035; ++id) ids.push_back(id);
  Add(ids, "");
  // At 0.3 seconds an entry, the eleventh is due at 3.3 and the twelfth at 3.6, so the two checks
  // lie on either side of the last.
  Run(3.55);
  EXPECT_EQ(Cells().allTempId.size(), 11);
  Run(0.1);
  EXPECT_EQ(Cells().allTempId, ids);

  Cells().cells.ClearAllCache();
  EXPECT_EQ(Cells().cells.poolMap.size(), 10);
}

TEST_F(Rewards, BatchesHoldKnownItemsAndEquipmentInTheGivenOrder) {
  EXPECT_THAT(Queue().GetOnePropQLJiangLiDataList(13001, 1), IsEmpty());
  // The unknown 77 is left out and the others keep their order, even though equipment comes before
  // an item.
  const auto batch = Queue().GetOnePropQLJiangLiDataList({{13030, 2}, {77, 1}, {2004, 5}});
  EXPECT_THAT(batch, ElementsAre(Field(&QLJiangLiData::Id, 13030), Field(&QLJiangLiData::Name, "灵石")));
}

TEST_F(Rewards, ACellShinesByItsQuality) {
  Add({2001}, "");
  UiJiangLiItem& cell = *Cells().cells.ShownCells<UiJiangLiItem>().at(0);
  // The marks follow the order of the inner loop, so "-x-x-" at quality 3 means objFX02 and
  // objFxBG are on. One cell serves all cases, so Init must also switch off what the previous
  // quality lit.
  const std::pair<int, std::string> cases[] = {{1, "-----"}, {2, "x----"}, {3, "-x-x-"}, {4, "--xxx"}, {5, "--xxx"}};
  for (const auto& [quality, expected] : cases) {
    cell.Init(MakeRef<QLJiangLiData>(QLJiangLiData{.PingZhiLv = quality}));
    std::string shown;
    for (const auto& effect : {cell.objFX01, cell.objFX02, cell.objFX03, cell.objFxBG, cell.objFX04}) {
      shown += effect->IsActiveSelf() ? 'x' : '-';
    }
    EXPECT_EQ(shown, expected) << quality;
  }
  EXPECT_FALSE(cell.objNumber->IsActiveSelf());
  EXPECT_FALSE(cell.objBianKuang->IsActiveSelf());
}

}  // namespace
}  // namespace qiluan
