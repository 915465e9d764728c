#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The controls of the announcement window.
class UIAnnoPanel : public Component {
 public:
  Handle<Button> btnClose;
  Handle<Node> scallTF;  ///< Parent of the entries.
  Handle<Node> noMsgObj, msgShowObj;
  Handle<Text> showTitleTx, showMsgTx;
  Handle<Button> btnShowClose;
  DESCRIBE(UIAnnoPanel, (Component), btnClose, scallTF, noMsgObj, msgShowObj, showTitleTx, showMsgTx, btnShowClose)
};

/// An entry of the announcement list, which reports its id when the button on its node is clicked.
class AnnoBtnMono : public Component {
 public:
  void SetMsg(int id) { msgId = id; }

  Handle<Button> btnClick;
  int msgId = 0;
  DESCRIBE(AnnoBtnMono, (Component), btnClick, msgId)

 private:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace qiluan
