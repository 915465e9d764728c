#pragma once

#include <string>
#include <vector>

#include "FrameWork/data/Table.h"

namespace qiluan {

/// A kind of furnace (LianDanLu).
struct QLLianDanLuData : TableRow {
  int Id = 0;
  std::string Name;
  int DanLuKouCount = 0;  ///< How many slots it has.
  int PingZhiLv = 0;
  std::string ImgPath;
  std::string Dis;
  DESCRIBE(QLLianDanLuData, (), Id, Name, DanLuKouCount, PingZhiLv, ImgPath, Dis)
};

/// The furnace table.
struct QLLianDanLuDataConfig : ExcelBase {
  std::vector<QLLianDanLuData> DataMap;
  DESCRIBE(QLLianDanLuDataConfig, (), DataMap)
};

/// Looks up furnaces.
class QLLianDanLuDataManager
    : public TableManager<QLLianDanLuDataManager, &QLLianDanLuDataConfig::DataMap, &QLLianDanLuData::Id> {};

}  // namespace qiluan
