/*
 * Draws the party part from the state in `QLXianLvManager` and sends the requests to depart and to
 * claim. `Init` picks the region, the button group and the status, then fills the slots. A tapped
 * slot stores its index in the manager, and the partner picked afterwards arrives through
 * `OnMainIdChange`, which fills that slot. Changes to the party stay in the slots until `OnChuFa`
 * sends them.
 */
#include "game/characters/expeditions/QLXianLvLieDuiObj.h"

#include <cmath>

#include "FrameWork/tools/QLTimeTools.h"
#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "game/characters/Attributes.h"
#include "game/characters/expeditions/QLXianLvManager.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/items/forging/ForgingMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

constexpr ExpeditionRegion Regions[] = {
    {"Assets/GameCS/QiluanXianlv/Res/img/uiprop/map1.png", "花州",
     "<color=#22E210>清元丹</color>,<color=#22E210>陨铁矿石</color>,<color=#22E210>青丝</color>,<color=#22E210>皮革</"
     "color>,<color=#22E210>陨金矿石</color>,<color=#22E210>五彩寒金石</color>......"},
    {"Assets/GameCS/QiluanXianlv/Res/img/uiprop/map2.png", "天灵州",
     "<color=#22E210>清元丹</color>,<color=#22E210>墨拓本</color>,<color=#22E210>灵羽</color>..."},
};

std::string Green(std::string_view text) { return ColorTools::GetColorMsg(text, ColorType::LvSe); }

QLXianLvManager& Expedition() { return QLXianLvManager::Instance(); }

}  // namespace

// The check keeps the index inside `Regions`. Another id, such as 2, gives empty texts, so
// `Description` then shows its labels with no name or goods.
ExpeditionRegion QLXianLvLieDuiObj::Region(int mapId) {
  return mapId == 0 || mapId == 1 ? Regions[mapId] : ExpeditionRegion{};
}

std::string QLXianLvLieDuiObj::Description(int mapId, std::string_view status) {
  const ExpeditionRegion region = Region(mapId);
  return "探险目的地: " + Green(region.name) + "\n\n产出物资: " + Green(region.goods) +
         "\n\n探险时间: " + Green("24小时") + "\n\n状态: " + Green(status);
}

void QLXianLvLieDuiObj::Init() {
  // `Init` may run again on a part already shown; letting go first keeps the listeners from being
  // added on top of the old ones.
  Dispose();
  // `FillSlot` only appends, so ids left from the last showing would make `OnMainIdChange` refuse
  // partners who are no longer in the party.
  allNowList.clear();
  if (btnChuFa) btnChuFa->onClick.Add(this, &QLXianLvLieDuiObj::OnChuFa);
  if (btnLingQu) btnLingQu->onClick.Add(this, &QLXianLvLieDuiObj::OnLingQu);
  for (const auto& button : btnReturns) {
    if (button) button->onClick.Add(this, &QLXianLvLieDuiObj::OnReturn);
  }
  QLHuoBanSelectManager::Instance().OnMainIdChange.Add(this, &QLXianLvLieDuiObj::OnMainIdChange);

  const auto& expedition = Expedition();
  const bool isUnderWay = expedition.State != QLXianLvManager::Resting;
  // A running expedition keeps its own region whatever the window has chosen: with `MapId` 1 and
  // `curMapId` 0, region 1 is shown.
  const int mapId = isUnderWay ? expedition.MapId : expedition.curMapId;
  mapSp.Show(mapImg, std::string(Region(mapId).picture));

  std::string_view status = "休整中...";
  if (!isUnderWay) {
    SetBtn(DepartGroup);
  } else if (expedition.TimeC <= 0) {
    SetBtn(ClaimGroup);
    status = "探险中...";
  } else {
    timeC = expedition.TimeC;
    SetBtn(UnderWayGroup);
    SetTime();
    status = "探险中...";
  }
  if (disTx) disTx->text = Description(mapId, status);

  const auto ids = expedition.GetAllManMap();
  for (int slot = 0; slot < static_cast<int>(ids.size()); ++slot) FillSlot(slot, ids[slot]);
}

