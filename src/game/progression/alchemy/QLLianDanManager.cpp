/*
 * Makes pills on a timer and keeps the books until the server confirms them. In each interval
 * every slot makes what the materials allow; its pills gather in `danLuCatchMap` and its materials
 * in `slotSpend_`. When a batch is due, both move into `reported_` and the total is sent. The
 * server's next count of that pill removes the batch. New slots from the server replace the
 * running tallies but leave the reported batches waiting.
 */
#include "game/progression/alchemy/QLLianDanManager.h"

#include "game/characters/player/QLUserPerManager.h"
#include "game/items/ItemIds.h"
#include "game/items/props/QLPropManager.h"
#include "game/progression/alchemy/AlchemyMessages.h"
#include "game/progression/alchemy/QLLianDanLuManager.h"
#include "game/progression/production/QLMoLingLvDaoJuDataManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {

// Each call starts one more LianDaning on the host, so a second call on a living host would have
// pills made twice per interval.
void QLLianDanManager::Init(Handle<Component> host) {
  SendUserId(op::Alchemy, alchemy::AskSlots);
  slotSpend_.clear();
  reported_.clear();
  allDanYaoMap.clear();
  for (const QLDanYaoData& pill : QLDanYaoDataManager::Instance().GetListData()) {
    allDanYaoMap.try_emplace(pill.DanYaoId, MakeRef<QLDanYaoData>(pill));
  }
  host->StartRoutine(LianDaning());
}

Routine QLLianDanManager::LianDaning() {
  while (true) {
    // The wait comes first, so nothing is made until one interval has passed.
    co_await Seconds(LianDanInterval);
    LianDan();
  }
}

void QLLianDanManager::LianDan() {
  for (int slot = 0; HasIndex(danLuPropMap, slot); ++slot) CreateDanYao(danLuPropMap[slot], slot);
}

// Only these two pills are made; a slot with any other id, such as 0, yields nothing.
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

  const int amount = Affordable(pillId, production->LingHeTimeCount);
  // The spend is booked before each material is shown, so that the shown count can take it into
  // account.
  Spend& spend = SpendOf(slot);
  for (const auto& [material, each] : QLDanYaoDataManager::Instance().GetDanYaoCaiLiaoDic(pillId)) {
    spend[material] += SaturatingMultiply(amount, std::max(each, 0));
    QLPropManager::Instance().ShowWithUnreported(material);
  }
  const int total = SaturatingAdd(danLuCatchMap[slot], amount);
  // A slot that the materials stop reports what it has made, so that the server holds the pills the player sees.
  const bool isStopped = amount < production->LingHeTimeCount && total > 0;
  // If a period allows 10 pills and the materials suffice for 4, the batch goes out at once. If
  // the next period makes none, the total is 0 and a stopped slot sends nothing. The threshold
  // follows the player's present level, even for pills made at a lower one.
  const bool isDue = isStopped || total >= SaturatingMultiply(PeriodsPerReport, production->LingHeTimeCount);
  danLuCatchMap[slot] = total;
  if (isDue) Report(pillId, slot, reportSubCode, std::exchange(danLuCatchMap[slot], 0));
  QLPropManager::Instance().ShowWithUnreported(pillId);
  OnDanYaoAddStrClick.Raise(JoinFields(pillId, slot, amount));
}

// Growing the vector can move its elements, so a reference from an earlier call must not be used
// after one for a higher slot.
QLLianDanManager::Spend& QLLianDanManager::SpendOf(int slot) {
  if (!HasIndex(slotSpend_, slot)) slotSpend_.resize(slot + 1);
  return slotSpend_[slot];
}

void QLLianDanManager::Report(int pillId, int slot, int reportSubCode, int total) {
  // The slot's spend moves into the batch and leaves an empty one behind, so UnconfirmedSpend
  // counts it once, before and after the report.
  reported_.push_back({pillId, total, std::exchange(SpendOf(slot), {})});
  SendUserFields(op::Alchemy, reportSubCode, fmt::format("{},{}", slot, total));
}

