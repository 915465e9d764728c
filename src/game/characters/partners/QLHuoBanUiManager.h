#pragma once

#include "game/characters/partners/PartnerList.h"

namespace qiluan {

/// The list of the line-up window, and the line-up while it is being edited.
class QLHuoBanUiManager : public PartnerList<QLHuoBanUiManager> {
 public:
  QLHuoBanUiManager();

  /// Without the player's own character, who always fights.
  static PartnerMap Owned();
  static PartnerMap Listed() { return Owned(); }

  /// The same partners in another order are no change.
  bool IsChangeHBList() const;
  /// Ends the editing, and sends the edited line-up if `isChange`.
  void SendChange(bool isChange);

  DESCRIBE(QLHuoBanUiManager, (Base))
};

/// A partner (LingShou) in the list of the line-up window.
struct QLUiLingShouItem : DragCell<QLHuoBanUiManager> {
  Ref<QLHuoBanData>& Data() override { return huoBanData; }

  Ref<QLHuoBanData> huoBanData;
  DESCRIBE(QLUiLingShouItem, (ItemCell))
};

/// A place in the line-up.
struct UILSSelectItem : DropSlot<QLHuoBanUiManager> {
  DESCRIBE(UILSSelectItem, (ItemSlot))
};

}  // namespace qiluan
