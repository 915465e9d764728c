/*
 * Queues rewards and shows them in one popup at a time. AddJiangLi appends entries and their
 * caption and opens a popup if none is playing; a timer then raises OnPlayEnd, and CloseJiangLi
 * starts the delayed Dismiss, which removes the shown ids and opens the next popup for whatever is
 * left. The entriesLeft of all captions add up to the length of the entry list, so both must
 * change together. Init has to supply the host before the first batch, since it runs the routines.
 */
#include "game/items/rewards/QLJiangLiManager.h"

#include <algorithm>

#include "FrameWork/ui/UIManagerTools.h"
#include "game/characters/partners/QLHuoBanData.h"
#include "game/items/ItemIds.h"
#include "game/items/equipment/QLZhuangBeiData.h"
#include "game/items/props/QLPropData.h"

namespace qiluan {
namespace {

constexpr float OneEntrySeconds = 0.5f;
constexpr float SeveralEntriesSeconds = 3;
constexpr double DismissalSeconds = 0.3;

/// From a row of the item table or of the equipment table.
QLJiangLiData Entry(int id, const std::string& name, int count, const auto& row) {
  return {.Id = id,
          .Name = name,
          .Count = count,
          .IsShowCount = true,
          .PingZhiLv = row.PingZhiLv,
          .IsShowBg = true,
          .ImgPath = row.ImgPath,
          .Dis = row.Dis};
}

}  // namespace

void QLJiangLiManager::AddJiangLi(const std::vector<QLJiangLiData>& map, std::string disStr) {
  // A caption without entries would never be erased, as RemoveEarliest drops one only when its
  // last entry goes.
  if (map.empty()) return;
  allJiangLiMap.insert(allJiangLiMap.end(), map.begin(), map.end());
  disMap.push_back({std::move(disStr), static_cast<int>(map.size())});
  if (!isPlaying) PlayWaiting();
}

void QLJiangLiManager::PlayWaiting() {
  // Counts the whole queue, not a batch: two single rewards that arrived during a popup are shown
  // together as several.
  if (allJiangLiMap.size() == 1) {
    PlayOne();
  } else if (allJiangLiMap.size() > 1) {
    PlayAll();
  }
}

void QLJiangLiManager::PlayOne() { OpenPopup(OneEntry, OneEntrySeconds, WaitOutOne()); }

void QLJiangLiManager::PlayAll() { OpenPopup(SeveralEntries, SeveralEntriesSeconds, CountDown()); }

void QLJiangLiManager::OpenPopup(int mode, float seconds, Routine timer) {
  isPlaying = true;
  isOneOrAll = mode;
  boTime = seconds;
  UIManagerTools::Instance().OpenUIQLChouJiangShowPanel();
  // A timer left from the previous popup would raise OnPlayEnd too early for this one.
  mono->StopRoutine(timer_);
  timer_ = mono->StartRoutine(std::move(timer));
}

Routine QLJiangLiManager::WaitOutOne() {
  co_await Seconds(boTime);
  OnPlayEnd.Raise();
}

Routine QLJiangLiManager::CountDown() {
  // With boTime at 3 it raises 2, 1 and 0, a second apart, and then OnPlayEnd.
  for (timeCom = 0; timeCom < boTime;) {
    co_await Seconds(1);
    timeCom += 1;
    OnPlayDaoJiShi.Raise(static_cast<int>(boTime - timeCom));
  }
  OnPlayEnd.Raise();
}

void QLJiangLiManager::CloseJiangLi(std::vector<int> allCoseId) { mono->StartRoutine(Dismiss(std::move(allCoseId))); }

Routine QLJiangLiManager::Dismiss(std::vector<int> ids) {
  co_await Seconds(DismissalSeconds);
  // Stays true during the wait, so a batch added meanwhile only joins the queue and is picked up
  // by PlayWaiting below.
  isPlaying = false;
  for (const int id : ids) RemoveEarliest(id);
  PlayWaiting();
}

void QLJiangLiManager::RemoveEarliest(int id) {
  // Ids may repeat in the queue; one call removes one entry, the oldest.
  const auto entry = std::ranges::find(allJiangLiMap, id, &QLJiangLiData::Id);
  if (entry == allJiangLiMap.end()) return;
  auto caption = disMap.begin();
  // Finds the batch that holds the entry. With batches of 2 and 3 entries, index 3 passes the
  // first, leaving 1, and stops at the second, which then has 2 left.
  for (auto ahead = entry - allJiangLiMap.begin(); ahead >= caption->entriesLeft; ++caption) {
    ahead -= caption->entriesLeft;
  }
  if (--caption->entriesLeft == 0) disMap.erase(caption);
  allJiangLiMap.erase(entry);
}

std::vector<QLJiangLiData> QLJiangLiManager::GetOnePropQLJiangLiDataList(int propId, int count, int /*typeC*/) const {
  const QLPropData* item = QLPropDataManager::Instance().FindRow(propId);
  if (!item) return {};
  return {Entry(propId, item->Name, count, *item)};
}

std::vector<QLJiangLiData> QLJiangLiManager::GetOnePropQLJiangLiDataList(const OrderedMap<int, int>& mapAll,
                                                                         int /*typeC*/) const {
  std::vector<QLJiangLiData> batch;
  for (const auto& [id, count] : mapAll) {
    std::ranges::move(GetOnePropQLJiangLiDataList(id, count), std::back_inserter(batch));
    // Ids within the equipment range, both ends included, are looked up in the equipment table as
    // well as in the item table.
    if (id < item::FirstEquipment || id > item::LastEquipment) continue;
    if (const QLZhuangBeiData* equipment = QLZhuangBeiDataManager::Instance().FindRow(id)) {
      batch.push_back(Entry(id, equipment->ZhuangBeiName, count, *equipment));
    }
  }
  return batch;
}

std::vector<QLJiangLiData> QLJiangLiManager::GetPartnerJiangLiDataList(int partnerId) const {
  const QLHuoBanData* partner = QLHuoBanDataManager::Instance().FindRow(partnerId);
  if (!partner) return {};
  return {{.Id = partner->Id,
           .Name = partner->Name,
           .Count = 1,
           .IsShowCount = true,
           .PingZhiLv = partner->PingZhiLv,
           .IsShowBg = true,
           .ImgPath = partner->imgPath,
           .Dis = partner->Dis}};
}

}  // namespace qiluan
