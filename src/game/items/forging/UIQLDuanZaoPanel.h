#pragma once

#include "FrameWork/ui/ScrollReset.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The controls of the forging window.
class UIQLDuanZaoPanel : public Component {
 public:
  void SetPanel() {
    ResetScroll(*this, sr);
    ResetScroll(*this, sr2);
  }

  Handle<Node> obj1;  ///< The chosen piece and its recipe.
  Handle<Node> obj2;  ///< What a success shows for a moment.
  Handle<Button> btnReturn;
  // The filters: all, then a kind each in the order of the slots, and their marks.
  Handle<Button> btnQuanBu, btnWuQi, btnTouBu, btnXiongBu, btnJiaoBu, btnJieZhi, btnFaQi;
  Handle<Button> btnDuanZaoStart;
  Handle<Node> objXiaoBiao1, objXiaoBiao2, objXiaoBiao3, objXiaoBiao4, objXiaoBiao5, objXiaoBiao6, objXiaoBiao7;
  Handle<Node> ui1Tf, ui2Tf;
  Handle<Node> sorcTf;   ///< The parent of the piece cells.
  Handle<Node> sorcTf2;  ///< And of the material cells.
  Handle<Image> imgZbMan, imgZbBg;
  Handle<Text> nameTx, disTx;
  Handle<ScrollView> sr, sr2;
  DESCRIBE(UIQLDuanZaoPanel, (Component), obj1, obj2, btnReturn, btnQuanBu, btnWuQi, btnTouBu, btnXiongBu, btnJiaoBu,
           btnJieZhi, btnFaQi, btnDuanZaoStart, objXiaoBiao1, objXiaoBiao2, objXiaoBiao3, objXiaoBiao4, objXiaoBiao5,
           objXiaoBiao6, objXiaoBiao7, ui1Tf, ui2Tf, sorcTf, sorcTf2, imgZbMan, imgZbBg, nameTx, disTx, sr, sr2)
};

}  // namespace qiluan
