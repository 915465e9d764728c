/*
 * Runs the two parts of the seal window: one picks a partner and requests a cultivation, the other
 * shows the running one. Both read the partner, mode and time from the shared seal manager, and
 * their buttons only send requests; the manager's state changes when the server's answers arrive.
 * Init attaches listeners to the buttons and to events of other managers, so each Init needs its
 * Dispose, which the return buttons call before closing the window.
 */
#include "game/characters/seals/SealPanels.h"

#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/tools/QLTimeTools.h"
#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/QLMainSelectPanelManager.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Numbers.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/characters/seals/SealMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

QLHongYinManager& Seals() { return QLHongYinManager::Instance(); }

void Click() { AudioManager::Instance().PlayBtn(sound::Click); }

}  // namespace

void QLHongYinItemA::Init() {
  btnReturn->onClick.Add(this, &QLHongYinItemA::OnBtnReturnClick);
  btnPuTong->onClick.Add(this, [this] { StartCultivation(seals::Normal); });
  btnLianYu->onClick.Add(this, [this] { StartCultivation(seals::Purgatory); });
  btnXianLing->onClick.Add(this, [this] { StartCultivation(seals::ImmortalSpirit); });
  btnSelect->onClick.Add(this, &QLHongYinItemA::OnSelectClick);
  QLHuoBanSelectManager::Instance().OnMainIdChange.Add(this, &QLHongYinItemA::OnMainIdChange);
  // A mode button cultivates this partner, so it is shown from the start.
  if (QLHuoBanDataManager::Instance().GetData(Seals().mainHuoBanId)) ShowPartner(Seals().mainHuoBanId);
}

void QLHongYinItemA::OnSelectClick() {
  Click();
  UIManagerTools::Instance().OpenUIHuoBanSelectPanel();
}

void QLHongYinItemA::OnMainIdChange(int id) {
  if (!QLHuoBanManager::Instance().IsYongYouThisHuoBan(id)) return Toast("尚未拥有此角色......");
  const auto row = QLHuoBanDataManager::Instance().GetData(id);
  if (!row) return;
  // A quality of 4 is turned away and 5 is accepted.
  if (row->PingZhiLv <= 4) return Toast("只能选择仙品的角色......");
  // Stored on the manager because StartCultivation reads the partner from there. A refused pick
  // returns earlier and leaves the previous partner in place.
  Seals().mainHuoBanId = id;
  ShowPartner(id);
}

void QLHongYinItemA::ShowPartner(int id) {
  const auto row = QLHuoBanDataManager::Instance().GetData(id);
  if (!row || !huoBanTf) return;
  huoBanTf->SetActive(true);
  if (kuangObj) kuangObj->SetActive(true);
  manSp.Show(manImg, row->imgPath);
  if (bgImg) bgImg->color = ColorTools::GerColor(ImmortalQuality);
  if (nullObj) nullObj->SetActive(false);
}

void QLHongYinItemA::StartCultivation(int mode) {
  Click();
  // Outside Idle the click ends here, with nothing sent and the window still open.
  if (Seals().nowState != QLHongYinManager::Idle) return;
  SendUserFields(op::Partners, seals::Cultivate, Seals().mainHuoBanId, mode);
  // The window closes without waiting for the answer, which UserHongYinHandler applies to the
  // manager.
  OnBtnReturnClick();
}

void QLHongYinItemA::OnBtnReturnClick() {
  AudioManager::Instance().PlayBtn(sound::Close);
  Dispose();
  UIManagerTools::Instance().CloseUIQLHongYinPanel();
}

void QLHongYinItemA::Dispose() {
  RemoveListeners(this, {btnReturn, btnPuTong, btnLianYu, btnXianLing, btnSelect});
  // The picker's event doesn't belong to this part, so a listener left on it could still be called
  // after the window has closed.
  QLHuoBanSelectManager::Instance().OnMainIdChange.Remove(this);
  manSp.Clear();
}

