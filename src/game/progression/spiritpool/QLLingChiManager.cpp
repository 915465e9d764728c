/*
 * A routine wakes every `xlInterval` seconds and gives each seated partner a gain, provided that
 * the pills cover it. The gain goes into `allAddCathe`, which the server has yet to hear of, and,
 * while someone listens for changes, through `allMapNew` into `allMap`, the totals on show. A
 * large enough batch is sent and its count starts again from zero. What the server answers
 * overwrites `allMap` through `SetMapServer` and `UpdateHuoBanXiuWei`. `Init` has to come first,
 * since the routine runs on `host_`.
 */
#include "game/progression/spiritpool/QLLingChiManager.h"

#include "base/Numbers.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/items/ItemIds.h"
#include "game/items/props/QLPropManager.h"
#include "game/progression/production/QLMoLingLvDaoJuDataManager.h"
#include "game/progression/spiritpool/QLLingChiPlayerXLManager.h"
#include "game/progression/spiritpool/QLLingChiUiManager.h"
#include "game/progression/spiritpool/SpiritPoolMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {

void QLLingChiManager::Init(Handle<Component> host) {
  host_ = std::move(host);
  // A realm that occurs twice keeps the `TimeCount` of its first row, as `try_emplace` leaves an
  // existing key alone.
  for (const auto& row : QLMoLingLvDaoJuDataManager::Instance().Rows()) lvAndTimeDic.try_emplace(row.Lv, row.TimeCount);
  SendUserId(op::SpiritPool, spirit_pool::AskRoster);
  AddXiuWei(1);
}

// Every call adds an endless loop beside those that run already: after `Init`, a call with 2 makes
// it three times the realm's gain a period in all.
void QLLingChiManager::AddXiuWei(float beiLv) { host_->StartRoutine(IEAddXiuWei(beiLv)); }

Routine QLLingChiManager::IEAddXiuWei(float beiLv) {
  while (true) {
    co_await Seconds(xlInterval);
    RunPeriod(beiLv);
  }
}

void QLLingChiManager::RunPeriod(float beiLv) {
  // Over a copy, since a listener may replace the roster.
  for (const int id : std::vector(huoBanMoLingMap)) Cultivate(id, beiLv);
  // The map is emptied before the listeners run, so the next period starts with nothing left over.
  for (const auto& [id, xiuWei] : std::exchange(allMapNew, {})) UpdateHuoBanXiuWei(id, xiuWei);
}

void QLLingChiManager::Cultivate(int id, float beiLv) {
  const auto partner = QLHuoBanManager::Instance().GetHuoBanData(id);
  const auto row = partner ? QLMoLingLvDaoJuDataManager::Instance().GetData(partner->Lv) : nullptr;
  if (!row || !allAddCathe.contains(id)) return;

  // Fractions are dropped: 1.5 times a `LingHeTimeCount` of 3 gives 4.
  const int gain = TruncateToInt(beiLv * static_cast<float>(row->LingHeTimeCount));
  const int pending = SaturatingAdd(allAddCathe[id], gain);
  if (IsPaidFor(id, pending)) {
    allAddCathe[id] = pending;
    OnHuoBanAddXiuWei.Raise(JoinFields(id, gain));
    // With a `LingHeTimeCount` of 3 and a `beiLv` of 1, the tenth period brings the batch to 30
    // and sends it; with a `beiLv` of 2, the fifth does.
    if (pending >= SaturatingMultiply(spirit_pool::PeriodsPerBatch, row->LingHeTimeCount)) ReportPendingGain(id);
    if (OnHuoBanXiuWeiChange.HasListeners()) {
      OnHuoBanXiuWeiChange.Raise(id);
      // This is the new total, not the gain, because `UpdateHuoBanXiuWei` replaces the value.
      allMapNew[id] = SaturatingAdd(GetXiuWeiById(id), gain);
    }
  } else {
    // What the pills paid for so far goes to the server, so that it holds what the player has seen.
    ReportPendingGain(id);
    OnZhuJiDanBuZuForHuoBan.Raise();
  }
  QLLingChiUiManager::Instance().SetTouXiangItemUp(id, IsXiuWeiUp(id));
}

bool QLLingChiManager::IsPaidFor(int id, int pending) const {
  // The character's own unreported gain is left out, as `pending` already contains it. With 100
  // pills, 30 unreported for the player and 25 for another partner, a `pending` of 45 is paid for
  // and 46 isn't.
  int64_t others = id == PlayerId ? 0 : QLLingChiPlayerXLManager::Instance().myCatche;
  for (const auto& [partner, gain] : allAddCathe) {
    if (partner != id) others += gain;
  }
  return QLPropManager::Instance().ServerCount(item::FoundationPill) - others >= pending;
}

void QLLingChiManager::ReportAllPendingGains() {
  QLLingChiPlayerXLManager::Instance().ReportPendingGain();
  for (const int id : huoBanMoLingMap) ReportPendingGain(id);
}

void QLLingChiManager::ReportPendingGain(int id) {
  if (id == PlayerId) return QLLingChiPlayerXLManager::Instance().ReportPendingGain();
  int* pending = FindValue(allAddCathe, id);
  if (!pending || *pending == 0) return;
  // The count is zeroed as it is read, so the same gain isn't sent twice.
  SendUserFields(op::SpiritPool, spirit_pool::ReportPartnerGain, id, std::exchange(*pending, 0));
}

void QLLingChiManager::SetMapServer(OrderedMap<int, int> map) {
  allMap = std::move(map);
  huoBanMoLingMap.clear();
  const auto pendingBefore = std::exchange(allAddCathe, {});
  for (const auto& [id, xiuWei] : allMap) {
    huoBanMoLingMap.push_back(id);
    // Each seated id gets an entry, 0 for a newcomer, because `Cultivate` passes over an id
    // without one.
    allAddCathe[id] = ValueOr(pendingBefore, id);
  }
  OnChangeLingChiData.Raise();
}

void QLLingChiManager::UpdateHuoBanXiuWei(int id, int xiuWei) {
  if (!allMap.contains(id)) return;
  allMap[id] = xiuWei;
  OnHuoBanXiuWeiChange.Raise(id);
}

int QLLingChiManager::GetXiuWeiById(int id) const {
  if (id != PlayerId) return ValueOr(allMap, id);
  const auto cultivation = QLUserPerManager::Instance().xiuLianAttribute;
  return cultivation ? cultivation->LingXiuValue : 0;
}

int QLLingChiManager::GetShengJiZhuJiDanCountByMianLv(int lv) const {
  // Realm 3 with a `TimeCount` of 200 takes 600.
  return SaturatingMultiply(lv, ValueOr(lvAndTimeDic, lv));
}

bool QLLingChiManager::IsXiuWeiUp(int id) const {
  const auto character = QLHuoBanManager::Instance().GetPlayerAtr(id);
  return character && GetXiuWeiById(id) >= GetShengJiZhuJiDanCountByMianLv(character->Lv);
}

std::vector<Ref<QLHuoBanData>> QLLingChiManager::GetAllSZHuoBanData() const {
  return QLHuoBanManager::Instance().OwnedByQuality(huoBanMoLingMap);
}

}  // namespace qiluan
