#pragma once

#include <vector>

#include "FrameWork/ui/QualityTabsPanel.h"
#include "FrameWork/ui/ScrollReset.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The controls that all windows with a list of partners have.
class PartnerListPanel : public QualityTabsPanel {
 public:
  void SetPanel() { ResetScroll(*this, sr); }

  Handle<Button> btnYiJianShangZheng;  ///< Places the five best.
  // The selected partner.
  Handle<Image> manSelectBg;
  Handle<Text> manNameTx, DisTx;
  std::vector<Handle<Node>> selectObjMap;  ///< The slots.
  Handle<ScrollView> sr;
  DESCRIBE(PartnerListPanel, (QualityTabsPanel), btnYiJianShangZheng, manSelectBg, manNameTx, DisTx, selectObjMap, sr)
};

/// What the line-up window and the picker add to them.
class PartyPanel : public PartnerListPanel {
 public:
  Handle<Button> btnClose;
  Handle<Node> itemTF;  ///< Parent of the cells.
  Handle<Node> ui2TF;   ///< Parent of a dragged portrait.
  DESCRIBE(PartyPanel, (PartnerListPanel), btnClose, itemTF, ui2TF)
};

/// The controls of the line-up window.
class UILingShouPanel : public PartyPanel {
 public:
  Handle<Button> btnShuXing, btnZhuangBei, btnTuPo;
  Handle<Button> btnYiJianQingLi;  ///< Empties the slots.
  Handle<Node> shangZhenObj;       ///< Asks whether to keep the changes.
  Handle<Button> btnSZClose, btnSZYes;
  Handle<Button> btnSave;
  DESCRIBE(UILingShouPanel, (PartyPanel), btnShuXing, btnZhuangBei, btnTuPo, btnYiJianQingLi, shangZhenObj, btnSZClose,
           btnSZYes, btnSave)
};

/// The controls of the partner picker.
class UIHuoBanSelectPanel : public PartyPanel {
 public:
  Handle<Button> btnYiYongYou;  ///< The tab of the owned characters.
  Handle<Node> showImg7;
  Handle<Button> btnQueRenXuanZe;  ///< Confirms the pick.
  DESCRIBE(UIHuoBanSelectPanel, (PartyPanel), btnYiYongYou, showImg7, btnQueRenXuanZe)
};

}  // namespace qiluan
