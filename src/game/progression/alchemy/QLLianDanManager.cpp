#include "game/progression/alchemy/QLLianDanManager.h"

#include "game/characters/player/QLUserPerManager.h"
#include "game/items/ItemIds.h"
#include "game/items/props/QLPropManager.h"
#include "game/progression/alchemy/AlchemyMessages.h"
#include "game/progression/alchemy/QLLianDanLuManager.h"
#include "game/progression/production/QLMoLingLvDaoJuDataManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {

void QLLianDanManager::Init(Handle<Component> host) {
  SendUserId(op::Alchemy, alchemy::AskSlots);
  allDanYaoMap.clear();
  for (const QLDanYaoData& pill : QLDanYaoDataManager::Instance().GetListData()) {
    allDanYaoMap.try_emplace(pill.DanYaoId, MakeRef<QLDanYaoData>(pill));
  }
  host->StartRoutine(LianDaning());
}

Routine QLLianDanManager::LianDaning() {
  while (true) {
    co_await Seconds(LianDanInterval);
    LianDan();
  }
}

void QLLianDanManager::LianDan() {
  for (int slot = 0; HasIndex(danLuPropMap, slot); ++slot) CreateDanYao(danLuPropMap[slot], slot);
}

void QLLianDanManager::CreateDanYao(int mdanYaoId, int index) {
  if (mdanYaoId == item::NascentPill) SetYuanYingDan(mdanYaoId, index);
  if (mdanYaoId == item::FoundationPill) SetZhuJiDan(mdanYaoId, index);
}

void QLLianDanManager::SetZhuJiDan(int mdanYaoId, int countLv) {
  Produce(mdanYaoId, countLv, alchemy::ReportFoundationPills);
}

void QLLianDanManager::SetYuanYingDan(int mdanYaoId, int countLv) {
  Produce(mdanYaoId, countLv, alchemy::ReportNascentPills);
}

void QLLianDanManager::Produce(int pillId, int slot, int reportSubCode) {
  const auto player = QLUserPerManager::Instance().xiuLianAttribute;
  if (!player || !HasIndex(danLuCatchMap, slot)) return;
  const auto* production = QLMoLingLvDaoJuDataManager::Instance().FindRow(player->Lv);
  if (!production) return;

  const int amount = production->LingHeTimeCount;
  const int total = SaturatingAdd(danLuCatchMap[slot], amount);
  const bool isDue = total >= SaturatingMultiply(PeriodsPerReport, amount);
  danLuCatchMap[slot] = isDue ? 0 : total;
  QLPropManager::Instance().AddData(pillId, amount);
  if (isDue) SendUserFields(op::Alchemy, reportSubCode, fmt::format("{},{}", slot, total));
  OnDanYaoAddStrClick.Raise(JoinFields(pillId, slot, amount));
}

void QLLianDanManager::ServerSetLoadData(int dlId, int count, std::vector<int> danYaoMap) {
  currentDanLuId = dlId;
  danLuCount = count;
  danLuPropMap = std::move(danYaoMap);
  danLuCatchMap.assign(danLuPropMap.size(), 0);
  OnDanLuDataChange.Raise();
  QLLianDanLuManager::Instance().SetMainId(dlId);
}

}  // namespace qiluan
