/*
 * Looks up a row by level and, on a miss, logs whether the table or only the row is absent.
 */
#include "game/characters/player/QLUserSelfAtr.h"

#include "base/Log.h"

namespace qiluan {

Ref<QLUserSelfAtr> QLUserAttributeDataManager::GetUserAtrByLvFromConfig(int lv) {
  const auto row = TableManager::GetData(lv);
  if (!row) LogError("{}{}", GetConfig() ? "未找到资源:" : "加载失败:", TablePath<Config>());
  return row;
}

}  // namespace qiluan
