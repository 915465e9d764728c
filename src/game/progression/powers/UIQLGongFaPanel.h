#pragma once

#include <vector>

#include "FrameWork/ui/ScrollReset.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The controls of the divine-power window: the books held by quality, the loadout of the character edited, and the
/// question before a book is spent.
class UIQLGongFaPanel : public Component {
 public:
  void SetPanel() { ResetScroll(*this, sr); }

  Handle<Button> btnReturn;
  Handle<Button> btnQuanBu, btnPuTong, btnYouXiu, btnJiPing, btnChuanShuo, btnXianPing;  ///< All, then by quality.
  Handle<Node> xiaBiao01, xiaBiao02, xiaBiao03, xiaBiao04, xiaBiao05, xiaBiao06;         ///< Their marks.
  Handle<Node> ui1Tf;
  Handle<Node> ui2Tf;             ///< Above the list, where a dragged card goes.
  Handle<Node> itemTf;            ///< The parent of the cards.
  Handle<Node> xiaoHaoTiXingObj;  ///< The question whether to spend the book.
  Handle<Text> xiaoHaoTx;
  Handle<Button> btnYes, btnNo;
  Handle<Button> btnFuKeShengTong;         ///< Leads to replication.
  Handle<Text> gfNameTx, gfDisTx;          ///< The selected book.
  Handle<Button> btnQieHuanJIaoSe;         ///< Picks another character.
  Handle<Node> huoBanTF;                   ///< The character's portrait.
  std::vector<Handle<Node>> allPointItem;  ///< The skill slots.
  Handle<ScrollView> sr;
  DESCRIBE(UIQLGongFaPanel, (Component), btnReturn, btnQuanBu, btnPuTong, btnYouXiu, btnJiPing, btnChuanShuo,
           btnXianPing, xiaBiao01, xiaBiao02, xiaBiao03, xiaBiao04, xiaBiao05, xiaBiao06, ui1Tf, ui2Tf, itemTf,
           xiaoHaoTiXingObj, xiaoHaoTx, btnYes, btnNo, btnFuKeShengTong, gfNameTx, gfDisTx, btnQieHuanJIaoSe, huoBanTF,
           allPointItem, sr)
};

}  // namespace qiluan
