#include "game/characters/partners/QLHuoBanData.h"

#include "base/EntryList.h"
#include "base/Numbers.h"
#include "base/Strings.h"

namespace qiluan {

std::vector<int> DefaultSkills(const QLHuoBanData& partner, int sealLevel) {
  if (partner.PingZhiLv != ImmortalQuality) return Distinct(ParseIntList(partner.SkillStrMap, '/'));
  // Each entry is a seal level and the ids of its skills. A "0" for none is an entry without a level, and skipped.
  const EntryList list{.misshapen = BadEntry::Skip};
  const auto levels = ReadEntries(partner.SkillStrMap, list, [](EntryFields fields) {
    return std::optional(std::pair(ParseInt(fields[0]), fields[1]));
  });
  std::vector<int> skills;
  for (const auto& [level, ids] : *levels) {
    if (level == sealLevel) std::ranges::copy(ParseIntList(ids, '/'), std::back_inserter(skills));
  }
  return Distinct(skills);
}

}  // namespace qiluan
