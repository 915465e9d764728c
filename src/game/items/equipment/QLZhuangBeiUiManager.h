#pragma once

#include <string>

#include "FrameWork/ui/CellList.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "game/items/equipment/QLZhuangBeiData.h"

namespace qiluan {

/// The list of owned pieces in the equipment window, the best first, whose cards are dragged onto the slots.
class QLZhuangBeiUiManager : public CellList<QLZhuangBeiUiManager, QLZhuangBeiData, int> {
 public:
  static constexpr int maxPoolCount = 10;

  QLZhuangBeiUiManager();
  static CellFace FaceOf(const QLZhuangBeiData& piece) {
    return {piece.ZhuangBeiId, piece.PingZhiLv, piece.ImgPath, piece.ZhuangBeiName};
  }

  /// `ui1tf` parks the idle cards and carries a dragged picture.
  void Init(Handle<Node> ui1tf) { recycleTF = std::move(ui1tf); }
  /// Every owned piece that the table has.
  void LoadAllZBItem(Handle<Node> tf);
  /// Those that fit the slot `lv`.
  void LoadOneZBItem(Handle<Node> tf, int lv);
  void SetActiveSelect(int idZB) override;
  const Handle<Node>& recycleTf() const { return recycleTF; }
  const std::vector<Handle<Node>>& allItemPool() const { return poolMap; }
  const std::vector<Handle<Node>>& allRedayLoadItem() const { return allLoad; }

  int curIdSelect = 0;  ///< The selected piece.
  DESCRIBE(QLZhuangBeiUiManager, (CellList), curIdSelect)

 private:
  void Load(Handle<Node> tf, std::optional<int> kind);
};

/// A card of an owned piece, with its count. Dropped on the slot of its kind, it asks the server to wear it there.
class UiZhuangBeiItem : public DragCell<QLZhuangBeiUiManager> {
 public:
  void Init(int idZB, int countM, std::string spMPath, int lv, Handle<Node> overlay);
  void Show(Ref<QLZhuangBeiData> record, Handle<Node> overlay) override;
  Ref<QLZhuangBeiData>& Data() override { return zhuangBeiData; }

  void OnSelectClick() override;
  void OnMyDragStart() override;
  void OnMyDragEnd() override;

  Handle<Text> nuTx;
  Ref<QLZhuangBeiData> zhuangBeiData;  ///< Its row of the table.
  int zbId = 0;
  int count = 0;
  DESCRIBE(UiZhuangBeiItem, (ItemCell), nuTx, zbId, count)
};

/// One of the six slots of the shown character. A click on a worn piece shows its detail.
class UIZBMapSelectItem : public ItemSlot {
 public:
  static constexpr int Worn = 1;   ///< The `ShowImg` state of a slot with a piece.
  static constexpr int Empty = 2;  ///< And of an empty one.

  void InitSelf(int idLv) { indexSelf = idLv; }
  /// `lv` is `Worn` or `Empty`; any other leaves the slot empty-looking and `curZBId` as it was.
  void ShowImg(std::string pathImg, int pingZhiLv, int lv, int zbId);
  void ClearImg();
  void Dispose() override;

  void OnPointEnter() override;
  void OnPointExit() override;
  void OnClick();

  Handle<Button> btnClick;
  int indexSelf = 0;  ///< The slot; a piece fits when its `ZhuangBeiType` equals it.
  int curZBId = 0;    ///< The piece shown; 0 for none.
  DESCRIBE(UIZBMapSelectItem, (ItemSlot), indexSelf, curZBId)

 private:
  void Start() override;
  void OnDisable() override { OnPointExit(); }
  void OnDestroy() override;
};

}  // namespace qiluan
