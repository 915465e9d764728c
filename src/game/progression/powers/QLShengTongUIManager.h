#pragma once

#include "FrameWork/ui/CellList.h"
#include "game/progression/powers/QLShengTongData.h"

namespace qiluan {

/// The cards of the books held in the divine-power window. `OnSelectClick` carries the book's id.
class QLShengTongUIManager : public CellList<QLShengTongUIManager, QLShengTongData, int> {
 public:
  static constexpr int itemCount = 10;  ///< A card is parked unless more than this many are.

  QLShengTongUIManager();
  static CellFace FaceOf(const QLShengTongData& book);

  /// The parent of parked cards and of a dragged picture.
  void UIIint(Handle<Node> tf) { recycleTF = std::move(tf); }
  /// Shows every book held under `tf`, the best quality first, which becomes the order of the books held, and
  /// selects the first.
  void LoadAllShengTongItem(Handle<Node> tf);
  /// The same for the books of one quality, which leaves the order of the books held alone.
  void LoadOneTypeItem(Handle<Node> tf, int lv);

  std::vector<Handle<Node>>& shengTongItemPool = poolMap;  ///< Parked.
  std::vector<Handle<Node>>& itemAllLoad = allLoad;        ///< Shown, in their order.
  Handle<Node>& ui2tf = recycleTF;
  DESCRIBE(QLShengTongUIManager, (CellList))
};

/// The card of a book held. Dropped on a skill slot, it asks to spend the book if the rules of learning allow.
class UiShengTongItem : public DragCell<QLShengTongUIManager> {
 public:
  /// Also shows the count held.
  void Show(Ref<QLShengTongData> record, Handle<Node> overlay) override;
  Ref<QLShengTongData>& Data() override { return shengTongData; }
  void BtnOnClick() { OnSelectClick(); }
  /// Also forgets the book.
  void Dispose() override;

  void OnMyDragStart() override;
  void OnMyDragEnd() override;

  Ref<QLShengTongData> shengTongData;
  Handle<Text> txNum;                      ///< The count held.
  Handle<Button>& btnOnClick = btnSelect;  ///< Selects the card.
  Handle<Node>& imgManRectTf = onDragObj;  ///< What follows the pointer.
  DESCRIBE(UiShengTongItem, (ItemCell), txNum)

 private:
  /// Applies the rules of learning to a drop on the slot under the pointer.
  void Drop() const;
};

}  // namespace qiluan
