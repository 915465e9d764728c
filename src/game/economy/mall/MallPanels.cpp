/*
 * Draws the mall's goods and the pool of primordial spirits. Cards and slots only report clicks: a
 * card passes its row to the mall manager, and a slot raises its id to the panel that listens. The
 * pool panel then stores the chosen spirit in the spirit manager and asks it to show the dialog.
 * Both the pool and the goods are redrawn by clearing everything first, so nothing from an earlier
 * showing remains.
 */
#include "game/economy/mall/MallPanels.h"

#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/tools/QLTimeTools.h"
#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "engine/Engine.h"
#include "game/characters/spirits/QLYuanShengManager.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/QLShangChengManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

constexpr Color EmptySlot{0.3019608f, 0.2627451f, 0.3764706f, 1};

QLShangChengManager& Mall() { return QLShangChengManager::Instance(); }
QLYuanShengManager& Spirits() { return QLYuanShengManager::Instance(); }

}  // namespace

// A `seleLv` of 0 fills the slot; any other value leaves it empty, with a plain background.
// Dispose has already cleared the old sprites, so the early return leaves no picture behind.
void QLShowItem::Init(int seleLv, int idM, std::string pathImg, int pingZhiLv, int count) {
  Dispose();
  if (btnSelect) btnSelect->onClick.Add(this, &QLShowItem::OnSelectClick);
  SetPanel(seleLv);
  id = idM;
  if (seleLv != 0) {
    if (imgPZ) imgPZ->color = EmptySlot;
    return;
  }
  if (!imgMan) return;
  spMan.Show(imgMan, std::move(pathImg));
  if (imgPZ) imgPZ->color = ColorTools::GerColor(pingZhiLv);
  spBK.Show(imgBK, ColorTools::GetXiangKuangImgPathForPingZhi(pingZhiLv));
  if (txNum) txNum->text = "x" + std::to_string(count);
}

void QLShowItem::SetPanel(int seleLv) {
  for (const auto& obj : allObjShow) {
    if (obj) obj->SetActive(seleLv == 0);
  }
  for (const auto& obj : allObjHide) {
    if (obj) obj->SetActive(seleLv != 0);
  }
}

void QLShowItem::OnSelectClick() {
  // Raises a copy, so a listener that fills this slot anew and changes `id` does not alter the
  // value being passed.
  if (OnSelectNow.HasListeners()) OnSelectNow.Raise(int{id});
}

void QLShowItem::SetSelectObj(bool isSet) {
  if (objSelect) objSelect->SetActive(isSet);
}

void QLShowItem::Dispose() {
  spMan.Clear();
  spBK.Clear();
  if (btnSelect) btnSelect->onClick.Remove(this);
}

void QLShangChengObjItem::Init(const QLShangChengData& row) {
  // Removed before it is added, so a card filled twice without a Dispose between still reports a
  // click once.
  btnOnMapClick->onClick.Remove(this);
  btnOnMapClick->onClick.Add(this, &QLShangChengObjItem::OnMapClick);
  mData = row;
  manSp.Show(imgMan, row.WuImgPath);
  gmSP.Show(imgGM, row.GMImgPath);
  txName->text = row.Name;
  // Rows with this flag show fixed amounts, such as "x1" for "x100". The others show no amount,
  // only the word for exchange, as their amounts depend on the ratio.
  if (row.IsWuXianShiCount) {
    txWuNum->text = "x" + std::to_string(row.Count);
    txGMCount->text = "x" + std::to_string(row.GMCount);
  } else {
    txWuNum->text = "";
    txGMCount->text = "兑换";
  }
}

void QLShangChengObjItem::OnMapClick() {
  AudioManager::Instance().PlayBtn(sound::Click);
  Mall().OnItemClick(mData);
}

void QLShangChengObjItem::Dispose() {
  if (btnOnMapClick) btnOnMapClick->onClick.Remove(this);
  manSp.Clear();
  gmSP.Clear();
}

QLShangChengUiManager::QLShangChengUiManager()
    : CellPool("Assets/GameCS/QiluanXianlv/Res/qlfight/QLShangChengObjItem.prefab", maxCount) {}

void QLShangChengUiManager::Init(Handle<Node> scroll, Handle<Node> hidden) {
  uiScolTF = std::move(scroll);
  recycleTF = std::move(hidden);
}

