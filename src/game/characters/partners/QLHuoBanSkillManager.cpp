#include "game/characters/partners/QLHuoBanSkillManager.h"

#include "base/Strings.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {

std::vector<int> QLHuoBanSkillManager::GetAllSkillMap(int id) const {
  return QLHuoBanManager::Instance().GetAllHuoBanSkill(id);
}

std::optional<std::vector<int>> QLHuoBanSkillManager::GetMoRenSkillMap(int id, std::optional<int> lv) const {
  return QLHuoBanManager::Instance().GetMoRenSkill(id, lv);
}

std::optional<std::vector<int>> QLHuoBanSkillManager::GetAddSkillMap(int id) const {
  return QLHuoBanManager::Instance().GetAddHuoBanSkill(id);
}

void QLHuoBanSkillManager::ChangeHuoBanSkill(int idHuoBan, const std::vector<int>& skillMap) const {
  // The "0" is the whole of an empty list, and a leading zero of any other's first id.
  SendUserFields(op::Partners, partners::ChangeSkills, idHuoBan, "0" + Join(skillMap, "/"));
}

}  // namespace qiluan
