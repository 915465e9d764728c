#pragma once

#include "FrameWork/ui/ScrollReset.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "game/items/inventory/QLBeiBaoUIManager.h"

namespace qiluan {

/// The controls of the backpack window: a tab of everything and five of kinds, the cells, and the two details.
class UIQLBeiBaoPanel : public Component {
 public:
  void SetPanel() { ResetScroll(*this, sr); }

  // The tabs in the order of their index, and their marks.
  Handle<Button> btnQuanBu, btnDaoJu, btnFaBao, btnCaiLiao, btnXiaoHao, btnQiTa;
  Handle<Node> objXiaoBiao1, objXiaoBiao2, objXiaoBiao3, objXiaoBiao4, objXiaoBiao5, objXiaoBiao6;
  Handle<Node> softTF;  ///< The parent of the cells.
  Handle<Node> hideTF;  ///< Parks idle cells.
  Handle<ScrollView> sr;
  Handle<Node> objKong;  ///< Says that the tab is empty.
  Handle<BeiBaoXiangQingItemA> itemA;
  Handle<BeiBaoXiangQingItemB> itemB;
  Handle<Button> btnReturn;
  DESCRIBE(UIQLBeiBaoPanel, (Component), btnQuanBu, btnDaoJu, btnFaBao, btnCaiLiao, btnXiaoHao, btnQiTa, objXiaoBiao1,
           objXiaoBiao2, objXiaoBiao3, objXiaoBiao4, objXiaoBiao5, objXiaoBiao6, softTF, hideTF, sr, objKong, itemA,
           itemB, btnReturn)
};

}  // namespace qiluan
