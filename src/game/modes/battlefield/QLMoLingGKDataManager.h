#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "FrameWork/data/ConfigTableManager.h"
#include "base/Containers.h"

namespace qiluan {

inline constexpr int FirstFloor = 1;
inline constexpr int TopFloor = 8100;

/// One floor (GuanKa, GK) of the endless battlefield.
struct QLMoLingGKAtr : TableRow {
  int LV = 0;      ///< The floor's number.
  int MainLv = 0;  ///< The realm of its enemies and of its income.
  int MinLv = 0;
  int LastLv = 0;
  int EnemyCount = 0;
  std::string EnemyIDMap;  ///< The wave: "id,count;id,count".
  DESCRIBE(QLMoLingGKAtr, (), LV, MainLv, MinLv, LastLv, EnemyCount, EnemyIDMap)
};

/// The floor table.
struct QLMoLingGKAtrConfig : ExcelBase {
  void Init() override {
    for (size_t i = 0; i < DataMap.size(); ++i) rowOfFloor_.try_emplace(DataMap[i].LV, i);
  }
  /// The first row of that floor, or null.
  const QLMoLingGKAtr* Find(int lv) const {
    const size_t* row = FindValue(rowOfFloor_, lv);
    return row ? &DataMap[*row] : nullptr;
  }

  std::vector<QLMoLingGKAtr> DataMap;
  DESCRIBE(QLMoLingGKAtrConfig, (), DataMap)

 private:
  std::unordered_map<int, size_t> rowOfFloor_;
};

/// Looks up floors, in a table that is loaded once.
class QLMoLingGKDataManager : public Singleton<QLMoLingGKDataManager> {
 public:
  Ref<QLMoLingGKAtrConfig> GetData() const { return ConfigTableManager::Instance().FindData<QLMoLingGKAtrConfig>(); }
  /// Null for a floor that has no row.
  const QLMoLingGKAtr* GetData(int lv) const {
    const auto table = GetData();
    return table ? table->Find(lv) : nullptr;
  }
};

}  // namespace qiluan
