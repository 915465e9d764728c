#pragma once

#include <vector>

#include "game/characters/partners/PartnerPanels.h"

namespace qiluan {

/// The controls of the spirit pool's window.
struct UIQLLingChiXiuLianPanel : Component {
  Handle<Node> ui1Tf;  ///< Parent of the figures.
  Handle<Node> ui2Tf;  ///< Parent of the floating texts.
  Handle<Button> btnReturn;
  Handle<Button> btnQieHuanLS;  ///< Opens the choice of seats.
  Handle<Toggle> togZiDongTuPo;
  Handle<Node> touXiangScoreTf;  ///< Parent of the portraits.
  Handle<Button> btnWenHao;
  std::vector<Vector3> startPos;  ///< Of the figures; the first is the player's.
  DESCRIBE(UIQLLingChiXiuLianPanel, (Component), ui1Tf, ui2Tf, btnReturn, btnQieHuanLS, togZiDongTuPo, touXiangScoreTf,
           btnWenHao, startPos)
};

/// The controls of the window in which the pool's seats are chosen.
struct UIQLLingChiSelectPanel : PartnerListPanel {
  Handle<Button> btnReturn;
  Handle<Button> btnYiJianQingLi;  ///< Empties the seats.
  Handle<Node> uiItemTf;           ///< Parent of the cells.
  Handle<Node> ui2Tf;              ///< Parent of a dragged portrait.
  Handle<Node> shangZhenObj;       ///< Asks whether to keep the changes.
  Handle<Button> btnSZClose, btnSZYes;
  Handle<Button> btnSave;
  DESCRIBE(UIQLLingChiSelectPanel, (PartnerListPanel), btnReturn, btnYiJianQingLi, uiItemTf, ui2Tf, shangZhenObj,
           btnSZClose, btnSZYes, btnSave)
};

/// The controls of the breakthrough window.
struct UIQLHuoBanShengJiPanel : Component {
  Handle<Button> btnClose;
  Handle<Node> huoBanTF;  ///< The portrait.
  Handle<Text> userNameTx;
  Handle<Text> showSJTX;  ///< The cultivation held and needed.
  Handle<Button> btnTuPo;
  Handle<Button> btnQieHuanJiaoSe;  ///< Picks another character.
  Handle<Node> selectHongDianObj;
  DESCRIBE(UIQLHuoBanShengJiPanel, (Component), btnClose, huoBanTF, userNameTx, showSJTX, btnTuPo, btnQieHuanJiaoSe,
           selectHongDianObj)
};

}  // namespace qiluan
