#pragma once

#include <string>

#include "game/progression/spiritpool/QLLingChiUiManager.h"

namespace qiluan {

/// The figure of a character who sits in the spirit pool.
class QLLCXiuLianItem : public PooledCell {
 public:
  static constexpr const char* TemplatePath = "Assets/GameCS/QiluanXianlv/Res/qlfight/QLLCManItem.prefab";
  static constexpr int PlayerFigure = 0;  ///< The `id` of the player's figure.

  void Init(int partnerId, std::string name, int place, Vector3 scale);
  void SetNameObj(bool show) { nameObj->SetActive(show); }
  void Dispose() override;

  Handle<Text> nameTx;
  Handle<Node> scaleTf;
  Handle<Node> nameObj;  ///< The name plate.
  int id = -1;           ///< A partner, `PlayerFigure`, or -1 for nobody.
  int count = 0;         ///< Which of the pool's positions it has.
  DESCRIBE(QLLCXiuLianItem, (PooledCell), nameTx, scaleTf, nameObj, id, count)
};

/// The portrait of a character who cultivates. A click or a drag opens the breakthrough window for it.
class UILingChiTouXiangItem : public ItemCell {
 public:
  /// The cell stays empty when the picture doesn't load.
  void Init(std::string spMPath, int lv, Handle<Node> overlay, Ref<QLHuoBanData> data);
  void Dispose() override;
  void SetTouXiangUp(bool isSet);
  bool Shows(int id) const { return huoBanData && huoBanData->Id == id; }

  void OnSelectClick() override;
  void OnMyDragStart() override { OnSelectClick(); }

  Handle<Node> objManJiUp;  ///< Marks one who is ready to break through; may be none.
  Ref<QLHuoBanData> huoBanData;
  DESCRIBE(UILingChiTouXiangItem, (ItemCell), objManJiUp, huoBanData)

 private:
  void OnHuoBanUp(int id);
};

/// A partner in the list that the seats are filled from.
struct UiLingChiShowItem : DragCell<QLLingChiUiManager> {
  Ref<QLHuoBanData>& Data() override { return huoBanData; }

  Ref<QLHuoBanData> huoBanData;
  DESCRIBE(UiLingChiShowItem, (ItemCell))
};

/// A seat of the spirit pool, while the seats are being chosen.
struct UiLCSelectItem : DropSlot<QLLingChiUiManager> {
  DESCRIBE(UiLCSelectItem, (ItemSlot))
};

}  // namespace qiluan
