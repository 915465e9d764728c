#pragma once

#include <vector>

#include "engine/ui/Controls.h"

namespace qiluan {

/// The controls that each of the navigation bar's four menu windows has.
struct TabPanel : Component {
  Handle<Button> btn1, btn2;
  std::vector<Handle<Node>> objBtn;  ///< The cards of the features.
  Handle<Node> objBG;                ///< What holds them.
  Handle<Button> btnK1, btnK2, btnK3, btnK4, btnK5;
  DESCRIBE(TabPanel, (Component), btn1, btn2, objBtn, objBG, btnK1, btnK2, btnK3, btnK4, btnK5)
};

/// The controls of the character tab.
struct UIQLUserPlayPanel : TabPanel {
  Handle<Button> btnUserAttribute, btnXiuLian, btnLianDan, btnLianQi, btnLingYao, btnKuangMai, btnXianYuan, btnClose,
      btnGongFa, btnXiuLianHY, btnFuKeST;
  Handle<Node> itemGrid;  ///< Parent of the player's items.
  DESCRIBE(UIQLUserPlayPanel, (TabPanel), btnUserAttribute, btnXiuLian, btnLianDan, btnLianQi, btnLingYao, btnKuangMai,
           btnXianYuan, btnClose, btnGongFa, btnXiuLianHY, btnFuKeST, itemGrid)
};

/// The controls of the tab of game modes (WanFa).
struct UIQLWanFaPanel : TabPanel {
  Handle<Button> btnReturn, btnMoLingZhanChang, btnJinLingShu, btnHongYing, btnXianLv, btnFuKe, btnPaiMai,
      btnTaiGuHuanJing, btnYuanShengGe;
  DESCRIBE(UIQLWanFaPanel, (TabPanel), btnReturn, btnMoLingZhanChang, btnJinLingShu, btnHongYing, btnXianLv, btnFuKe,
           btnPaiMai, btnTaiGuHuanJing, btnYuanShengGe)
};

/// The controls of the tab of pastimes (YuLe).
struct UIQLYuLePanel : TabPanel {
  Handle<Button> btnReturn, btnJBLingShu, btnYiJi, btnWuZiQi, btnXiangQi, btnWeiQi, btnPaiMaiHang, btnTouZi;
  Handle<Node> objShangHuiTouZi;
  DESCRIBE(UIQLYuLePanel, (TabPanel), btnReturn, btnJBLingShu, btnYiJi, btnWuZiQi, btnXiangQi, btnWeiQi, btnPaiMaiHang,
           btnTouZi, objShangHuiTouZi)
};

/// The controls of the tab of gifts and shops (FuLi).
struct UIQLFuLiPanel : TabPanel {
  Handle<Button> btnReturn, btnXunBao, btnChouKa, btnBaoShu, btnShangCheng, btnAiFaJian, btnCDK, btnHuoDong, btnKaiFu;
  DESCRIBE(UIQLFuLiPanel, (TabPanel), btnReturn, btnXunBao, btnChouKa, btnBaoShu, btnShangCheng, btnAiFaJian, btnCDK,
           btnHuoDong, btnKaiFu)
};

}  // namespace qiluan
