/*
 * Finds a realm's cultivation row by scanning the shared table from the front: null entries are
 * skipped, the first row with the level wins, and a missing table gives none.
 */
#include "game/characters/realms/QLXiuLianAtr.h"

#include "FrameWork/data/ConfigTableManager.h"
#include "FrameWork/tools/PathManager.h"

namespace qiluan {

QLXiuLianDataManager::QLXiuLianDataManager()
    : pathXML(PathManager::mApplicationPerConfigPath() + "/QLXiuLianSaveAtrData.xml") {}

Ref<QLXiuLianAtr> QLXiuLianDataManager::GetConfigData(int lv) const {
  const auto table = ConfigTableManager::Instance().FindData<QLXiuLianAtrConfigData>();
  if (!table) return nullptr;
  for (const auto& row : table->XiuLianMap) {
    if (row && row->Lv == lv) return row;
  }
  return nullptr;
}

}  // namespace qiluan
