/*
 * Checks that drawing a partner already owned adds soul jade to the rewards shown, and that the
 * caption explaining it follows once the lottery's window closes.
 */
#include "FrameWork/ui/UIManagerTools.h"
#include "game/economy/lottery/QLChouJiangManager.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "game/items/rewards/QLJiangLiUIManager.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Lottery : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    QLJiangLiManager::Instance().Init(&Root());
    QLJiangLiUIManager::Instance().InitMono(&Root());
  }
};

TEST_F(Lottery, AnOwnedPartnerDrawnAgainShowsAsSoulJade) {
  auto& rewards = QLJiangLiManager::Instance();
  // 1012 gives two rewards, the partner and then 50 of item 2012. 1099 gives only its 30 jade.
  QLChouJiangManager::Instance().ChouJiangRenWuDanCiHaveThis(1012, 50);
  QLChouJiangManager::Instance().ChouJiangRenWuDanCiHaveThis(1099, 30);
  std::vector<std::pair<int, int>> shown;
  for (const auto& reward : rewards.GetAllMap()) shown.emplace_back(reward.Id, reward.Count);
  EXPECT_THAT(shown, ElementsAre(Pair(1012, 1), Pair(2012, 50), Pair(2012, 30)));
  EXPECT_EQ(rewards.GetAllMap()[0].Name, "沐雨");
  EXPECT_EQ(rewards.GetDisStr(), "");
  UIManagerTools::Instance().CloseUIQLChouJiangShowPanel();
  // The caption is still empty when the panel is told to close, so time has to pass first.
  Run(0.35);
  EXPECT_EQ(rewards.GetDisStr(), QLChouJiangManager::ConvertedCaption);
}

}  // namespace
}  // namespace qiluan
