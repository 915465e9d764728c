#pragma once

#include <vector>

#include "FrameWork/ui/CellList.h"
#include "game/characters/partners/QLHuoBanData.h"
#include "game/progression/alchemy/QLLianDanLuData.h"

namespace qiluan {

/// The list of the furnace selection: every kind, owned or not.
class QLLianDanLuUIManager : public CellList<QLLianDanLuUIManager, QLLianDanLuData> {
 public:
  QLLianDanLuUIManager();
  static CellFace FaceOf(const QLLianDanLuData& furnace);

  /// Also copies the line-up into `tempAddSZList`.
  void Init(Handle<Node> recyTF);
  void LoadAllMap(Handle<Node> parent);
  void LoadOneType(Handle<Node> parent, int lv);
  /// The five best of the player's characters, not of the furnaces.
  std::vector<Ref<QLHuoBanData>> GetListFiveTop() const;

  DESCRIBE(QLLianDanLuUIManager, (CellList))
};

/// The stand that a furnace is dropped on.
class UiLianDanPointItem : public DropSlot<QLLianDanLuUIManager> {
 public:
  DESCRIBE(UiLianDanPointItem, (ItemSlot))
};

/// A furnace in the list.
class UiLianDanLuObjSelectItem : public DragCell<QLLianDanLuUIManager> {
 public:
  Ref<QLLianDanLuData>& Data() override { return lianDanData; }

  Ref<QLLianDanLuData> lianDanData;
  DESCRIBE(UiLianDanLuObjSelectItem, (ItemCell))

 private:
  void OnDrop(DropSlot<QLLianDanLuUIManager>& stand, Ref<QLLianDanLuData> dropped) override;
};

}  // namespace qiluan
