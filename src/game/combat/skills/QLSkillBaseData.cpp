/*
 * Builds the record that a skill's deployer, selector and impacts share for one life. The table
 * row is taken over first, then its text of impact values is parsed into a map by type number.
 */
#include "game/combat/skills/QLSkillBaseData.h"

#include "base/EntryList.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

ImpactValues ReadImpactValues(const QLSkillData& row) {
  // A piece without a pair, such as the "0" of a skill without values, is no fault.
  const std::string complaint = fmt::format("skill {} has a malformed impact value: ", row.SkillId);
  const EntryList list{.misshapen = BadEntry::Skip,
                       .unreadable = BadEntry::Log,
                       .repeated = RepeatedKey::KeepFirst,
                       .complaint = complaint};
  // From "17001,0.5;17001,2;x,1" the map gets 17001 with 0.5: the second pair repeats the type,
  // and "x" isn't a number, so that pair is logged under the skill's id.
  const auto values = ReadEntryMap(row.SkillImpactTeXingMap, list, [](EntryFields fields) {
    const auto type = TryParse<int>(fields[0]);
    const auto value = TryParse<float>(fields[1]);
    return type && value ? std::optional(std::pair(*type, *value)) : std::nullopt;
  });
  return {values->begin(), values->end()};
}

}  // namespace

// `data` is declared before the map and so is initialised first; the values must be read through
// it, as `row` is moved from by then. The row must not be null.
QLSkillBaseData::QLSkillBaseData(Ref<QLSkillData> row, Handle<Node> caster, std::string_view opposingTag)
    : data(std::move(row)),
      owner(std::move(caster)),
      allImpactValueMap(ReadImpactValues(*data)),
      attackTagStrList{std::string(opposingTag)} {}

}  // namespace qiluan
