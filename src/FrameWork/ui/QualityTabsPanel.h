#pragma once

#include "engine/ui/Controls.h"

namespace qiluan {

/// The controls of the widget `<quality-tabs>`: the base of the holder of each window that has it.
class QualityTabsPanel : public Component {
 public:
  Handle<Button> btnAll, btnPuTong, btnYouXiu, btnJiPing, btnChuanShuo, btnXianPing;
  Handle<Node> showImg1, showImg2, showImg3, showImg4, showImg5, showImg6;  ///< Their marks.
  DESCRIBE(QualityTabsPanel, (Component), btnAll, btnPuTong, btnYouXiu, btnJiPing, btnChuanShuo, btnXianPing, showImg1,
           showImg2, showImg3, showImg4, showImg5, showImg6)
};

}  // namespace qiluan
