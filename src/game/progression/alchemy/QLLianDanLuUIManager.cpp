/*
 * Fills the furnace selection with cells and handles a furnace dropped on the stand. The furnaces
 * come from QLLianDanLuManager, which also receives the selected id, while the line-up and the
 * best five come from the partner managers.
 */
#include "game/progression/alchemy/QLLianDanLuUIManager.h"

#include "FrameWork/ui/RemindMsgManager.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/partners/QLHuoBanSelectUIManager.h"
#include "game/progression/alchemy/QLLianDanLuManager.h"

namespace qiluan {

QLLianDanLuUIManager::QLLianDanLuUIManager()
    : CellList("Assets/GameCS/QiluanXianlv/Res/qlfight/UiLianDanLuObjSelectItem.prefab") {}

CellFace QLLianDanLuUIManager::FaceOf(const QLLianDanLuData& furnace) {
  return {furnace.Id, furnace.PingZhiLv, furnace.ImgPath, furnace.Name};
}

void QLLianDanLuUIManager::Init(Handle<Node> recyTF) {
  recycleTF = recyTF;
  tempAddSZList = QLHuoBanManager::Instance().huoBanMoLingMap;
}

void QLLianDanLuUIManager::LoadAllMap(Handle<Node> parent) {
  Fill(parent, QLLianDanLuManager::Instance().GetAllLianDanLu());
}

void QLLianDanLuUIManager::LoadOneType(Handle<Node> parent, int lv) {
  Fill(parent, QLLianDanLuManager::Instance().GetAllLianDanLu(), lv);
}

std::vector<Ref<QLHuoBanData>> QLLianDanLuUIManager::GetListFiveTop() const {
  return QLHuoBanSelectUIManager::Instance().GetListFiveTop();
}

// A furnace the player does not own is turned away with a message, and one already on the stand
// changes nothing. Any other becomes the selection that SendDanLuChange later sends; dropping it
// here sends nothing yet.
void UiLianDanLuObjSelectItem::OnDrop(DropSlot<QLLianDanLuUIManager>& stand, Ref<QLLianDanLuData> dropped) {
  auto& furnaces = QLLianDanLuManager::Instance();
  if (!furnaces.IsHaveThisLianDanLu(dropped->Id)) return Toast(dropped->Name + ",当前未拥有...", 1);
  if (stand.Shows(dropped->Id)) return;
  furnaces.SetSelectId(dropped->Id);
  stand.Show(dropped);
}

}  // namespace qiluan
