/*
 * Lists the free spirits in a window, where one can be picked and then attached or deleted. A
 * click on a cell reaches OnSelectNow, which stores the pick in QLYuanShengManager; the buttons
 * act on that stored pick, not on the cells. Each new state rebuilds the list through LoadAllObj.
 * Init hooks the window up and Dispose unhooks it; Init calls Dispose first, so that it can be
 * repeated.
 */
#include "game/characters/spirits/SpiritPanels.h"

#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Log.h"
#include "game/characters/spirits/QLYuanShengManager.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/QLShangChengManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

constexpr std::string_view CellPath = "Assets/GameCS/QiluanXianlv/Res/qlfight/QLYuanShengItem.prefab";

QLYuanShengManager& Spirits() { return QLYuanShengManager::Instance(); }

}  // namespace

void QLYuanShengCiTiaoItem::Init(int mId, std::string txDism) {
  // A line may be initialised again for another affix; without the removal, its listener could be
  // hooked up twice.
  btnSelect->onClick.Remove(this);
  btnSelect->onClick.Add(this, &QLYuanShengCiTiaoItem::OnSelectClick);
  id = mId;
  txDis->text = std::move(txDism);
}

// The copy made by int{id} keeps the raised value fixed, even if a listener calls Init on this
// line.
void QLYuanShengCiTiaoItem::OnSelectClick() { OnSelect.Raise(int{id}); }

void QLYuanShengCiTiaoItem::Dispose() {
  if (btnSelect) btnSelect->onClick.Remove(this);
}

void QLYuanShengShowAll::Init() {
  Dispose();
  QLShangChengManager::Instance().OnOneItemClick.Add(this, &QLYuanShengShowAll::OnOneItemClick);
  Spirits().OnAllDataChange.Add(this, &QLYuanShengShowAll::LoadAllObj);
  btnClose->onClick.Add(this, &QLYuanShengShowAll::OnbtnCloseClick);
  btnSelect->onClick.Add(this, &QLYuanShengShowAll::OnbtnSelectClick);
  btnDelect->onClick.Add(this, &QLYuanShengShowAll::OnbtnDelectClick);
  btnYes->onClick.Add(this, &QLYuanShengShowAll::OnbtnYesClick);
  btnNo->onClick.Add(this, &QLYuanShengShowAll::OnbtnNoClick);
  // A spirit picked in another view is not this window's pick.
  Spirits().curSelectData = nullptr;
  // Reset before LoadAllObj, which highlights the cell whose spirit id equals CurShowIdIndex.
  Spirits().CurShowIdIndex = 0;
  if (obj2) obj2->SetActive(false);
  LoadAllObj();
}

void QLYuanShengShowAll::LoadAllObj() {
  Clrear();
  const auto free = Spirits().GetYongYouYuanShengKongXianData();
  for (const QLYuanShengData& spirit : free) {
    const auto obj = ObjectManager::Instance().LoadInstaObj(CellPath, scorTF, true);
    if (!obj) continue;
    if (const auto cell = obj->GetComponent<QLYuanShengItem>()) {
      cell->Init(0, spirit.YuanShengId, QLYuanShengManager::SpiritImage, spirit.PingZhiLv, 1);
      // After a state change the rebuilt list still highlights the pick, because it is remembered
      // by id and not by cell.
      cell->SetSelectObj(spirit.YuanShengId == Spirits().CurShowIdIndex);
      cell->OnSelectNow.Add(this, &QLYuanShengShowAll::OnSelectNow);
    }
    // Kept even without a cell component, so that Clrear releases the node.
    allLoad.push_back(obj);
  }
  if (txEmpty) txEmpty->GetNode().SetActive(free.empty());
}

void QLYuanShengShowAll::OnSelectNow(int id) {
  for (const auto& obj : allLoad) {
    if (const auto cell = obj ? obj->GetComponent<QLYuanShengItem>() : nullptr) cell->SetSelectObj(cell->id == id);
  }
  auto& spirits = Spirits();
  spirits.CurShowIdIndex = id;
  for (const QLYuanShengData& spirit : spirits.GetYongYouYuanShengKongXianData()) {
    if (spirit.YuanShengId != id) continue;
    // The loop runs over a temporary list, so the pick needs a copy of its own, which also
    // outlives the replacement of allYongYouStr by the next state.
    spirits.curSelectData = MakeRef<QLYuanShengData>(spirit);
    spirits.buyIndex = 0;
    return spirits.ShowOwned(spirit);
  }
}

void QLYuanShengShowAll::OnbtnSelectClick() {
  AudioManager::Instance().PlayBtn(sound::Click);
  // Without a pick there is nothing to attach.
  if (Spirits().curSelectData) Spirits().OnSelectYuanShengYes();
  UIManagerTools::Instance().CloseUIQLYuanShengSelectPanel();
}

void QLYuanShengShowAll::OnbtnDelectClick() {
  AudioManager::Instance().PlayBtn(sound::Click);
  if (!Spirits().curSelectData) return Toast("数据为空...", 1);
  // Only asks; the request is sent by OnbtnYesClick.
  obj2->SetActive(true);
}

void QLYuanShengShowAll::OnbtnYesClick() {
  AudioManager::Instance().PlayBtn(sound::Click);
  // Checked again, because the pick is shared and SetCurData can clear it while the question is
  // open.
  if (const auto& spirit = Spirits().curSelectData) SendUserFields(op::Mall, mall::DeleteSpirit, spirit->YuanShengId);
  obj2->SetActive(false);
  UIManagerTools::Instance().CloseUIQLYuanShengSelectPanel();
}

void QLYuanShengShowAll::OnbtnNoClick() {
  AudioManager::Instance().PlayBtn(sound::Close);
  obj2->SetActive(false);
}

void QLYuanShengShowAll::OnbtnCloseClick() {
  AudioManager::Instance().PlayBtn(sound::Close);
  UIManagerTools::Instance().CloseUIQLYuanShengSelectPanel();
}

void QLYuanShengShowAll::OnOneItemClick() { UIManagerTools::Instance().OpenUIQLShangChengItemPanel(); }

void QLYuanShengShowAll::Clrear() {
  while (!allLoad.empty()) {
    const Handle<Node> obj = allLoad.front();
    // Taken off the list before its release, so that allLoad never holds a released node. The
    // listener is removed below for the same reason: a released cell must not call this window.
    allLoad.erase(allLoad.begin());
    if (!obj) continue;
    if (const auto cell = obj->GetComponent<QLYuanShengItem>()) {
      cell->Dispose();
      cell->OnSelectNow.Remove(this);
    }
    ObjectManager::Instance().ReleaseObject(obj, 0, true, false);
  }
}

// Runs from Init as well as from OnDisable, so it has to work on a window with nothing loaded or
// hooked up.
void QLYuanShengShowAll::Dispose() {
  Clrear();
  RemoveListeners(this, {btnClose, btnSelect, btnDelect, btnYes, btnNo});
  QLShangChengManager::Instance().OnOneItemClick.Remove(this);
  Spirits().OnAllDataChange.Remove(this);
}

}  // namespace qiluan
