#pragma once

#include <string>
#include <vector>

#include "FrameWork/data/Table.h"

namespace qiluan {

/// A divine-power book (ShengTong), which teaches one skill: a row of the book table, or an entry of the books held.
struct QLShengTongData : TableRow {
  int ShengTongId = 0;
  std::string ShengTongName;
  int Count = 0;  ///< How many are held, as the server says; the table's own value means nothing.
  int PingZhiLv = 0;
  int SkillId = 0;  ///< The skill it teaches.
  std::string ImgPath;
  std::string Dis;
  DESCRIBE(QLShengTongData, (), ShengTongId, ShengTongName, Count, PingZhiLv, SkillId, ImgPath, Dis)
};

/// The book table.
struct QLShengTongDataConfig : ExcelBase {
  std::vector<QLShengTongData> DataMap;
  DESCRIBE(QLShengTongDataConfig, (), DataMap)
};

/// Looks up rows of the book table; each look-up gives a copy of its own.
class QLShengTongDataManager
    : public TableManager<QLShengTongDataManager, &QLShengTongDataConfig::DataMap, &QLShengTongData::ShengTongId> {};

}  // namespace qiluan
