#pragma once

#include <string>

#include "FrameWork/ui/CellPool.h"
#include "FrameWork/ui/ItemCell.h"
#include "base/Containers.h"

namespace qiluan {

/// A material (CaiLiao) of a recipe, with the count it takes. A click or a drag shows the item's detail.
class UiDuanZaoCaiLiaoItem : public ItemCell {
 public:
  /// `lv` is not shown: a material has no quality frame.
  void Init(int idZB, int countM, std::string spMPath, int lv, Handle<Node> overlay);

  void OnSelectClick() override;
  void OnMyDragStart() override { OnSelectClick(); }

  Handle<Text> nuTx;
  int zbId = 0;  ///< The item.
  int count = 0;
  DESCRIBE(UiDuanZaoCaiLiaoItem, (ItemCell), nuTx, zbId, count)
};

/// Shows a cell of `cells` under `parent` for each of the `materials` (item to count), in place of what it showed. A
/// material that the item table lacks is left out, and so is a cell that could not be made.
void ShowMaterialCells(CellPool& cells, const OrderedMap<int, int>& materials, Handle<Node> parent,
                       Handle<Node> overlay);

}  // namespace qiluan
