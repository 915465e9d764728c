#pragma once

#include <vector>

#include "FrameWork/ui/ScrollReset.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The controls that both windows with a list of partners have.
class PartnerListPanel : public Component {
 public:
  void SetPanel() { ResetScroll(*this, sr); }

  Handle<Button> btnClose;
  Handle<Button> btnYiJianShangZheng;  ///< Places the five best.
  Handle<Button> btnAll, btnPuTong, btnYouXiu, btnJiPing, btnChuanShuo, btnXianPing;
  Handle<Node> showImg1, showImg2, showImg3, showImg4, showImg5, showImg6;
  Handle<Node> itemTF;  ///< Parent of the cells.
  Handle<Node> ui2TF;   ///< Parent of a dragged portrait.
  // The selected partner.
  Handle<Image> manSelectBg;
  Handle<Text> manNameTx, DisTx;
  std::vector<Handle<Node>> selectObjMap;  ///< The slots.
  Handle<ScrollView> sr;
  DESCRIBE(PartnerListPanel, (Component), btnClose, btnYiJianShangZheng, btnAll, btnPuTong, btnYouXiu, btnJiPing,
           btnChuanShuo, btnXianPing, showImg1, showImg2, showImg3, showImg4, showImg5, showImg6, itemTF, ui2TF,
           manSelectBg, manNameTx, DisTx, selectObjMap, sr)
};

/// The controls of the line-up window.
class UILingShouPanel : public PartnerListPanel {
 public:
  Handle<Button> btnShuXing, btnZhuangBei, btnTuPo;
  Handle<Button> btnYiJianQingLi;  ///< Empties the slots.
  Handle<Node> shangZhenObj;       ///< Asks whether to keep the changes.
  Handle<Button> btnSZClose, btnSZYes;
  Handle<Button> btnSave;
  DESCRIBE(UILingShouPanel, (PartnerListPanel), btnShuXing, btnZhuangBei, btnTuPo, btnYiJianQingLi, shangZhenObj,
           btnSZClose, btnSZYes, btnSave)
};

/// The controls of the partner picker.
class UIHuoBanSelectPanel : public PartnerListPanel {
 public:
  Handle<Button> btnYiYongYou;  ///< The tab of the owned characters.
  Handle<Node> showImg7;
  Handle<Button> btnQueRenXuanZe;  ///< Confirms the pick.
  DESCRIBE(UIHuoBanSelectPanel, (PartnerListPanel), btnYiYongYou, showImg7, btnQueRenXuanZe)
};

}  // namespace qiluan
