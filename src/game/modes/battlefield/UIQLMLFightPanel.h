#pragma once

#include <string>

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The section "battlefield" of the settings. The window offers a link only if it has an address.
struct BattlefieldSettings {
  static BattlefieldSettings& Current();

  std::string groupAddress;   ///< Where to join the players' group.
  std::string reviewAddress;  ///< The game's page in the store's community.
  DESCRIBE(BattlefieldSettings, (), groupAddress, reviewAddress)
};

/// The controls of the battlefield window.
class UIQLMLFightPanel : public Component {
 public:
  // Each opens its page in the browser.
  void OpenJiaQun() const;
  void OpenSheQu() const;

  Handle<Node> recTF;  ///< Parent of the fighters' bars.
  Handle<Button> btnReturn;
  Handle<Node> ui2TF;  ///< Parent of the floating texts.
  Handle<Toggle> togNext;
  Handle<Text> txCeng;
  Handle<Button> btnLingShow;  ///< The line-up.
  Handle<Text> txLingHe, txLingShi;
  Handle<Button> btnChouKa, btnChouJiang, btnXiuLian, btnChat, btnWenHao, btnXuanShhang;
  Handle<Toggle> togQiangZhi;
  Handle<Node> objHave;
  Handle<Text> txNow1, txNow2;  ///< The floors whose reward is claimed, and those that wait.
  Handle<Button> btnLingQu;
  Handle<Node> objLingQu;  ///< Marks a reward that waits.
  Handle<Button> btnSheQu, btnJiaQun;
  Handle<Component> chatTX;
  Handle<Text> txChanChu;  ///< The income of a kill.
  Handle<Button> btnPaiHangBang, btnBeiBao, btnSet, btnK1, btnK2, btnK3, btnK4, btnK5;
  DESCRIBE(UIQLMLFightPanel, (Component), recTF, btnReturn, ui2TF, togNext, txCeng, btnLingShow, txLingHe, txLingShi,
           btnChouKa, btnChouJiang, btnXiuLian, btnChat, btnWenHao, btnXuanShhang, togQiangZhi, objHave, txNow1, txNow2,
           btnLingQu, objLingQu, btnSheQu, btnJiaQun, chatTX, txChanChu, btnPaiHangBang, btnBeiBao, btnSet, btnK1,
           btnK2, btnK3, btnK4, btnK5)

 private:
  void Awake() override;
};

}  // namespace qiluan
