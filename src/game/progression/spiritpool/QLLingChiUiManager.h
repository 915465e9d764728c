#pragma once

#include <string_view>
#include <vector>

#include "game/characters/partners/QLHuoBanUiManager.h"

namespace qiluan {

/// What the spirit pool's windows show: the partners' figures in the pool, the portraits (TouXiang) of all who
/// cultivate, and the list of partners that the seats are filled from.
class QLLingChiUiManager : public PartnerList<QLLingChiUiManager> {
 public:
  QLLingChiUiManager();

  static PartnerMap Owned() { return QLHuoBanUiManager::Owned(); }
  static PartnerMap Listed() { return Owned(); }

  /// From now until `Dispose`, the figures follow the roster. The first position is the player's.
  void Init(Handle<Node> parent, std::vector<Vector3> positions);
  /// Shows a figure for each seated partner, as far as the positions go.
  void LoadAllHuoBan();
  /// Floats the gain of "id;gain" over that partner, unless it is ready to break through.
  void ShowAddXiuWeiTx(std::string_view text) const;
  void DisposeAllObj() { figures.ReleaseAll(); }

  void InitTouXiang(Handle<Node> /*tfScore*/, Handle<Node> uiRecycle) { tfRey = std::move(uiRecycle); }
  /// Shows the seated partners, and then the player.
  void LoadAllTouXiangItem(Handle<Node> parent);
  /// Shows or hides the mark of a character who is ready to break through.
  void SetTouXiangItemUp(int id, bool up) const;
  void OnTouXiangSelectClick(int id) const;
  void DisposeTouXiang() { portraits.ReleaseAll(); }

  /// Starts a choice of seats from those taken now.
  void Init2(Handle<Node> recycleParent);
  bool IsChangeHBList() const;
  /// Ends the choice of seats, and sends it if `isChange`.
  void SendChange(bool isChange);
  void DisposeUi() { Base::Dispose(); }

  /// Releases everything, and stops following the roster.
  void Dispose();

  static constexpr int maxObjCount = 5;           ///< A figure is parked while at most this many are.
  static constexpr int maxUiCount = maxCount;     ///< The same for the cards.
  static constexpr int maxTouXiangPoolCount = 6;  ///< A portrait is parked while fewer than this many are.

  CellPool figures;
  std::vector<Handle<Node>>& objHuoBanPool = figures.poolMap;
  std::vector<Handle<Node>>& allLoadObjs = figures.allLoad;
  CellPool portraits;
  std::vector<Handle<Node>>& touXiangPool = portraits.poolMap;
  std::vector<Handle<Node>>& allTouXiangLoad = portraits.allLoad;
  Handle<Node>& tfRey = portraits.recycleTF;  ///< Also where a dragged portrait goes.
  Handle<Node> ui1ObjTf;                      ///< The parent of the figures; else the window root.
  std::vector<Vector3> posAll;

  DESCRIBE(QLLingChiUiManager, (Base))

 private:
  Subscription rosterChanged_;
};

}  // namespace qiluan
