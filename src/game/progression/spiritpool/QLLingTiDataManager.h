#pragma once

#include <string>
#include <vector>

#include "FrameWork/data/Table.h"

namespace qiluan {

/// A spirit body (LingTi): how the player looks.
struct QLLingTiData : TableRow {
  int Id = 0;
  std::string LingTiName;
  std::string ImgPath;      ///< The portrait.
  std::string ObjLoadPath;  ///< The template of the model.
  DESCRIBE(QLLingTiData, (), Id, LingTiName, ImgPath, ObjLoadPath)
};

/// The spirit-body table.
struct QLLingTiDataConfig : ExcelBase {
  std::vector<QLLingTiData> DataMap;
  DESCRIBE(QLLingTiDataConfig, (), DataMap)
};

/// Looks up a spirit body by the `LingTiId` of the player's record.
class QLLingTiDataManager : public TableManager<QLLingTiDataManager, &QLLingTiDataConfig::DataMap, &QLLingTiData::Id> {
};

}  // namespace qiluan
