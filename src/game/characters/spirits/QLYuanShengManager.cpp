/*
 * Keeps the client's copy of the spirit state and turns the player's choices into mall requests.
 * UpdateNew asks for the state; ServerSetAllData parses it, replaces the lists and counters, then
 * raises OnAllDataChange so that views redraw. Between states CountDown lowers timeChiZi by
 * itself. The requests change no list here: an attached spirit shows as borne only once a new
 * state has been taken in.
 */
#include "game/characters/spirits/QLYuanShengManager.h"

#include <cmath>

#include "base/EntryList.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/QLShangChengManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {

void QLYuanShengManager::Init(Handle<Component> host) {
  mMono = std::move(host);
  UpdateNew();
  ComTime();
}

void QLYuanShengManager::UpdateNew() const { SendUserId(op::Mall, mall::AskSpirits); }

// Each call starts one more countdown, and two running together would lower timeChiZi twice as
// fast, so Init should run once.
void QLYuanShengManager::ComTime() { mMono->StartRoutine(CountDown()); }

// The count goes down by the seconds gone by, so that it stays true when the device wakes after hours.
Routine QLYuanShengManager::CountDown() {
  double last = Engine::Current().Time();
  while (true) {
    co_await Seconds(1);
    const double now = Engine::Current().Time();
    // Counts whole seconds: after 2.3 s, gone is 2 and the 0.3 s stays in the gap between last and
    // now for the next pass. The 1e-6 keeps a gap a hair under a whole number from losing a
    // second.
    const int gone = std::max(1, SaturateToInt(int64_t(std::floor(now - last + 1e-6))));
    last += gone;
    timeChiZi = SaturatingSubtract(timeChiZi, gone);
    // At zero the request goes out again on each pass, until ServerSetAllData brings a new count.
    if (timeChiZi <= 0) {
      timeChiZi = 0;
      SendUserId(op::Mall, mall::PoolTimeUp);
    }
  }
}

// Every field is read before any is kept, so that a bad number leaves the state as it was.
void QLYuanShengManager::ServerSetAllData(std::string_view str) {
  const auto fields = TrySplit<6>(str, '#');
  if (!fields) return LogError("元神数据异常:{}", str);
  const auto [lvText, maxText, pool, secondsText, refreshesText, owned] = *fields;
  const auto numbers = TryIntFields<4>(std::array{lvText, maxText, secondsText, refreshesText});
  if (!numbers) return LogError("元神数据异常:{}", str);
  const auto [newLv, newMax, seconds, refreshes] = *numbers;
  lv = newLv;
  maxPool = newMax;
  allChiZiStr = GetYuanShengListDataByStr(pool);
  timeChiZi = seconds;
  shengYuCiShu = refreshes;
  // A lone "0" stands for owning nothing.
  allYongYouStr = owned == "0" ? std::vector<QLYuanShengData>() : GetYuanShengListDataByStr(owned);
  // Raised last, so that listeners such as QLYuanShengShowAll::LoadAllObj read the new lists.
  OnAllDataChange.Raise();
}

std::vector<QLYuanShengData> QLYuanShengManager::GetYuanShengListDataByStr(std::string_view str) const {
  std::vector<QLYuanShengData> list;
  for (const std::string_view piece : Split(str, '.')) {
    if (const auto spirit = GetYuanShengDataByStr(piece)) list.push_back(*spirit);
  }
  return list;
}

Ref<QLYuanShengData> QLYuanShengManager::GetYuanShengDataByStr(std::string_view str) const {
  const auto fields = TrySplit<7>(str, '/');
  if (!fields) return nullptr;
  const auto [id, owner, quality, stats, level, affixes, affixes2] = *fields;
  const auto numbers = TryIntFields<4>(std::array{id, owner, quality, level});
  if (!numbers) return nullptr;
  // The level is the fifth field but the fourth number, as the stats before it stay text:
  // "12/0/3/s/2/a/b" gives id 12, bearer 0, quality 3 and level 2.
  return MakeRef<QLYuanShengData>(QLYuanShengData{.YuanShengId = (*numbers)[0],
                                                  .GuiShuId = (*numbers)[1],
                                                  .PingZhiLv = (*numbers)[2],
                                                  .SiWeiShuXing = std::string(stats),
                                                  .YuanShengLv = (*numbers)[3],
                                                  .CiTiaoStr = std::string(affixes),
                                                  .CiTiao2Str = std::string(affixes2)});
}

std::vector<int> QLYuanShengManager::GetCiTiaoByYunaShengStr(std::string_view str) const {
  // An unreadable piece drops out alone: "3,x,5" gives 3 and 5.
  constexpr EntryList AffixList{.entries = ',', .most = 1, .unreadable = BadEntry::Skip};
  return *ReadEntries(str, AffixList, TryIntField);
}

// Searches by bearer, not by spirit id, and takes the first match. As 0 marks a spirit that nobody
// bears, an id of 0 would find a free one.
Ref<QLYuanShengData> QLYuanShengManager::GetYuanShengByData(int id) const {
  const auto spirit = std::ranges::find(allYongYouStr, id, &QLYuanShengData::GuiShuId);
  return spirit == allYongYouStr.end() ? nullptr : MakeRef<QLYuanShengData>(*spirit);
}

std::vector<QLYuanShengData> QLYuanShengManager::GetYongYouYuanShengKongXianData() const {
  std::vector<QLYuanShengData> free;
  for (const QLYuanShengData& spirit : allYongYouStr) {
    if (spirit.GuiShuId == 0) free.push_back(spirit);
  }
  return free;
}

int QLYuanShengManager::GetYuanShengGoldByPingZhi(int quality) const { return SpiritPrice(quality); }

void QLYuanShengManager::OnSelectYuanShengYes() const {
  // Sends the character first, then the spirit. The pick isn't checked here, so a caller should do
  // that first.
  SendUserFields(op::Mall, mall::AttachSpirit, QLHuoBanSelectManager::Instance().CurMainHuoBanId, CurShowIdIndex);
}

void QLYuanShengManager::ShowOwned(const QLYuanShengData& spirit) {
  ShowSpirit(ToView, spirit.YuanShengId, spirit.PingZhiLv);
}

// A spirit is offered on the pattern of a mall row.
void QLYuanShengManager::ShowSpirit(int state, int wpId, int quality) {
  // The mall row lends each field that isn't overwritten below. openStateId is set before
  // OnItemClick, so that whatever handles the click can already tell buying from viewing.
  auto row = QLShangChengDataManager::Instance().GetData(mall::ScrollsForGold);
  if (!row) return LogError("null");
  openStateId = state;
  row->ItemType = 3;
  row->WPId = wpId;
  row->Name = "元神";
  row->PingZhiLv = quality;
  row->WuImgPath = SpiritImage;
  QLShangChengManager::Instance().OnItemClick(*row);
}

void QLYuanShengManager::SetNewAct() const { OnSelectYuanShengAct.Raise(); }

}  // namespace qiluan
