#pragma once

#include <string>
#include <vector>

#include "FrameWork/ui/CellList.h"
#include "game/items/equipment/QLZhuangBeiData.h"
#include "game/items/forging/UiDuanZaoCaiLiaoItem.h"

namespace qiluan {

/// The lists of the forging window: every piece of the table, the best first, and the selected one's materials.
class QLDuanZaoUiManager : public CellList<QLDuanZaoUiManager, QLZhuangBeiData, int> {
 public:
  static constexpr int maxPoolCount = 10;
  static constexpr int maxCaiLiaoPoolCount = 6;

  QLDuanZaoUiManager();
  static CellFace FaceOf(const QLZhuangBeiData& piece) {
    return {piece.ZhuangBeiId, piece.PingZhiLv, piece.ImgPath, piece.ZhuangBeiName};
  }

  /// `ui1tf` parks the idle cells; the materials are shown under `msoceTF2`.
  void Init(Handle<Node> ui1tf, Handle<Node> msoceTF2);
  void LoadAllZBItem(Handle<Node> tf);
  /// The pieces that fit the slot `lv`.
  void LoadOneZBItem(Handle<Node> tf, int lv);
  /// Selects the first piece shown; with none, shows no materials.
  void OnOneMoNiClick();
  /// Also chooses the piece for forging and shows its materials. `OnSelectClick` follows once, shown or not.
  void SetActiveSelect(int id) override;
  /// A material that the item table lacks is left out.
  void LoadAllCaiLiaoItem(Handle<Node> tf, int zbId);
  /// Releases every cell of both lists.
  void Dispose();

  const Handle<Node>& recycleTf() const { return recycleTF; }
  const std::vector<Handle<Node>>& allItemPool() const { return poolMap; }
  const std::vector<Handle<Node>>& allRedayLoadItem() const { return allLoad; }
  const std::vector<Handle<Node>>& allCaiLiaoItemPool() const { return materials_.poolMap; }
  const std::vector<Handle<Node>>& allCaiLiaoRedayLoadItem() const { return materials_.allLoad; }

  Handle<Node> soceTF2;  ///< The parent of the material cells.
  DESCRIBE(QLDuanZaoUiManager, (CellList), soceTF2)

 private:
  void Load(Handle<Node> tf, std::optional<int> kind);
  /// The material cells, which are parked where the piece cells are.
  CellPool& Materials();

  CellPool materials_;
};

/// A piece in the forging list. A click or a drag chooses it; it goes nowhere.
class UiDuanZaoItem : public DragCell<QLDuanZaoUiManager> {
 public:
  /// The count is not shown.
  void Init(int idZB, int countM, std::string spMPath, int lv, Handle<Node> overlay);
  void Show(Ref<QLZhuangBeiData> record, Handle<Node> overlay) override;
  Ref<QLZhuangBeiData>& Data() override { return zhuangBeiData; }

  void OnSelectClick() override;
  void OnMyDragStart() override { OnSelectClick(); }
  void OnMyDraging() override {}
  void OnMyDragEnd() override {}

  Handle<Text> nuTx;
  Ref<QLZhuangBeiData> zhuangBeiData;
  int zbId = 0;
  int count = 0;
  DESCRIBE(UiDuanZaoItem, (ItemCell), nuTx, zbId, count)
};

}  // namespace qiluan
