/*
 * Fills the picker from the partner table and records the character dropped on its slot.
 */
#include "game/characters/partners/QLHuoBanSelectUIManager.h"

#include "game/characters/partners/QLHuoBanSelectManager.h"

namespace qiluan {

QLHuoBanSelectUIManager::QLHuoBanSelectUIManager()
    : PartnerList("Assets/GameCS/QiluanXianlv/Res/qlfight/UiHuoBanObjSelectItem.prefab") {}

PartnerMap QLHuoBanSelectUIManager::Listed() { return QLHuoBanSelectManager::Instance().GetAllHuoBanData(); }

void UiHuoBanObjSelectItem::OnDrop(DropSlot<QLHuoBanSelectUIManager>& slot, Ref<QLHuoBanData> dropped) {
  if (slot.Shows(dropped->Id)) return;
  // Only stores the id; OnMainIdChange waits for OnEndIdSelect.
  QLHuoBanSelectManager::Instance().SetMainId(dropped->Id);
  slot.ClearImg();
  slot.Show(dropped);
}

}  // namespace qiluan
