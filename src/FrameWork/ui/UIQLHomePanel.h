#pragma once

#include <string>

#include "engine/ui/Controls.h"

namespace qiluan {

/// The section "home" of the settings. The home window offers its link only if it has an address.
struct HomeSettings {
  static HomeSettings& Current();

  std::string groupAddress;  ///< Where to join the players' group, with the group's key.
  DESCRIBE(HomeSettings, (), groupAddress)
};

/// The controls of the home window, the main screen of the game. Its buttons are entry slots of other features.
class UIQLHomePanel : public Component {
 public:
  /// Opens the page that joins the players' group in the browser.
  void OpenUi() const;

  Handle<Button> btnWoXianFeng, btnJuLingFeng, btnTaiYiFeng, btnQingLuanFeng;  ///< The four peaks.
  Handle<Button> btnMenu, btnMoLing, btnChuWuJie, btnLianDan, btnHaoYo, btnZhuShiJie, btnXiuLian, btnSet, btnShouChong;
  Handle<Node> objShouChong;  ///< What draws the eye to the first charge.
  Handle<Button> btnChat, btnAiDian, btnQQ, btnPaiHangBang;
  Handle<Component> chatTX;  ///< The chat bubble; none until chat is built.
  DESCRIBE(UIQLHomePanel, (Component), btnWoXianFeng, btnJuLingFeng, btnTaiYiFeng, btnQingLuanFeng, btnMenu, btnMoLing,
           btnChuWuJie, btnLianDan, btnHaoYo, btnZhuShiJie, btnXiuLian, btnSet, btnShouChong, objShouChong, btnChat,
           btnAiDian, btnQQ, btnPaiHangBang, chatTX)

 private:
  void Awake() override;
};

}  // namespace qiluan
