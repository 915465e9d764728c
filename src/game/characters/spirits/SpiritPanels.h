#pragma once

#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "game/economy/mall/MallPanels.h"

namespace qiluan {

/// A cell of the spirit selection window: a spirit's picture in its quality's frame.
class QLYuanShengItem : public QLShowItem {
 public:
  DESCRIBE(QLYuanShengItem, (QLShowItem))
};

/// A line of a spirit's affixes, which selects the affix when it is clicked.
class QLYuanShengCiTiaoItem : public Component {
 public:
  void Init(int mId, std::string txDism);
  void OnSelectClick();
  void Dispose();

  Handle<Button> btnSelect;
  Handle<Node> objSelect;  ///< Switched by the line's user.
  Handle<Text> txDis;
  Event<int> OnSelect;  ///< With the affix's id.
  int id = 0;
  DESCRIBE(QLYuanShengCiTiaoItem, (Component), btnSelect, objSelect, txDis, OnSelect, id)
};

/// The spirit selection window's content: the free spirits owned, to attach to the character shown or to delete.
class QLYuanShengShowAll : public Component {
 public:
  void Init();
  void LoadAllObj();
  void OnSelectNow(int id);
  void OnbtnSelectClick();
  void OnbtnDelectClick();
  void OnbtnYesClick();
  void OnbtnNoClick();
  void OnbtnCloseClick();
  void OnOneItemClick();
  void Clrear();
  void Dispose();

  Handle<Node> scorTF;
  Handle<Node> hideTF;
  std::vector<Handle<Node>> allLoad;
  Handle<Button> btnClose, btnSelect;
  Handle<Node> obj2;  ///< Asks before a spirit is deleted.
  Handle<Button> btnDelect, btnYes, btnNo;
  Handle<Text> txEmpty;  ///< Shown while no spirit is free.
  DESCRIBE(QLYuanShengShowAll, (Component), scorTF, hideTF, btnClose, btnSelect, obj2, btnDelect, btnYes, btnNo,
           txEmpty)

 private:
  void OnDisable() override { Dispose(); }
};

/// Does nothing: the spirits' views are driven by their windows.
class QLYuanShengUIManager : public Component {
 public:
  DESCRIBE(QLYuanShengUIManager, (Component))
};

/// The spirit selection window.
struct UIQLYuanShengSelectPanel : Component {
  Handle<QLYuanShengShowAll> mShow;
  DESCRIBE(UIQLYuanShengSelectPanel, (Component), mShow)
};

}  // namespace qiluan
