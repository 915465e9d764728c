#include "game/economy/lottery/QLChouJiangManager.h"

#include "game/characters/partners/QLHuoBanData.h"
#include "game/economy/mall/MallMessages.h"
#include "game/items/props/QLPropData.h"
#include "game/items/rewards/QLJiangLiManager.h"

namespace qiluan {

void QLChouJiangManager::ChouJiangRenWuDanCiHaveThis(int huoBanId, int count) const {
  auto& rewards = QLJiangLiManager::Instance();
  if (const QLHuoBanData* partner = QLHuoBanDataManager::Instance().FindRow(huoBanId)) {
    rewards.AddJiangLi({{.Id = partner->Id,
                         .Name = partner->Name,
                         .Count = 1,
                         .IsShowCount = true,
                         .PingZhiLv = partner->PingZhiLv,
                         .IsShowBg = true,
                         .ImgPath = partner->imgPath,
                         .Dis = partner->Dis}},
                       "");
  }
  std::vector<QLJiangLiData> jade;
  if (const QLPropData* row = QLPropDataManager::Instance().FindRow(mall::SoulJade)) {
    jade.push_back({.Id = row->ID,
                    .Name = row->Name,
                    .Count = count,
                    .IsShowCount = true,
                    .PingZhiLv = row->PingZhiLv,
                    .IsShowBg = true,
                    .ImgPath = row->ImgPath,
                    .Dis = row->Dis});
  }
  rewards.AddJiangLi(jade, ConvertedCaption);
}

}  // namespace qiluan
