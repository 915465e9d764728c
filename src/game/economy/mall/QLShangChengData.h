#pragma once

#include <string>
#include <vector>

#include "FrameWork/data/Table.h"

namespace qiluan {

/// One row of the mall (ShangCheng) table: goods, their price and which purchase dialog shows them.
struct QLShangChengData : TableRow {
  int Id = 0;
  int ItemType = 0;  ///< The dialog: 1 an exchange, 2 a chest, 3 a primordial spirit.
  std::string Name;
  int Count = 0;
  bool IsWuXianShiCount = false;  ///< The card shows the goods count and the price.
  int PingZhiLv = 0;
  bool IsXianDingGouMai = false;
  int XianDingCount = 0;
  std::string WuImgPath;
  std::string WuDis;
  int WPId = 0;  ///< The goods' item; for a spirit, its id or its place in the pool.
  int GMId = 0;  ///< The item that pays.
  int GMCount = 0;
  std::string GMImgPath;
  float WuAndGMBiLi = 0;
  DESCRIBE(QLShangChengData, (), Id, ItemType, Name, Count, IsWuXianShiCount, PingZhiLv, IsXianDingGouMai,
           XianDingCount, WuImgPath, WuDis, WPId, GMId, GMCount, GMImgPath, WuAndGMBiLi)
};

struct QLShangChengDataConfig : ExcelBase {
  std::vector<QLShangChengData> DataMap;
  DESCRIBE(QLShangChengDataConfig, (), DataMap)
};

/// Looks up rows of the mall table; each look-up gives a copy of its own.
class QLShangChengDataManager
    : public TableManager<QLShangChengDataManager, &QLShangChengDataConfig::DataMap, &QLShangChengData::Id> {};

/// The exchange ratios that the server sets.
enum class QLShangChengDuiHuanId {
  JingLingShiDuiHuanTaiGuJuanZhou = 1000,  ///< gold spirit stones for ancient scrolls
  GongDeDuiHuanJingLingShi = 1001,         ///< merit for gold spirit stones
  TaiGuJuanZhouDuiHuanHongJin = 1002,
  HongJingDuiHuanTaiGuJuanZhou = 1003,
};
DESCRIBE_ENUM(QLShangChengDuiHuanId, JingLingShiDuiHuanTaiGuJuanZhou, GongDeDuiHuanJingLingShi,
              TaiGuJuanZhouDuiHuanHongJin, HongJingDuiHuanTaiGuJuanZhou)

}  // namespace qiluan
