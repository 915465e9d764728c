#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/progression/alchemy/QLDanYaoData.h"

namespace qiluan {

/// Alchemy (LianDan): each slot of the lit furnace makes pills for as long as the game runs. They count at once, and
/// are reported to the server in batches.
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

  /// Drops what is not yet reported.
  void ServerSetLoadData(int dlId, int count, std::vector<int> danYaoMap);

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
  void Produce(int pillId, int slot, int reportSubCode);
};

}  // namespace qiluan
