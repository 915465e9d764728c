#pragma once

#include <vector>

#include "FrameWork/ui/QualityTabsPanel.h"
#include "game/progression/alchemy/LianDanUiItem.h"
#include "game/progression/alchemy/QLLianDanUIManager.h"

namespace qiluan {

/// The controls of the alchemy window.
class UIQLLianDanMainPanel : public Component {
 public:
  Handle<Button> btnReturn, btnSelectDanLu;
  Handle<Image> danLuImg;  ///< The drawing of a furnace.
  Handle<Text> danLuTx;
  Handle<Image> imgDanLu;  ///< The lit furnace's own picture.
  Handle<Text> imgDanLuName;
  Handle<Node> objFire;
  Handle<Node> ui2Tf;
  Handle<Text> txDYCount;        ///< Foundation pills.
  Handle<Text> txYuanYingCount;  ///< Nascent pills.
  std::vector<Handle<LianDanUiItem>> danCaoItemMap;
  Handle<Button> btnFuYong;  ///< Takes a pill.
  Handle<Button> btnWenHao;  ///< Help.
  Handle<Text> txMis;        ///< What a period yields.
  DESCRIBE(UIQLLianDanMainPanel, (Component), btnReturn, btnSelectDanLu, danLuImg, danLuTx, imgDanLu, imgDanLuName,
           objFire, ui2Tf, txDYCount, txYuanYingCount, danCaoItemMap, btnFuYong, btnWenHao, txMis)
};

/// The controls that both selections have.
class AlchemyListPanel : public QualityTabsPanel {
 public:
  Handle<Button> btnClose;
  Handle<Button> btnQueRenXuanZe;  ///< Confirms.
  Handle<Node> itemTF;             ///< Parent of the cells.
  Handle<Node> ui2TF;              ///< Parent of a dragged picture.
  DESCRIBE(AlchemyListPanel, (QualityTabsPanel), btnClose, btnQueRenXuanZe, itemTF, ui2TF)
};

/// The controls of the pill selection.
class UIQLDanYaoSelectPanel : public AlchemyListPanel {
 public:
  Handle<Node> shangZhenObj;  ///< Asks whether to keep the change.
  Handle<Button> btnSZClose, btnSZYes;
  Handle<Button> btnYiJianQingLi;  ///< Empties the slot.
  Handle<UIDYSelectItem> SelectDanYaoItem;
  Handle<Node> scoreTF2;  ///< Parent of the materials.
  Handle<Text> nameTx, disTx;
  DESCRIBE(UIQLDanYaoSelectPanel, (AlchemyListPanel), shangZhenObj, btnSZClose, btnSZYes, btnYiJianQingLi,
           SelectDanYaoItem, scoreTF2, nameTx, disTx)
};

/// The controls of the furnace selection.
class UIQLLianDanLuSelectPanel : public AlchemyListPanel {
 public:
  Handle<Button> btnShuXing, btnZhuangBei, btnTuPo, btnYiJianShangZheng, btnYiJianQingLi;  ///< Not shown.
  // The selected furnace.
  Handle<Image> manSelectBg;
  Handle<Text> manNameTx, traitsTx, DisTx;
  std::vector<Handle<Node>> selectObjMap;  ///< The stand.
  DESCRIBE(UIQLLianDanLuSelectPanel, (AlchemyListPanel), btnShuXing, btnZhuangBei, btnTuPo, btnYiJianShangZheng,
           btnYiJianQingLi, manSelectBg, manNameTx, traitsTx, DisTx, selectObjMap)
};

/// The controls of an alchemy window that is not registered.
class UIQLLianDanPanel : public Component {
 public:
  Handle<Button> btnClose;
  DESCRIBE(UIQLLianDanPanel, (Component), btnClose)
};

}  // namespace qiluan
