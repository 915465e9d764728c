/*
 * Hands the reward manager two entries for a duplicate partner: the partner itself, then the soul
 * jade with the caption that explains it.
 */
#include "game/economy/lottery/QLChouJiangManager.h"

#include "game/economy/mall/MallMessages.h"
#include "game/items/rewards/QLJiangLiManager.h"

namespace qiluan {

void QLChouJiangManager::ChouJiangRenWuDanCiHaveThis(int huoBanId, int count) const {
  auto& rewards = QLJiangLiManager::Instance();
  rewards.AddJiangLi(rewards.GetPartnerJiangLiDataList(huoBanId), "");
  rewards.AddJiangLi(rewards.GetOnePropQLJiangLiDataList(mall::SoulJade, count), ConvertedCaption);
}

}  // namespace qiluan
