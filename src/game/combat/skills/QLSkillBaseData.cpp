#include "game/combat/skills/QLSkillBaseData.h"

#include "base/Numbers.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

ImpactValues ReadImpactValues(const QLSkillData& row) {
  ImpactValues values;
  for (const std::string_view piece : Split(row.SkillImpactTeXingMap, ';')) {
    const auto fields = TrySplit<2>(piece, ',');
    if (!fields) continue;
    const auto type = TryParse<int>((*fields)[0]);
    const auto value = TryParse<float>((*fields)[1]);
    if (type && value) {
      values.try_emplace(*type, *value);
    } else {
      LogError("skill {} has a malformed impact value: {}", row.SkillId, piece);
    }
  }
  return values;
}

}  // namespace

QLSkillBaseData::QLSkillBaseData(Ref<QLSkillData> row, Handle<Node> caster, std::string_view opposingTag)
    : data(std::move(row)),
      owner(std::move(caster)),
      allImpactValueMap(ReadImpactValues(*data)),
      attackTagStrList{std::string(opposingTag)} {}

}  // namespace qiluan
