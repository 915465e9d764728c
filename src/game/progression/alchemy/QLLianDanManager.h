#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/progression/alchemy/QLDanYaoData.h"

namespace qiluan {

/// Alchemy (LianDan): each slot of the lit furnace makes pills for as long as the game runs. They count at once, and
/// are reported to the server in batches: of ten periods, or up to a period that the materials cut short. A slot makes
/// only the pills that the stones and cores the server holds pay for, by the recipe that the alchemy window shows, less
/// what the pills not yet counted there have cost; so the server, which spends them by the same recipe, credits every
/// pill the player has seen. The counts shown take the pills and their cost into account at once.
class QLLianDanManager : public Singleton<QLLianDanManager> {
 public:
  using PillMap = OrderedMap<int, Ref<QLDanYaoData>>;

  static constexpr int PeriodsPerReport = 10;

  /// Asks the server for the slots, and starts the production on `host`.
  void Init(Handle<Component> host);

  Routine LianDaning();
  /// One period of every slot.
  void LianDan();
  /// One period of the slot `index`. Only foundation and nascent pills can be made.
  void CreateDanYao(int mdanYaoId, int index);
  void SetZhuJiDan(int mdanYaoId, int countLv);
  void SetYuanYingDan(int mdanYaoId, int countLv);

  /// Reports what each slot has made since its last report, whatever its amount: at a clean quit, so that none of the
  /// pills the player has seen is lost.
  void ReportUnfinished();

  /// Drops what is not yet reported, and takes it out of the counts shown.
  void ServerSetLoadData(int dlId, int count, std::vector<int> danYaoMap);
  /// The server's count of `pillId` arrived: the oldest batch of that pill reported before it is in the server's
  /// counts now, and so are its materials, whose counts the server sent before it.
  void OnPillCountArrived(int pillId);
  /// What the pills made and not yet counted by the server have cost of `material`.
  int64_t UnconfirmedSpend(int material) const;
  /// How many of `pillId` the slots have made that the server has not yet counted.
  int64_t UncountedPills(int pillId) const;
  /// What the server's count of the item lacks: the pills not yet counted there, less what they cost.
  int64_t Unreported(int id) const { return UncountedPills(id) - UnconfirmedSpend(id); }

  const std::vector<int>& GetDanLuMap() const { return danLuPropMap; }
  const PillMap& GetAllDanYaoData() const { return allDanYaoMap; }

  int LianDanSuDu = 0;        ///< For the script.
  float LianDanInterval = 9;  ///< The seconds of a period.
  int currentDanYaoID = 0;    ///< For the script.
  int currentDanLuId = 0;     ///< The furnace that the slots belong to.
  int danLuCount = 0;
  std::vector<int> danLuPropMap;   ///< The pill of each slot; 0 for none.
  std::vector<int> danLuCatchMap;  ///< What each slot has made since its last report.
  PillMap allDanYaoMap;

  Event<std::string> OnDanYaoAddStrClick;  ///< A slot made pills: "pill;slot;amount".
  Event<> OnDanLuDataChange;               ///< The slots arrived.
  Event<> OnFindYuanYingDan;               ///< The count of nascent pills arrived.

  DESCRIBE(QLLianDanManager, (), LianDanSuDu, LianDanInterval, currentDanYaoID, currentDanLuId, danLuCount,
           danLuPropMap, danLuCatchMap, OnDanYaoAddStrClick, OnDanLuDataChange, OnFindYuanYingDan)

 private:
  using Spend = OrderedMap<int, int64_t>;

  void Produce(int pillId, int slot, int reportSubCode);
  void Report(int pillId, int slot, int reportSubCode, int total);
  /// What the slot's pills since its last report have cost.
  Spend& SpendOf(int slot);
  /// How many of `amount` pills the materials pay for.
  int Affordable(int pillId, int amount) const;

  /// A batch reported and not yet answered with its pill's new count.
  struct Batch {
    int pillId = 0;
    int total = 0;
    Spend spend;
  };

  std::vector<Spend> slotSpend_;  ///< By slot, since its last report.
  std::deque<Batch> reported_;    ///< Oldest first.
};

}  // namespace qiluan
