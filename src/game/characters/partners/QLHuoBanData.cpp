#include "game/characters/partners/QLHuoBanData.h"

#include "base/Numbers.h"
#include "base/Strings.h"

namespace qiluan {

std::vector<int> DefaultSkills(const QLHuoBanData& partner, int sealLevel) {
  if (partner.PingZhiLv != ImmortalQuality) return Distinct(ParseIntList(partner.SkillStrMap, '/'));
  std::vector<int> skills;
  for (const std::string_view entry : Split(partner.SkillStrMap, ';')) {
    const auto fields = TrySplit<2>(entry, ',');
    if (!fields) continue;
    const auto [level, ids] = *fields;
    if (ParseInt(level) == sealLevel) std::ranges::copy(ParseIntList(ids, '/'), std::back_inserter(skills));
  }
  return Distinct(skills);
}

}  // namespace qiluan
