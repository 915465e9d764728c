/*
 * Fills the forging window's two lists, the pieces and the materials of the selected one. A click
 * on a piece cell leads to `SetActiveSelect`, which marks the cell, stores the choice in
 * `QLDuanZaoManager` and rebuilds the material cells. `Init` has to run before any loading, as it
 * supplies the parking node and the parent of the materials.
 */
#include "game/items/forging/QLDuanZaoUiManager.h"

#include "game/items/forging/QLDuanZaoManager.h"

namespace qiluan {

QLDuanZaoUiManager::QLDuanZaoUiManager()
    : CellList("Assets/GameCS/QiluanXianlv/Res/qlfight/UiDuanZaoItem.prefab", maxPoolCount),
      materials_("Assets/GameCS/QiluanXianlv/Res/qlfight/UiDuanZaoCaiLiaoItem.prefab", maxCaiLiaoPoolCount + 1) {}

void QLDuanZaoUiManager::Init(Handle<Node> ui1tf, Handle<Node> msoceTF2) {
  recycleTF = std::move(ui1tf);
  soceTF2 = std::move(msoceTF2);
}

void QLDuanZaoUiManager::LoadAllZBItem(Handle<Node> tf) { Load(std::move(tf), std::nullopt); }

void QLDuanZaoUiManager::LoadOneZBItem(Handle<Node> tf, int lv) { Load(std::move(tf), lv); }

void QLDuanZaoUiManager::Load(Handle<Node> tf, std::optional<int> kind) {
  Records pieces;
  for (const auto& [id, one] : QLDuanZaoManager::Instance().GetAllZhuangBei()) {
    auto piece = QLZhuangBeiDataManager::Instance().GetData(id);
    // Without a kind each piece passes; with kind 2 only those whose `ZhuangBeiType` is 2 do.
    if (piece && (!kind || piece->ZhuangBeiType == *kind)) pieces.push_back(std::move(piece));
  }
  // Selects the first, as `OnOneMoNiClick` does.
  Fill(std::move(tf), std::move(pieces));
  // With no piece shown, none gets selected, so the materials of the previous selection would
  // otherwise stay.
  if (allLoad.empty()) Materials().ClearAllCache();
}

void QLDuanZaoUiManager::OnOneMoNiClick() {
  if (allLoad.empty()) return Materials().ClearAllCache();
  FirstClickOnUpdate(allLoad.front());
}

void QLDuanZaoUiManager::SetActiveSelect(int id) {
  const auto cells = ShownCells<UiDuanZaoItem>();
  // All marks go first, so whichever cell was selected before needs no remembering.
  for (const auto& cell : cells) cell->SetSelect(false);
  for (const auto& cell : cells) {
    if (cell->zbId != id) continue;
    cell->SetSelect(true);
    OnSelectData = cell->zhuangBeiData;
    QLDuanZaoManager::Instance().SetMainZBId(id);
    LoadAllCaiLiaoItem(soceTF2, id);
  }
  // Raised after the loop, so that listeners find `OnSelectData` and the chosen piece already
  // updated when the id is shown.
  OnSelectClick.Raise(id);
}

void QLDuanZaoUiManager::LoadAllCaiLiaoItem(Handle<Node> tf, int zbId) {
  ShowMaterialCells(Materials(), QLDuanZaoManager::Instance().GetZhuangBeiHeChengDic(zbId), std::move(tf), recycleTF);
}

void QLDuanZaoUiManager::Dispose() {
  materials_.ReleaseAll();
  CellList::Dispose();
}

CellPool& QLDuanZaoUiManager::Materials() {
  // `Init` sets `recycleTF` only after construction, so it is passed on at each use.
  materials_.recycleTF = recycleTF;
  return materials_;
}

void UiDuanZaoItem::Init(int idZB, int countM, std::string spMPath, int lv, Handle<Node> overlay) {
  ItemCell::Init(SpriteManager::Instance().GetSprite(spMPath), spMPath, lv, overlay);
  zbId = idZB;
  count = countM;
  if (nuTx) nuTx->text = "";
  // `SetActiveSelect` hands this row on as `OnSelectData`; it is null for an id that the table
  // lacks, and the name is then not set.
  zhuangBeiData = QLZhuangBeiDataManager::Instance().GetData(idZB);
  if (zhuangBeiData) SetName(zhuangBeiData->ZhuangBeiName, lv);
}

void UiDuanZaoItem::Show(Ref<QLZhuangBeiData> record, Handle<Node> overlay) {
  Init(record->ZhuangBeiId, 1, record->ImgPath, record->PingZhiLv, std::move(overlay));
}

void UiDuanZaoItem::OnSelectClick() { QLDuanZaoUiManager::Instance().SetActiveSelect(zbId); }

}  // namespace qiluan
