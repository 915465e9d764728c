#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "FrameWork/ui/SpriteManager.h"
#include "engine/scene/Node.h"

namespace qiluan {

class Button;
class Text;

/// What the detail (XiangQing) popup is to show.
class QLObjXiangQingManager : public Singleton<QLObjXiangQingManager> {
 public:
  static constexpr int ItemLayout = 0;
  static constexpr int SkillLayout = 1;

  void OpenItem(int indexId, std::string str);
  /// `OpenItem` with its three fields apart.
  void OpenDetail(int layout, std::string_view name, std::string_view picturePath, std::string_view description);

  int index = ItemLayout;
  std::string strMap;  ///< "name;picture path;description"
  DESCRIBE(QLObjXiangQingManager, (), index, strMap)
};

/// The layouts of the detail popup, by `QLObjXiangQingManager::index`.
class UIQLObjXiangQingPanel : public Component {
 public:
  std::vector<Handle<Node>> objPanelMap;
  DESCRIBE(UIQLObjXiangQingPanel, (Component), objPanelMap)
};

/// One layout of the detail popup: a picture, a name, a description and the button that closes it.
class DetailLayout : public Component {
 public:
  void Init(std::string name, std::string path, std::string_view dis);
  void Dispose();
  void OnReturnClick();

  Handle<Image> imgSP;
  HeldSprite spMan;
  const std::string& strPath = spMan.Path();  ///< Where `spMan` came from, and goes back to.
  Handle<Text> txName, txDis;
  Handle<Button> btnReturn;
  DESCRIBE(DetailLayout, (Component), imgSP, txName, txDis, btnReturn)
};

/// The layout for items and equipment.
class QLObjItem1 : public DetailLayout {
 public:
  DESCRIBE(QLObjItem1, (DetailLayout))
};

/// The layout for skills.
class QLObjItem2 : public DetailLayout {
 public:
  DESCRIBE(QLObjItem2, (DetailLayout))
};

}  // namespace qiluan
