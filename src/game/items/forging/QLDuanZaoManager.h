#pragma once

#include <string>

#include "base/Containers.h"
#include "base/Event.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace qiluan {

/// Forging (DuanZao): the piece chosen, its recipe and what a success shows.
class QLDuanZaoManager : public Singleton<QLDuanZaoManager> {
 public:
  static constexpr double HideAfter = 3;  ///< Seconds that a success is shown.

  void Init(Handle<Component> m) { mono = std::move(m); }

  /// Every piece of the equipment table, each with 1, in the table's order.
  OrderedMap<int, int> GetAllZhuangBei() const;
  /// The materials that a piece takes, by item; empty for a piece that the table lacks.
  OrderedMap<int, int> GetZhuangBeiHeChengDic(int idZB) const;
  /// "1" when every material is held, "0" for a piece without a recipe, else the missing items: "2024;2029".
  std::string IsHaveNeedProp(int zbId) const;
  void SetMainZBId(int id) { curZBID = id; }
  /// Tells the window, if one listens, and hides the result a moment later.
  void OnDuanZaoServerStartMap(int zbId);
  /// Queues the reward popup of the chosen piece.
  void ShowJiangLi() const;

  int curZBID = 0;  ///< The piece chosen for forging.
  Event<int> OnDuanZaoServerStart;
  Event<> OnNeedHidePanel;
  Handle<Component> mono;  ///< Runs the timer that hides a success.
  DESCRIBE(QLDuanZaoManager, (), curZBID, OnDuanZaoServerStart, OnNeedHidePanel)

 private:
  Routine HidePanel();
};

}  // namespace qiluan
