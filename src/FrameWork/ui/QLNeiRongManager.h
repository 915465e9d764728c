#pragma once

#include <functional>
#include <string>

#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

class Button;
class Text;

/// What the help popup (NeiRong, "content") is to show.
class QLNeiRongManager : public Singleton<QLNeiRongManager> {
 public:
  static constexpr int SecretRealmHelp = 1001;
  static constexpr int TreasureTreeHelp = 1002;
  static constexpr int AuctionHelp = 1003;
  static constexpr int RealmsHelp = 1004;
  static constexpr int AlchemyHelp = 1005;

  void OpenPanel(int nrId, std::string biaoTiStr);
  /// An unknown id keeps the last text.
  void SetStr(int nrId, std::string btStrM);

  std::string btStr;  ///< The title.
  std::string strDis;
  std::function<std::string()> allRealmNames;  ///< Set by the wiring.
  DESCRIBE(QLNeiRongManager, (), btStr, strDis)
};

/// The controls of the help popup.
class UIQLNeiRongPanel : public Component {
 public:
  Handle<Button> btnReturn;
  Handle<Text> txDis, txBiaoTi;
  DESCRIBE(UIQLNeiRongPanel, (Component), btnReturn, txDis, txBiaoTi)
};

}  // namespace qiluan
