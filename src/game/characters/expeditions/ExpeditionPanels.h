#pragma once

#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The controls of the expedition window: the regions with their search, and the way into the party part.
struct UIQLXianLvPanel : Component {
  Handle<Image> imgMan;                ///< The chosen region's picture.
  Handle<Button> btnA, btnB;           ///< The two regions.
  std::vector<Handle<Node>> objShow;   ///< The mark of each region's button.
  Handle<Text> txDis;                  ///< What the region yields.
  Handle<Node> objSouSuo;              ///< Asks before a search.
  std::vector<Handle<Button>> btnMap;  ///< The places on the map to search.
  Handle<Button> btnSouSuoYes, btnSouSuoNo, btnReturn;
  Handle<Text> txNum;  ///< The scrolls held.
  Handle<Button> btnLieDuiTanSuo;
  Handle<Node> obj2;          ///< The party part.
  Handle<Node> objSouSuoImg;  ///< The marker that roams while a search runs.
  Handle<Toggle> togZiDong;
  Handle<Text> txBeiLv;  ///< The state of the search.
  DESCRIBE(UIQLXianLvPanel, (Component), imgMan, btnA, btnB, objShow, txDis, objSouSuo, btnMap, btnSouSuoYes,
           btnSouSuoNo, btnReturn, txNum, btnLieDuiTanSuo, obj2, objSouSuoImg, togZiDong, txBeiLv)
};

}  // namespace qiluan
