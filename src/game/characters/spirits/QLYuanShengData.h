#pragma once

#include <string>
#include <vector>

#include "FrameWork/data/Table.h"

namespace qiluan {

/// An affix (CiTiao) of a primordial spirit: a row of the affix table.
struct QLYuanShengCiTiaoData : TableRow {
  int Id = 0;
  std::string Name;
  int PingZhiLv = 0;
  std::string GongNengStr;  ///< What the affix does, for the designers; the client reads none of it.
  int TypeId = 0;
  std::string Dis;
  DESCRIBE(QLYuanShengCiTiaoData, (), Id, Name, PingZhiLv, GongNengStr, TypeId, Dis)
};

struct QLYuanShengCiTiaoDataConfig : ExcelBase {
  std::vector<QLYuanShengCiTiaoData> DataMap;
  DESCRIBE(QLYuanShengCiTiaoDataConfig, (), DataMap)
};

class QLYuanShengCiTiaoDataManager
    : public TableManager<QLYuanShengCiTiaoDataManager, &QLYuanShengCiTiaoDataConfig::DataMap,
                          &QLYuanShengCiTiaoData::Id> {};

/// A primordial spirit (YuanSheng), in the pool or owned, as the server wrote it:
/// "id/owner/quality/pa,ma,pd,md/level/affixes/affixes2".
struct QLYuanShengData {
  int YuanShengId = 0;
  int GuiShuId = 0;  ///< The character that bears it; 0 when free.
  int PingZhiLv = 0;
  std::string SiWeiShuXing;  ///< Physical and magic attack, physical and magic defence, joined by ",".
  int YuanShengLv = 0;
  std::string CiTiaoStr;  ///< Affix ids joined by ",".
  std::string CiTiao2Str;
  DESCRIBE(QLYuanShengData, (), YuanShengId, GuiShuId, PingZhiLv, SiWeiShuXing, YuanShengLv, CiTiaoStr, CiTiao2Str)
};

}  // namespace qiluan