void QLHongYinItemB::Init() {
  btnReturn->onClick.Add(this, &QLHongYinItemB::OnReturnClick);
  btnSuoDuan->onClick.Add(this, &QLHongYinItemB::OnShortenClick);
  btnLingQu->onClick.Add(this, &QLHongYinItemB::OnClaimClick);
  btnHeCheng->onClick.Add(this, &QLHongYinItemB::OnCombineClick);
  Seals().OnMoveTimeChange.Add(this, &QLHongYinItemB::OnMoveTimeChange);
  const auto row = QLHuoBanDataManager::Instance().GetData(Seals().mainHuoBanId);
  // The listeners are already attached, so the buttons still respond for a partner without a row,
  // but no countdown is started.
  if (!row) return;
  // A local copy that CountDown lowers each second; the manager's own time is not touched by it.
  nowTime = Seals().moveTime;
  ShowGroups();
  manSp.Show(manImg, row->imgPath);
  // The multipliers shown here must agree with SealsOfMode, which sets the count in the reward
  // popup: 1, 2 and 4.
  switch (Seals().moshiC) {
    case seals::Normal:
      txState->text = "状态:修炼中 《普通修炼》";
      txBeiLv->text = "*1";
      break;
    case seals::Purgatory:
      txState->text = "状态:修炼中 《" + ColorTools::GetColorMsg("炼狱修炼", ColorType::ZiSe) + "》";
      txBeiLv->text = "*2";
      break;
    case seals::ImmortalSpirit:
      txState->text = "状态:修炼中 《" + ColorTools::GetColorMsg("仙灵修炼", ColorType::HuangSe) + "》";
      txBeiLv->text = "*4";
      break;
  }
  ShowTime();
  // Opened again, the part counts from the manager's time, once.
  if (countDown_ != RoutineId::None) StopRoutine(countDown_);
  countDown_ = StartRoutine(CountDown());
}

void QLHongYinItemB::OnMoveTimeChange() {
  // Drops the locally counted value in favour of the manager's. The text follows at the next tick
  // of CountDown.
  nowTime = Seals().moveTime;
  ShowGroups();
}

void QLHongYinItemB::ShowGroups() {
  // The manager's time decides, not the local count. A run with time left that has already been
  // shortened shows neither group.
  const bool isOver = Seals().moveTime <= 0;
  lingQuObj->SetActive(isOver);
  suoDuanObj->SetActive(!isOver && Seals().moveCount == 0);
}

void QLHongYinItemB::ShowTime() {
  txTime->text = ColorTools::GetColorMsg(QLTimeTools::Instance().GetChangGuiTime(nowTime), ColorType::ZiSe);
}

Routine QLHongYinItemB::CountDown() {
  while (true) {
    co_await Seconds(1);
    // Stops at zero instead of going negative. The loop has no exit of its own, so Dispose has to
    // stop the routine.
    nowTime = std::max(0, SaturatingSubtract(nowTime, 1));
    ShowTime();
  }
}

void QLHongYinItemB::OnReturnClick() {
  AudioManager::Instance().PlayBtn(sound::Close);
  Dispose();
  UIManagerTools::Instance().CloseUIQLHongYinPanel();
}

void QLHongYinItemB::OnShortenClick() {
  Click();
  // The handler sets moveCount to 1 once a shortening succeeds, so a run is shortened at most once
  // from here.
  if (Seals().moveCount != 0) return;
  SendUserId(op::Partners, seals::Shorten);
}

void QLHongYinItemB::OnClaimClick() {
  Click();
  SendUserId(op::Partners, seals::Claim);
  // The reward popup doesn't depend on this window: the handler shows it when the claim is
  // answered.
  OnReturnClick();
}

void QLHongYinItemB::OnCombineClick() {
  Click();
  // Set before the combining window opens; without a bar the window opens all the same.
  if (const auto& bar = QLMainSelectPanelManager::Instance()) bar->hongYinLvSelect = 2;
  UIManagerTools::Instance().OpenUIQLHongYinAddPanel();
}

void QLHongYinItemB::Dispose() {
  manSp.Clear();
  Seals().OnMoveTimeChange.Remove(this);
  RemoveListeners(this, {btnReturn, btnSuoDuan, btnLingQu, btnHeCheng});
  // The id is cleared as the routine stops, so a second Dispose or a later Init doesn't try to
  // stop it again.
  if (countDown_ != RoutineId::None) StopRoutine(std::exchange(countDown_, RoutineId::None));
}

}  // namespace qiluan
