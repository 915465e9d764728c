#pragma once

#include <string>
#include <vector>

#include "FrameWork/ui/CellPool.h"
#include "FrameWork/ui/ItemCell.h"
#include "FrameWork/ui/SpriteManager.h"
#include "engine/ui/Text.h"
#include "game/items/inventory/QLBeiBaoManager.h"

namespace qiluan {

/// The cells of the backpack's tab on show, the best quality first, and the selected entry.
class QLBeiBaoUIManager : public Singleton<QLBeiBaoUIManager>, public CellPool {
 public:
  static constexpr int maxItem = 20;  ///< Idle cells kept between tabs.

  QLBeiBaoUIManager() : CellPool("Assets/GameCS/QiluanXianlv/Res/qlfight/BeiBaoShowItemA.prefab", maxItem) {}

  /// `softTFM` holds the shown cells and `hideTFM` the idle ones.
  void Init(Handle<Node> softTFM, Handle<Node> hideTFM);
  /// Shows the tab of that index in place of what was shown, and selects its first cell.
  void LoadMap(int index);
  /// Marks the cells of that entry's id, and tells the listeners.
  void SetActiveSelect(Ref<QLBeiBaoData> data);
  void ClearAllCatch() { ClearAllCache(); }
  /// A cell under `tf`, idle or new; none when the template doesn't load.
  Handle<Node> LoadObj(Handle<Node> tf) { return GetObj(std::move(tf)); }
  /// Releases the idle cells.
  void ClrearAllPool();
  /// Releases every cell and forgets the selection.
  void Dispose();
  void DisposeItem() { Dispose(); }

  const std::vector<Handle<Node>>& objItemPool() const { return poolMap; }
  const std::vector<Handle<Node>>& allItemLoad() const { return allLoad; }

  Handle<Node> softTF;
  Handle<Node>& hideTF = recycleTF;
  Ref<QLBeiBaoData> nowSelectData;
  Event<> OnObjSelect;
  DESCRIBE(QLBeiBaoUIManager, (), softTF, nowSelectData, OnObjSelect)
};

/// The picture, quality and frame of an item, tinted and framed by its quality.
struct BeiBaoFace {
  /// Gives back what it held, then shows the entry's.
  void Show(const QLBeiBaoData& data, Handle<Image> imgMan, Handle<Image> imgPZ, Handle<Image> imgBK);
  void Clear();

  HeldSprite spMan;
  HeldSprite spBK;
};

/// A cell of the backpack's list, with the count and the name of its entry; a click selects it.
class QLBeiBaoItem : public PooledCell {
 public:
  void Init(Ref<QLBeiBaoData> data);
  void OnSelectClick();
  void SetSelectObj(bool flag);
  void Dispose() override;

  Handle<Button> btnSelect;
  Handle<Image> imgMan;  ///< The icon.
  Handle<Image> imgPZ;   ///< Takes the quality's colour.
  Handle<Image> imgBK;   ///< The quality's frame.
  Handle<Node> objSelect;
  Handle<Text> txCount, txName;
  Ref<QLBeiBaoData> baoData;
  BeiBaoFace face;
  const std::string& pathMan = face.spMan.Path();
  const std::string& pathBK = face.spBK.Path();
  DESCRIBE(QLBeiBaoItem, (PooledCell), btnSelect, imgMan, imgPZ, imgBK, objSelect, txCount, txName, baoData)
};

/// The detail of the selected entry: its picture, name, count and description.
class BeiBaoXiangQingItemA : public Component {
 public:
  virtual void Init(Ref<QLBeiBaoData> data);
  virtual void Dispose() { face.Clear(); }

  Handle<Image> imgMan, imgPZ, imgBK;
  Handle<Text> txCount, txName, txDis;
  BeiBaoFace face;
  const std::string& pathMan = face.spMan.Path();
  const std::string& pathBK = face.spBK.Path();
  DESCRIBE(BeiBaoXiangQingItemA, (Component), imgMan, imgPZ, imgBK, txCount, txName, txDis)

 private:
  void OnDestroy() override { Dispose(); }
};

/// The detail of a partner chest, whose button opens it. The chosen-partner chest opens the partner picker, and the
/// pick comes back here while the detail is shown.
class BeiBaoXiangQingItemB : public BeiBaoXiangQingItemA {
 public:
  static constexpr int Warned = 1;  ///< `seldctMap` once the picked partner was found owned.

  void Init(Ref<QLBeiBaoData> data) override;
  void Dispose() override;
  void OnOpenClick();
  void OnMainIdChange(int id);

  Handle<Button> btnOpen;
  int seldctMap = 0;
  DESCRIBE(BeiBaoXiangQingItemB, (BeiBaoXiangQingItemA), btnOpen, seldctMap)
};

}  // namespace qiluan
