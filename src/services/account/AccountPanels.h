#pragma once

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The section "privacy" of the settings.
struct PrivacySettings {
  static PrivacySettings& Current();

  std::string agreementAddress;  ///< The page with the full agreement; without one there is only the game's summary.
  DESCRIBE(PrivacySettings, (), agreementAddress)
};

/// The controls of the login window.
class UILoginPanel : public Component {
 public:
  /// Shows the password as plain text, or masks it.
  void SetFied(bool isSet) { passwordInput->masked = !isSet; }
  /// Opens the privacy agreement in the browser, if it has an address.
  void OpenUi() const;

  Handle<InputField> accountInput, passwordInput;
  Handle<Button> btnLogin, btnRegister, btnTapLogin;
  Handle<Toggle> isFastLoginToggle;  ///< Remember the password.
  Handle<Node> ui2FastLoginObj;
  Handle<Node> tiShiObj;  ///< The notice on healthy play.
  Handle<Button> btnCloseTiShi, btnOpenTiShi;
  Handle<Toggle> toggleA;  ///< Show the password.
  Handle<Text> txSC;       ///< The chosen server.
  Handle<Button> btnServer, btnServerA, btnServerB;
  Handle<Node> objSelectSv;
  std::vector<Handle<Node>> objScMap;  ///< Each server's mark.
  Handle<Button> btnReturn, btnXieYi;
  Handle<Toggle> togYingSi;
  Handle<Node> objYS;  ///< The question for consent.
  Handle<Button> btnYSYes, btnYSNo;
  Handle<Node> obj4;  ///< The choice between the store's real-name check and the game's own.
  Handle<Button> btnRZTap, btnRZSelf;
  DESCRIBE(UILoginPanel, (Component), accountInput, passwordInput, btnLogin, btnRegister, btnTapLogin,
           isFastLoginToggle, ui2FastLoginObj, tiShiObj, btnCloseTiShi, btnOpenTiShi, toggleA, txSC, btnServer,
           btnServerA, btnServerB, objSelectSv, objScMap, btnReturn, btnXieYi, togYingSi, objYS, btnYSYes, btnYSNo,
           obj4, btnRZTap, btnRZSelf)
};

/// The controls of the registration window.
class UIRegisterPanel : public Component {
 public:
  Handle<InputField> accountInput, passwordInput;
  Handle<Button> btnRegister, btnReturnLogin, btnKuaiSu;
  DESCRIBE(UIRegisterPanel, (Component), accountInput, passwordInput, btnRegister, btnReturnLogin, btnKuaiSu)
};

/// The holder of the window that blocks the screen while the game waits.
class UIQLWaitPanel : public Component {
 public:
  DESCRIBE(UIQLWaitPanel, (Component))
};

/// The controls of the newcomer's (XinShou) guide: each page has the button that leaves it.
class UIQLXinShouPanel : public Component {
 public:
  Handle<Button> btn1, btn2, btn3, btn4;
  std::vector<Handle<Node>> allMap;
  DESCRIBE(UIQLXinShouPanel, (Component), btn1, btn2, btn3, btn4, allMap)
};

/// The controls of the settings window.
class UIQLSetPanel : public Component {
 public:
  Handle<Button> btnReturn, btnBaoCun, btnCloseGame;
  Handle<Slider> sliderBeiJing, sliderAnNiu;
  DESCRIBE(UIQLSetPanel, (Component), btnReturn, btnBaoCun, btnCloseGame, sliderBeiJing, sliderAnNiu)
};

}  // namespace qiluan
