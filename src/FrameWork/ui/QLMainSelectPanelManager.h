#pragma once

#include <array>
#include <vector>

#include "FrameWork/core/MonoSingleton.h"
#include "engine/scene/Node.h"

namespace qiluan {

class Button;

/// The navigation bar: five tabs, of which one has its window open, and a button that folds (SuoXiao) them away.
class QLMainSelectPanelManager : public MonoSingleton<QLMainSelectPanelManager> {
 public:
  static constexpr int TabCount = 5;
  static constexpr int BattlefieldTab = 3;

  /// Shows the bar and makes its buttons work.
  void Init();
  void Dispose();

  /// Notes the open tab, for one who has opened its window by other means.
  void SetLvSelect(int lv);

  // Scripts may call these, to no effect.
  void OpenLv(int /*lv*/) {}
  void SetObjShow(bool /*isSet*/) {}
  void SetObjShow2(bool /*isSet*/) {}

  Handle<Node> objPanel;  ///< The part that folds.
  Handle<Button> btnSelect1, btnSelect2, btnSelect3, btnSelect4, btnSelect5;
  bool isSetNow = true;  ///< Whether it is unfolded.
  int lvSelect = BattlefieldTab;
  Handle<Button> btnSuoXiao;
  int hongYinLvSelect = 0;  ///< The tab at which the soul-seal window opens.
  Handle<Node> bar;
  std::vector<Handle<Node>> tabMarks;
  DESCRIBE(QLMainSelectPanelManager, (Component), objPanel, btnSelect1, btnSelect2, btnSelect3, btnSelect4, btnSelect5,
           isSetNow, lvSelect, btnSuoXiao, hongYinLvSelect, bar, tabMarks)

 private:
  std::array<Handle<Button>, TabCount> TabButtons() const;
  void Onbtn1Click() { OnTabClick(1); }
  void Onbtn2Click() { OnTabClick(2); }
  void Onbtn3Click() { OnTabClick(3); }
  void Onbtn4Click() { OnTabClick(4); }
  void Onbtn5Click() { OnTabClick(5); }
  void OnTabClick(int tab);
  void OnbtnSuoXiaoClick();
};

}  // namespace qiluan
