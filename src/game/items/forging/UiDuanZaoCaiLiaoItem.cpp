/*
 * Shows a recipe's materials as cells with a count, and opens an item's detail on a click.
 * `ShowMaterialCells` rebuilds the whole list from the item table and sets up each cell through
 * `Init`.
 */
#include "game/items/forging/UiDuanZaoCaiLiaoItem.h"

#include "FrameWork/ui/QLObjXiangQingManager.h"
#include "game/items/props/QLPropData.h"

namespace qiluan {

void UiDuanZaoCaiLiaoItem::Init(int idZB, int countM, std::string spMPath, int /*lv*/, Handle<Node> overlay) {
  // Quality 0 goes to the base; the item's own quality is used only for the name below.
  ItemCell::Init(SpriteManager::Instance().GetSprite(spMPath), spMPath, 0, overlay);
  zbId = idZB;
  count = countM;
  nuTx->text = fmt::format("x{}", countM);
  if (const auto item = QLPropDataManager::Instance().GetData(idZB)) SetName(item->Name, item->PingZhiLv);
}

void UiDuanZaoCaiLiaoItem::OnSelectClick() {
  if (const auto item = QLPropDataManager::Instance().GetData(zbId)) {
    QLObjXiangQingManager::Instance().OpenDetail(QLObjXiangQingManager::ItemLayout, item->Name, item->ImgPath,
                                                 item->Dis);
  }
}

void ShowMaterialCells(CellPool& cells, const OrderedMap<int, int>& materials, Handle<Node> parent,
                       Handle<Node> overlay) {
  // Cleared before the loop, so an empty recipe leaves an empty list.
  cells.ClearAllCache();
  for (const auto& [id, count] : materials) {
    const auto item = QLPropDataManager::Instance().GetData(id);
    // Checked before a cell is taken, so an unknown item uses none from the pool.
    if (!item) continue;
    if (const auto cell = cells.AddCell<UiDuanZaoCaiLiaoItem>(parent)) {
      cell->Init(id, count, item->ImgPath, item->PingZhiLv, overlay);
    }
  }
}

}  // namespace qiluan
