#pragma once

#include <optional>
#include <vector>

#include "base/Singleton.h"

namespace qiluan {

/// A partner's skills as the views ask for them, and the request that changes them.
class QLHuoBanSkillManager : public Singleton<QLHuoBanSkillManager> {
 public:
  std::vector<int> GetAllSkillMap(int id) const;
  std::optional<std::vector<int>> GetMoRenSkillMap(int id, std::optional<int> lv = std::nullopt) const;
  std::optional<std::vector<int>> GetAddSkillMap(int id) const;

  void ChangeHuoBanSkill(int idHuoBan, const std::vector<int>& skillMap) const;
};

}  // namespace qiluan
