#pragma once

#include "FrameWork/data/Table.h"
#include "game/combat/skills/QLSkillData.h"

namespace qiluan {

/// Hands out copies of the skill table and of its rows.
class QLSkillDataManager : public TableManager<QLSkillDataManager, &QLSkillDataConfig::DataMap, &QLSkillData::SkillId> {
 public:
  Ref<QLSkillDataConfig> GetConfigMap() { return TableManager::GetConfig(); }
  /// None for an unknown id.
  Ref<QLSkillData> GetConfig(int skillId) { return GetData(skillId); }
};

}  // namespace qiluan
