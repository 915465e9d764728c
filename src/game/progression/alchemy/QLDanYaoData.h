#pragma once

#include <string>
#include <vector>

#include "FrameWork/data/Table.h"
#include "base/Numbers.h"

namespace qiluan {

/// A kind of pill (DanYao).
struct QLDanYaoData : TableRow {
  int DanYaoId = 0;  ///< Also its id in the item table.
  std::string DanYaoName;
  int DanYaoCount = 0;  ///< Not read.
  int PingZhiLv = 0;
  std::string HeChengStr;  ///< The recipe: "material,count;material,count".
  std::string ImgPath;
  std::string DanYaoDis;
  DESCRIBE(QLDanYaoData, (), DanYaoId, DanYaoName, DanYaoCount, PingZhiLv, HeChengStr, ImgPath, DanYaoDis)
};

/// The pill table.
struct QLDanYaoDataConfig : ExcelBase {
  std::vector<QLDanYaoData> DataMap;
  DESCRIBE(QLDanYaoDataConfig, (), DataMap)
};

/// Looks up pills and their recipes.
class QLDanYaoDataManager
    : public TableManager<QLDanYaoDataManager, &QLDanYaoDataConfig::DataMap, &QLDanYaoData::DanYaoId> {
 public:
  /// Empty without the table.
  std::vector<QLDanYaoData> GetListData() {
    const auto rows = Rows();
    return {rows.begin(), rows.end()};
  }

  /// How many of each material (CaiLiao) the recipe names; empty for an unknown pill.
  OrderedMap<int, int> GetDanYaoCaiLiaoDic(int danYaoId) {
    const QLDanYaoData* pill = FindRow(danYaoId);
    return ParseIntPairs(pill ? pill->HeChengStr : "", ';');
  }
};

}  // namespace qiluan
