#pragma once

#include <vector>

#include "FrameWork/ui/ScrollReset.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The controls of the equipment window.
class UIQLZhuangBeiPanel : public Component {
 public:
  void SetPanel() { ResetScroll(*this, sr); }

  // The filters: all, then a kind each in the order of the slots, and their marks.
  Handle<Button> btnQuanBu, btnWuQi, btnTouBu, btnXiongBu, btnJiaoBu, btnJieZhi, btnFaQi;
  Handle<Node> objXiaoBiao1, objXiaoBiao2, objXiaoBiao3, objXiaoBiao4, objXiaoBiao5, objXiaoBiao6, objXiaoBiao7;
  Handle<Node> ui1Tf;   ///< Parks idle cards.
  Handle<Node> ui2Tf;   ///< Above the lists.
  Handle<Node> sorcTf;  ///< The parent of the cards.
  Handle<Button> btnReturn;
  Handle<Button> btnYiJianQingChu;         ///< Takes everything off.
  Handle<Button> btnUserChange;            ///< Opens the picker.
  Handle<Button> btnDuanZao;               ///< Leads to forging.
  Handle<Node> huoBanTF;                   ///< The character's portrait.
  Handle<Text> zbNameTx, zbDisTx;          ///< The selected piece.
  std::vector<Handle<Node>> allSelectMap;  ///< The six slots.
  Handle<ScrollView> sr;
  DESCRIBE(UIQLZhuangBeiPanel, (Component), btnQuanBu, btnWuQi, btnTouBu, btnXiongBu, btnJiaoBu, btnJieZhi, btnFaQi,
           objXiaoBiao1, objXiaoBiao2, objXiaoBiao3, objXiaoBiao4, objXiaoBiao5, objXiaoBiao6, objXiaoBiao7, ui1Tf,
           ui2Tf, sorcTf, btnReturn, btnYiJianQingChu, btnUserChange, btnDuanZao, huoBanTF, zbNameTx, zbDisTx,
           allSelectMap, sr)
};

}  // namespace qiluan
