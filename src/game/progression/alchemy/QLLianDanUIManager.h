#pragma once

#include <string>
#include <vector>

#include "FrameWork/ui/CellList.h"
#include "game/progression/alchemy/QLDanYaoData.h"

namespace qiluan {

/// The lists of the pill selection: the pills, and the selected one's materials (CaiLiao). `tempAddSZList` holds one
/// id, that of the pill chosen for the slot, or 0.
class QLLianDanUIManager : public CellList<QLLianDanUIManager, QLDanYaoData> {
 public:
  static constexpr int NoSlot = -1;
  static constexpr int maxCaiLiaoCount = 4;

  QLLianDanUIManager();
  static CellFace FaceOf(const QLDanYaoData& pill);

  /// The choice starts as the pill that the slot makes.
  void Init(Handle<Node> recyTF);
  /// Chooses no pill.
  void ClearTempHuoBanMap() { tempAddSZList = {0}; }
  /// Releases every cell, and forgets the slot.
  void Dispose();

  /// All but the foundation pill, which only its quality shows.
  void LoadAllMap(Handle<Node> parent);
  void LoadOneType(Handle<Node> parent, int lv);
  Records GetListFiveTop();
  /// Shows its materials too.
  void SetActiveSelect(int id) override;

  /// Whether the choice differs from what the slot makes; never without a slot or a choice.
  bool IsChangeHBList() const;
  /// Asks the server to assign the choice if `isChange`, and forgets it either way.
  void SendChange(bool isChange);

  void InitCaiLaoIten(Handle<Node> tf) { tfScor2 = tf; }
  /// A material that the item table lacks is left out.
  void LoadAllCaiLiaoItem(int danYaoId);
  void ClearAllLoad() { Materials().ClearAllCache(); }
  Handle<Node> GetCaiLiaoObj(Handle<Node> tf) { return Materials().GetObj(tf); }
  void RecycleCaiLiaoItem(Handle<Node> obj) { Materials().RecycleObj(obj); }
  void DisposeCaiLiaoItem() { Materials().ReleaseAll(); }
  const std::vector<Handle<Node>>& caiLiaoPool() const { return materials_.poolMap; }
  const std::vector<Handle<Node>>& allLoadCaiLiaoItem() const { return materials_.allLoad; }

  int currentSelectId = 0;                    ///< The pill that the slot makes; 0 for none.
  int currentSelectIndex = NoSlot;            ///< The slot.
  Handle<Node> tfScor2;                       ///< The parent of the material cells.
  Event<std::string> OnQueRenQieHuanSendMsg;  ///< An assignment was sent: "slot;pill".
  Event<int> OnSelectDanYaoClick;
  DESCRIBE(QLLianDanUIManager, (CellList), currentSelectId, currentSelectIndex, tfScor2, OnQueRenQieHuanSendMsg,
           OnSelectDanYaoClick)

 private:
  bool HasChoice() const { return currentSelectIndex != NoSlot && !tempAddSZList.empty(); }
  /// The material cells, which are parked where the pill cells are.
  CellPool& Materials();

  CellPool materials_;
};

/// The slot that a pill is dropped on.
class UIDYSelectItem : public DropSlot<QLLianDanUIManager> {
 public:
  DESCRIBE(UIDYSelectItem, (ItemSlot))
};

/// A pill in the list.
class UiDanYaoItem : public DragCell<QLLianDanUIManager> {
 public:
  Ref<QLDanYaoData>& Data() override { return danYaoData; }

  Ref<QLDanYaoData> danYaoData;
  DESCRIBE(UiDanYaoItem, (ItemCell))

 private:
  void OnDrop(DropSlot<QLLianDanUIManager>& slot, Ref<QLDanYaoData> dropped) override;
};

/// A material of a recipe. It only shows.
class UiDanYaoCaiLiaoItem : public ItemCell {
 public:
  void Init(int mpropId, int countM, std::string name, std::string spMPath, int lv, Handle<Node> overlay);

  Handle<Text> nuTx;
  int propId = 0;
  int count = 0;
  DESCRIBE(UiDanYaoCaiLiaoItem, (ItemCell), nuTx, propId, count)
};

}  // namespace qiluan
