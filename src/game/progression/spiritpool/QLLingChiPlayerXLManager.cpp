/*
 * Runs the player's share of the spirit pool beside the partners' routine. Each period computes a
 * gain from the realm of the cultivation record, asks `QLLingChiManager` whether the pills cover
 * it, and collects it in `myCatche` until a batch is due. That count also weighs on the partners,
 * whose own check subtracts it from the same pills. The figure in `loadUi` is independent of all
 * this and is borrowed from the object manager until `Dispose`.
 */
#include "game/progression/spiritpool/QLLingChiPlayerXLManager.h"

#include "FrameWork/res/ObjectManager.h"
#include "base/Numbers.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/items/props/QLPropManager.h"
#include "game/progression/production/QLMoLingLvDaoJuDataManager.h"
#include "game/progression/spiritpool/QLLingChiManager.h"
#include "game/progression/spiritpool/QLLingChiUiManager.h"
#include "game/progression/spiritpool/SpiritPoolCells.h"
#include "game/progression/spiritpool/SpiritPoolMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {

void QLLingChiPlayerXLManager::Init(Handle<Component> host) {
  host_ = std::move(host);
  isCreate = true;
  CreateXiuWei();
}

void QLLingChiPlayerXLManager::CreateXiuWei() { host_->StartRoutine(CreateXW()); }

Routine QLLingChiPlayerXLManager::CreateXW() {
  while (true) {
    co_await Seconds(intVer);
    // Clearing the flag only pauses the gains; the loop goes on and resumes with the first period
    // that finds it set.
    if (isCreate) Cultivate();
  }
}

void QLLingChiPlayerXLManager::Cultivate() {
  auto& player = QLUserPerManager::Instance();
  if (!player.xiuLianAttribute) return;
  const auto row = QLMoLingLvDaoJuDataManager::Instance().GetData(player.xiuLianAttribute->Lv);
  if (!row) return;

  const auto& pool = QLLingChiManager::Instance();
  const int gain = SaturatingMultiply(beiLv, row->LingHeTimeCount);
  // `IsPaidFor` leaves `myCatche` out for the player, so the old part of this sum isn't counted
  // twice.
  const int pending = SaturatingAdd(myCatche, gain);
  if (pool.IsPaidFor(PlayerId, pending)) {
    myCatche = pending;
    // With a `LingHeTimeCount` of 4 and a `beiLv` of 3, a period gives 12 and the limit is 40, so
    // the fourth period sends 48.
    if (pending >= SaturatingMultiply(spirit_pool::PeriodsPerBatch, row->LingHeTimeCount)) ReportPendingGain();
    if (OnPlayerXiuWeiAdd.HasListeners()) {
      OnPlayerXiuWeiAdd.Raise(gain);
      // Takes the new total, as the server's own message does, not the gain.
      player.ServerOnXiuWeiChange(SaturatingAdd(pool.GetXiuWeiById(PlayerId), gain));
    }
  } else {
    ReportPendingGain();  // what the pills paid for so far
    OnZhuJiDanBuZuForPlayer.Raise();
  }
  QLLingChiUiManager::Instance().SetTouXiangItemUp(PlayerId, pool.IsXiuWeiUp(PlayerId));
}

void QLLingChiPlayerXLManager::ReportPendingGain() {
  if (myCatche != 0) SendUserFields(op::SpiritPool, spirit_pool::ReportPlayerGain, std::exchange(myCatche, 0));
}

void QLLingChiPlayerXLManager::LoadPlyerXiuLian(Handle<Node> parent, Vector3 position) {
  // The old figure goes back before its handle is overwritten; if the load then fails, none is
  // shown.
  Dispose();
  loadUi = ObjectManager::Instance().LoadInstaObj(QLLCXiuLianItem::TemplatePath, parent, true);
  if (!loadUi) return;
  loadUi->SetLocalPosition(position);
  const auto figure = loadUi->GetComponent<QLLCXiuLianItem>();
  const auto player = QLUserPerManager::Instance().GetUserAttribute();
  if (figure && player) figure->Init(QLLCXiuLianItem::PlayerFigure, player->Name, 0, Vector3(1));
}

void QLLingChiPlayerXLManager::Dispose() {
  // Also a figure that has died with its window is still to be given back.
  const auto figure = std::exchange(loadUi, nullptr);
  if (figure.InstanceId() != 0) ObjectManager::Instance().ReleaseObject(figure, 0, true, false);
}

}  // namespace qiluan
