#pragma once

#include <string>
#include <vector>

#include "FrameWork/data/Table.h"

namespace qiluan {

/// Weapon, head, chest, feet, ring and artefact.
inline constexpr int EquipmentSlotCount = 6;

/// A piece of equipment (ZhuangBei).
struct QLZhuangBeiData : TableRow {
  int ZhuangBeiId = 0;
  std::string ZhuangBeiName;
  int ZhuangBeiType = 0;  ///< The slot it fits.
  int PingZhiLv = 0;
  int GuanLianId = 0;      ///< A linked id, of no meaning to the client.
  std::string AddStr;      ///< Bonuses: "attribute,percent/…".
  std::string HeChengStr;  ///< Recipe: "item,count/…".
  std::string Dis;
  std::string ImgPath;
  DESCRIBE(QLZhuangBeiData, (), ZhuangBeiId, ZhuangBeiName, ZhuangBeiType, PingZhiLv, GuanLianId, AddStr, HeChengStr,
           Dis, ImgPath)
};

/// The equipment table.
struct QLZhuangBeiDataConfig : ExcelBase {
  std::vector<QLZhuangBeiData> DataMap;
  DESCRIBE(QLZhuangBeiDataConfig, (), DataMap)
};

/// Looks up rows of the equipment table.
class QLZhuangBeiDataManager
    : public TableManager<QLZhuangBeiDataManager, &QLZhuangBeiDataConfig::DataMap, &QLZhuangBeiData::ZhuangBeiId> {};

/// The name of an attribute (ShuXing) that equipment can raise.
struct QLZhuangBeiShuXingData : TableRow {
  int Id = 0;
  std::string Name;
  DESCRIBE(QLZhuangBeiShuXingData, (), Id, Name)
};

/// The table of those names.
struct QLZhuangBeiShuXingDataConfig : ExcelBase {
  std::vector<QLZhuangBeiShuXingData> DataMap;
  DESCRIBE(QLZhuangBeiShuXingDataConfig, (), DataMap)
};

/// Looks up an attribute's name.
class QLZhuangBeiShuXingDataManager
    : public TableManager<QLZhuangBeiShuXingDataManager, &QLZhuangBeiShuXingDataConfig::DataMap,
                          &QLZhuangBeiShuXingData::Id> {};

}  // namespace qiluan