void QLXianLvLieDuiObj::FillSlot(int slot, int id) {
  const auto row = QLHuoBanDataManager::Instance().GetData(id);
  // `row` is tested first, so a true `isOwned` also means that `row` can be read below. Id 0 or a
  // partner not owned gives an empty slot.
  const bool isOwned = row && QLHuoBanManager::Instance().IsYongYouThisHuoBan(id);
  if (HasIndex(allItems, slot) && allItems[slot]) {
    if (isOwned) {
      allItems[slot]->Init(QLXianLvSelectItem::Filled, id, row->imgPath, row->PingZhiLv, 1, slot);
    } else {
      allItems[slot]->Init(1, 0, "", 1, 1, slot);
    }
  }
  allNowList.push_back(isOwned ? id : 0);
}

void QLXianLvLieDuiObj::SetBtn(int index) {
  for (int group = 0; group < static_cast<int>(btnObjs.size()); ++group) {
    if (btnObjs[group]) btnObjs[group]->SetActive(group == index);
  }
}

void QLXianLvLieDuiObj::SetTime() {
  // Two countdowns at once would both write `timeC` and the text, so the old one ends before the
  // new one starts.
  StopRoutine(countDown_);
  if (timeTx) timeTx->text = QLTimeTools::Instance().GetChangGuiTime(timeC);
  countDown_ = StartRoutine(CountDown(Engine::Current().Time(), timeC));
}

// Counts the seconds gone by rather than the ticks, so that the time shown stays true after a long frame.
Routine QLXianLvLieDuiObj::CountDown(double start, int from) {
  while (true) {
    co_await Seconds(1);
    // Measured from `start`, not from the last tick: with `from` 10, a tick that comes 5.2 seconds
    // after the start shows 5, however many ticks came before. The tolerance is added before
    // rounding down, so that a tick a hair short of a full second can count as that second.
    const auto gone = static_cast<int>(std::floor(Engine::Current().Time() - start + TimeTolerance));
    timeC = from - gone;
    if (timeC <= 0) {
      timeC = 0;
      SetBtn(ClaimGroup);
    }
    if (timeTx) timeTx->text = QLTimeTools::Instance().GetChangGuiTime(timeC);
  }
}

void QLXianLvLieDuiObj::OnMainIdChange(int obj) {
  if (obj == PlayerId) return Toast("不可以选择主角...");
  if (!QLHuoBanManager::Instance().IsYongYouThisHuoBan(obj)) return Toast("当前伙伴我们未拥有,不能进入队列中...");
  if (Contains(allNowList, obj)) return Toast("队列中已经有我们的这个伙伴了...");
  if (!QLHuoBanDataManager::Instance().GetData(obj)) return;
  // `indexSele` was set by the slot's `OnClick` before the picker opened.
  FillSlot(Expedition().indexSele, obj);
}

void QLXianLvLieDuiObj::OnChuFa() {
  const auto& partners = QLHuoBanManager::Instance();
  std::vector<int> ids;
  for (const auto& item : allItems) {
    const int id = item ? item->id : 0;
    // An unowned id becomes 0 but keeps its place, so the position in the list stays the slot:
    // "12,0,7,0,0" has partners in slots 0 and 2.
    ids.push_back(partners.IsYongYouThisHuoBan(id) ? id : 0);
  }
  // Also true for an empty list, so a part without slots ends here and not at the size check.
  if (std::ranges::all_of(ids, [](int id) { return id == 0; })) return Toast("当前派遣伙伴都为空,无法出发探险...");
  if (ids.size() != QLXianLvManager::PartySize) return LogError("strMap is error");
  SendUserFields(op::Forging, forging::Depart, Expedition().curMapId, Join(ids, ","));
}

void QLXianLvLieDuiObj::OnLingQu() { SendUserId(op::Forging, forging::Claim); }

void QLXianLvLieDuiObj::OnReturn() {
  Dispose();
  GetNode().SetActive(false);
}

void QLXianLvLieDuiObj::Dispose() {
  StopRoutine(countDown_);
  // `Dispose` is called from `Init`, `OnReturn` and `OnDestroy`, so the id is reset lest a later
  // call stop a routine already ended.
  countDown_ = RoutineId::None;
  mapSp.Clear();
  RemoveListeners(this, {btnChuFa, btnLingQu});
  for (const auto& button : btnReturns) {
    if (button) button->onClick.Remove(this);
  }
  for (const auto& item : allItems) {
    if (item) item->Dispose();
  }
  QLHuoBanSelectManager::Instance().OnMainIdChange.Remove(this);
}

}  // namespace qiluan
