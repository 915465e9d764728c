#pragma once

#include "game/characters/partners/PartnerList.h"

namespace qiluan {

/// The list of the partner picker: the whole partner table, or the characters that the player owns.
class QLHuoBanSelectUIManager : public PartnerList<QLHuoBanSelectUIManager> {
 public:
  QLHuoBanSelectUIManager();

  static const PartnerMap& Owned() { return QLHuoBanManager::Instance().allHuoBanMap; }
  static PartnerMap Listed();

  void LoadAllMapForYongYou(Handle<Node> uiTf) { Fill(uiTf, RecordsOf(Owned())); }

  DESCRIBE(QLHuoBanSelectUIManager, (Base))
};

/// A character in the list of the picker. Dropped on the slot, it becomes the picked one.
class UiHuoBanObjSelectItem : public DragCell<QLHuoBanSelectUIManager> {
 public:
  Ref<QLHuoBanData>& Data() override { return huoBanData; }

  Ref<QLHuoBanData> huoBanData;
  DESCRIBE(UiHuoBanObjSelectItem, (ItemCell))

 private:
  void OnDrop(DropSlot<QLHuoBanSelectUIManager>& slot, Ref<QLHuoBanData> dropped) override;
};

/// The picker's one slot.
struct UiHuoBanPointItem : DropSlot<QLHuoBanSelectUIManager> {
  DESCRIBE(UiHuoBanPointItem, (ItemSlot))
};

}  // namespace qiluan
