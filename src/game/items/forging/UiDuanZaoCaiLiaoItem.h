#pragma once

#include <string>

#include "FrameWork/ui/ItemCell.h"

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

}  // namespace qiluan
