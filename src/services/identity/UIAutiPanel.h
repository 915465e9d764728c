#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The controls of the real-name window.
class UIAutiPanel : public Component {
 public:
  Handle<InputField> inputName;
  Handle<InputField> inputCode;  ///< The identity number.
  Handle<Button> btnYes;
  Handle<Button> btnNo;
  Handle<Text> txTitileMsg;
  DESCRIBE(UIAutiPanel, (Component), inputName, inputCode, btnYes, btnNo, txTitileMsg)
};

}  // namespace qiluan