void QLShangChengUiManager::LoadSC(int idMap) {
  CleraAllLoad();
  for (const QLShangChengData& row : Mall().GetAllMap(idMap)) {
    // A row that gets no card is skipped, and the rest are still tried.
    if (const auto card = AddCell<QLShangChengObjItem>(uiScolTF)) card->Init(row);
  }
}

void QLShangChengUiManager::Dispose() {
  ReleaseAll();
  uiScolTF = nullptr;
}

void QLShangChengObj2::Init() {
  Dispose();
  Mall().OnOneItemClick.Add(this, &QLShangChengObj2::OnOneItemClick);
  Spirits().OnAllDataChange.Add(this, &QLShangChengObj2::OnAllDataChange);
  btnShuaXing->onClick.Add(this, &QLShangChengObj2::OnShuaXingClick);
  timeA = 0;
  // Written at once, because Update would leave the old texts up for the first second.
  WriteTexts();
  InitA();
}

void QLShangChengObj2::InitA() {
  ClearSlots();
  const auto& pool = Spirits().allChiZiStr;
  // Anything but a full pool of three, such as one that has not arrived yet, leaves all slots
  // empty.
  if (pool.size() != spirits::PoolSize) return;
  for (int index = 0; index < std::ssize(objMap); ++index) {
    const auto& slot = objMap[index];
    if (!slot || index >= std::ssize(pool)) continue;
    slot->OnSelectNow.Add(this, &QLShangChengObj2::OnClickA);
    // The slot's id is its place in the pool, which OnClickA gets back as `index`.
    slot->Init(0, index, QLYuanShengManager::SpiritImage, pool[index].PingZhiLv, 1);
  }
}

void QLShangChengObj2::ClearSlots() {
  for (const auto& slot : objMap) {
    if (!slot) continue;
    slot->OnSelectNow.Remove(this);
    slot->Dispose();
    // Dispose does not touch the panels, so the empty look has to be set here.
    slot->SetPanel(1);
  }
}

void QLShangChengObj2::Dispose() {
  ClearSlots();
  Mall().OnOneItemClick.Remove(this);
  Spirits().OnAllDataChange.Remove(this);
  if (btnShuaXing) btnShuaXing->onClick.Remove(this);
}

void QLShangChengObj2::OnShuaXingClick() {
  AudioManager::Instance().PlayBtn(sound::Click);
  SendUserId(op::Mall, mall::RefreshPool);
}

void QLShangChengObj2::OnClickA(int index) {
  auto& spirits = Spirits();
  // Guards against a click on a slot whose place is no longer in the pool.
  if (index < 0 || index >= std::ssize(spirits.allChiZiStr)) return;
  const QLYuanShengData& spirit = spirits.allChiZiStr[index];
  // A copy, so the dialog keeps its spirit when the pool is replaced. It and buyIndex are set
  // before ShowSpirit, since the dialog reads both.
  spirits.curSelectData = MakeRef<QLYuanShengData>(spirit);
  spirits.buyIndex = index;
  spirits.ShowSpirit(QLYuanShengManager::ToBuy, index, spirit.PingZhiLv);
}

void QLShangChengObj2::OnOneItemClick() { UIManagerTools::Instance().OpenUIQLShangChengItemPanel(); }

// The price climbs as refreshes run out: 1000 with 10 left, 9000 with 2 left, and 10000 with 1 or
// none.
int QLShangChengObj2::RefreshPrice(int left) { return SpiritRefreshPrice(left); }

// Rewrites the texts about once a second. The countdown itself is the spirit manager's; timeA only
// spaces the writes.
void QLShangChengObj2::Update() {
  timeA += DeltaTime();
  if (timeA < 1) return;
  timeA = 0;
  WriteTexts();
}

void QLShangChengObj2::WriteTexts() {
  const auto& spirits = Spirits();
  if (txTime) txTime->text = "自动刷新时间: " + QLTimeTools::Instance().GetChangGuiTime(spirits.timeChiZi);
  // The 10 is plain text here and has to change together with spirits::Refreshes.
  if (txCiShu) txCiShu->text = "剩余次数: " + std::to_string(spirits.shengYuCiShu) + " / 10";
  if (txCount) txCount->text = "x" + std::to_string(RefreshPrice(spirits.shengYuCiShu));
}

}  // namespace qiluan
