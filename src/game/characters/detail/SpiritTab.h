#pragma once

#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "game/economy/mall/MallPanels.h"

namespace qiluan {

/// The primordial-spirit (YuanSheng) page of the detail window: the spirit that a character of quality 4 or 5 bears,
/// the button that detaches it, and the cell that views it or picks a free one for an empty place.
class QLHuoBanXQItemF : public Component {
 public:
  /// The lowest quality that bears a spirit.
  static constexpr int LeastQuality = 4;

  void Init();
  void SetPanelNow();
  void OnAllDataChange() { SetPanelNow(); }
  /// Shows panel `index` of `objMap` alone.
  void SetPanel(int index);
  /// Asks to detach the spirit shown from the character.
  void OnbtnQingKongClick();
  /// A click on the spirit cell: -1 is the empty one.
  void OnSelectNow(int id);
  /// Offers the free spirit picked last, as the mall's current entry.
  void OnSelectYuanShengAct();
  void OnOneItemClick();
  void Dispose();

  std::vector<Handle<Node>> objMap;  ///< 0 says that this quality bears none; 1 is the spirit's panel.
  Handle<Text> txNum1, txNum2;
  Handle<QLShowItem> itemShow;
  Handle<Node> objQingKong;
  Handle<Button> btnQingKong;
  DESCRIBE(QLHuoBanXQItemF, (Component), objMap, txNum1, txNum2, itemShow, objQingKong, btnQingKong)
};

}  // namespace qiluan
