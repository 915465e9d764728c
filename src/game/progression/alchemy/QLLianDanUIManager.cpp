/*
 * Fills the pill list and the material list of the pill selection, and turns the chosen pill into
 * a request to the server. `Init` starts the choice as the pill the slot makes, a drop replaces
 * it, and `SendChange` sends it and empties it. The pills come from `QLLianDanManager`, the
 * recipes from `QLDanYaoDataManager`, and the names and pictures of the materials from
 * `QLPropDataManager`.
 */
#include "game/progression/alchemy/QLLianDanUIManager.h"

#include "game/items/ItemIds.h"
#include "game/items/props/QLPropData.h"
#include "game/progression/alchemy/AlchemyMessages.h"
#include "game/progression/alchemy/QLLianDanManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

QLLianDanUIManager::Records AllPills() {
  QLLianDanUIManager::Records pills;
  for (const auto& [id, pill] : QLLianDanManager::Instance().allDanYaoMap) pills.push_back(pill);
  return pills;
}

}  // namespace

QLLianDanUIManager::QLLianDanUIManager()
    : CellList("Assets/GameCS/QiluanXianlv/Res/qlfight/UiDanYaoItem.prefab"),
      materials_("Assets/GameCS/QiluanXianlv/Res/qlfight/UiDanYaoCaiLiaoItem.prefab", maxCaiLiaoCount) {}

CellFace QLLianDanUIManager::FaceOf(const QLDanYaoData& pill) {
  return {pill.DanYaoId, pill.PingZhiLv, pill.ImgPath, pill.DanYaoName};
}

void QLLianDanUIManager::Init(Handle<Node> recyTF) {
  recycleTF = recyTF;
  // `currentSelectId` must be set before this call: the choice is copied from it, so
  // `IsChangeHBList` stays false until another pill is chosen.
  tempAddSZList = {currentSelectId};
}

void QLLianDanUIManager::Dispose() {
  DisposeCaiLiaoItem();
  CellList::Dispose();
  currentSelectId = 0;
  // Without a slot `HasChoice` is false, so a later `SendChange` sends nothing even if a choice is
  // left in the list.
  currentSelectIndex = NoSlot;
}

void QLLianDanUIManager::LoadAllMap(Handle<Node> parent) {
  Records pills = AllPills();
  // Erases from the local list only: the manager's map keeps the pill, and `LoadOneType` can still
  // show it.
  std::erase_if(pills, [](const auto& pill) { return pill->DanYaoId == item::FoundationPill; });
  Fill(parent, std::move(pills));
}

void QLLianDanUIManager::LoadOneType(Handle<Node> parent, int lv) { Fill(parent, AllPills(), lv); }

QLLianDanUIManager::Records QLLianDanUIManager::GetListFiveTop() { return BestFive(AllPills()); }

void QLLianDanUIManager::SetActiveSelect(int id) {
  CellList::SetActiveSelect(id);
  // Listeners run before the material cells are rebuilt, so they still find the earlier ones.
  OnSelectDanYaoClick.Raise(id);
  LoadAllCaiLiaoItem(id);
}

bool QLLianDanUIManager::IsChangeHBList() const { return HasChoice() && tempAddSZList.front() != currentSelectId; }

void QLLianDanUIManager::SendChange(bool isChange) {
  // A choice of 0 is a choice too, since only an empty list means none: for slot 2 it sends "2;0".
  if (isChange && HasChoice()) {
    const std::string assignment = JoinFields(currentSelectIndex, tempAddSZList.front());
    SendUserFields(op::Alchemy, alchemy::Assign, assignment);
    OnQueRenQieHuanSendMsg.Raise(assignment);
  }
  tempAddSZList.clear();
}

void QLLianDanUIManager::LoadAllCaiLiaoItem(int danYaoId) {
  ClearAllLoad();
  for (const auto& [id, count] : QLDanYaoDataManager::Instance().GetDanYaoCaiLiaoDic(danYaoId)) {
    const auto material = QLPropDataManager::Instance().GetData(id);
    if (!material) continue;
    if (const auto cell = Materials().AddCell<UiDanYaoCaiLiaoItem>(tfScor2)) {
      cell->Init(id, count, material->Name, material->ImgPath, material->PingZhiLv, tfScor2);
    }
  }
}

CellPool& QLLianDanUIManager::Materials() {
  // Set at each use, because `recycleTF` arrives with `Init`, after the pool was constructed.
  materials_.recycleTF = recycleTF;
  return materials_;
}

void UiDanYaoItem::OnDrop(DropSlot<QLLianDanUIManager>& slot, Ref<QLDanYaoData> dropped) {
  auto& list = QLLianDanUIManager::Instance();
  // The 0 of an empty slot goes too.
  if (list.PlaceInSlot(slot, dropped)) list.tempAddSZList = {dropped->DanYaoId};
}

void UiDanYaoCaiLiaoItem::Init(int mpropId, int countM, std::string name, std::string spMPath, int lv,
                               Handle<Node> overlay) {
  ItemCell::Init(SpriteManager::Instance().GetSprite(spMPath), spMPath, lv, overlay);
  SetName(std::move(name), lv);
  propId = mpropId;
  count = countM;
  nuTx->text = fmt::format("x{}", countM);
}

}  // namespace qiluan
