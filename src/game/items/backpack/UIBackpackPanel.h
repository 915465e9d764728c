#pragma once

#include "engine/ui/Controls.h"

namespace qiluan {

/// The controls of the sample backpack, and the state of its drag. Its detail panel follows the pointer.
class UIBackpackPanel : public Component {
 public:
  Handle<Button> btnClose, btnLoadAll, btnZhuanBei, btnXiaoPing, btnQiTa;
  Handle<Node> showPanel;  ///< The detail of the item under the pointer.
  Handle<Node> showTx;
  Handle<Node> nowDragObj;      ///< The item being dragged.
  Handle<Node> nowPutFloorObj;  ///< The floor cell that the pointer entered last.
  bool isDraging = false;
  float x = 1;  ///< Seconds since the pointer's place was last logged.
  DESCRIBE(UIBackpackPanel, (Component), btnClose, btnLoadAll, btnZhuanBei, btnXiaoPing, btnQiTa, showPanel, showTx,
           nowDragObj, nowPutFloorObj, isDraging, x)

 private:
  void Update() override;
};

}  // namespace qiluan
