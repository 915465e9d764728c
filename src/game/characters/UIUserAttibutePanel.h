#pragma once

#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The controls of the attribute window.
class UIUserAttibutePanel : public Component {
 public:
  Handle<Button> btnClose;
  // A tab, a mark and a label for each group of values: basic, combat, cultivation, spirit roots and the rest.
  Handle<Button> btnJiChuAtr, btnZhanDouAtr, btnXiuLianAtr, btnLingGengAtr, btnOtherAtr;
  Handle<Node> imgJiChu, imgZhanDou, imgXiuLian, imgLingGeng, imgOtherAtr;
  Handle<Node> huoBanTF;  ///< The portrait.
  Handle<Text> jiChuTx, zhanDouTx, xiuLianTx, lingGengTx, otherTx;
  Handle<Text> userNameTx;
  Handle<Text> showAtrTx;           ///< The realm.
  Handle<Button> btnQieHuanJiaoSe;  ///< Opens the picker.
  Handle<Button> btnFaQi, btnShengTong, btnXiuLian, btnLianDan;
  Handle<Button> btnShuXing, btnFaBao, btnAllShengTong, btnHongYing, btnYuanSheng;  ///< The tabs of the pages.
  Handle<Text> txZongZhanLi;                                                        ///< The total power.
  Handle<Button> btnShuXingZhanLi, btnChaKanJingJie;
  std::vector<Handle<Node>> allShowMap, allPanelObj;  ///< The marks of those tabs, and the pages.
  std::vector<Handle<Node>> valueRows;
  DESCRIBE(UIUserAttibutePanel, (Component), btnClose, btnJiChuAtr, btnZhanDouAtr, btnXiuLianAtr, btnLingGengAtr,
           btnOtherAtr, imgJiChu, imgZhanDou, imgXiuLian, imgLingGeng, imgOtherAtr, huoBanTF, jiChuTx, zhanDouTx,
           xiuLianTx, lingGengTx, otherTx, userNameTx, showAtrTx, btnQieHuanJiaoSe, btnFaQi, btnShengTong, btnXiuLian,
           btnLianDan, btnShuXing, btnFaBao, btnAllShengTong, btnHongYing, btnYuanSheng, txZongZhanLi, btnShuXingZhanLi,
           btnChaKanJingJie, allShowMap, allPanelObj, valueRows)
};

}  // namespace qiluan