// Sends any positive tally without waiting for a full batch, and clears it so that a second call
// does not report it again.
void QLLianDanManager::ReportUnfinished() {
  for (int slot = 0; HasIndex(danLuCatchMap, slot) && HasIndex(danLuPropMap, slot); ++slot) {
    const int pill = danLuPropMap[slot];
    const int total = std::exchange(danLuCatchMap[slot], 0);
    if (total <= 0) continue;
    if (pill == item::FoundationPill) Report(pill, slot, alchemy::ReportFoundationPills, total);
    if (pill == item::NascentPill) Report(pill, slot, alchemy::ReportNascentPills, total);
  }
}

int QLLianDanManager::Affordable(int pillId, int amount) const {
  int64_t affordable = std::max(amount, 0);
  for (const auto& [material, each] : QLDanYaoDataManager::Instance().GetDanYaoCaiLiaoDic(pillId)) {
    if (each <= 0) continue;
    // Unconfirmed spend is taken off first: with 20 on the server, 5 spent and 3 needed for each
    // pill, 15 / 3 allows 5. The scarcest material sets the limit, and an overdrawn one counts as
    // 0.
    const int64_t spendable = QLPropManager::Instance().ServerCount(material) - UnconfirmedSpend(material);
    affordable = std::min(affordable, std::max<int64_t>(spendable, 0) / each);
  }
  return static_cast<int>(affordable);
}

int64_t QLLianDanManager::UnconfirmedSpend(int material) const {
  int64_t spent = 0;
  for (const Spend& spend : slotSpend_) spent += ValueOr(spend, material);
  for (const Batch& batch : reported_) spent += ValueOr(batch.spend, material);
  return spent;
}

int64_t QLLianDanManager::UncountedPills(int pillId) const {
  int64_t made = 0;
  for (int slot = 0; HasIndex(danLuCatchMap, slot) && HasIndex(danLuPropMap, slot); ++slot) {
    // A tally belongs to whichever pill the slot holds now, which is why new slots must come with
    // cleared tallies.
    if (danLuPropMap[slot] == pillId) made += danLuCatchMap[slot];
  }
  for (const Batch& batch : reported_) {
    if (batch.pillId == pillId) made += batch.total;
  }
  return made;
}

void QLLianDanManager::OnPillCountArrived(int pillId) {
  // Batches are appended as they are sent, so this finds the oldest one for the pill, and one
  // count settles one batch. A count with no batch waiting changes nothing here.
  const auto batch = std::ranges::find(reported_, pillId, &Batch::pillId);
  if (batch == reported_.end()) return;
  const Spend spend = std::move(batch->spend);
  reported_.erase(batch);
  // Shown only after the batch is gone, since UnconfirmedSpend would still include its materials
  // before that.
  for (const auto& [material, spent] : spend) QLPropManager::Instance().ShowWithUnreported(material);
}

void QLLianDanManager::ServerSetLoadData(int dlId, int count, std::vector<int> danYaoMap) {
  currentDanLuId = dlId;
  danLuCount = count;
  // Gathers the old pills and the spent materials before their tallies are cleared, because their
  // shown counts have to be refreshed afterwards.
  std::vector<int> shown = std::exchange(danLuPropMap, std::move(danYaoMap));
  for (const Spend& spend : slotSpend_) {
    for (const auto& [material, spent] : spend) shown.push_back(material);
  }
  danLuCatchMap.assign(danLuPropMap.size(), 0);
  slotSpend_.assign(danLuPropMap.size(), {});
  for (const int id : Distinct(shown)) QLPropManager::Instance().ShowWithUnreported(id);
  // Listeners find the new slots and `currentDanLuId` in place; the furnace manager's lit id
  // follows after them.
  OnDanLuDataChange.Raise();
  QLLianDanLuManager::Instance().SetMainId(dlId);
}

}  // namespace qiluan
