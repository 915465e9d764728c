#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Node.h"
#include "game/combat/skills/QLSkillData.h"

namespace qiluan {

/// The keys of a skill's impact values.
enum class SkillImpactType {
  SKImpactReduceLingLiValue = 17000,  ///< No impact reads it.
  SKImpactAddWuLiGongJiFanBei,        ///< What the physical attack is divided by.
  SKImpactAddFaShuGongJiFanBei,       ///< What the spell attack is divided by.
  SKImpactAddShengMingShangXian,      ///< This and the next four: the share by which a value is raised.
  SKImpactAddWuLiValue,
  SKImpactAddFaShuValue,
  SKImpactAddWuLiFangYu,
  SKImpactAddFaShuFangYu,
  SKImpactAddWuLiFangYuForTime,  ///< This and the next: the seconds that a timed raise lasts.
  SKImpactAddFaShuFangYuForTime,
  SKImpactAddXueLiangForOtherPlayer,  ///< This and the next: the share of the maximum that is restored.
  SkImpactAddLingLi,
};

/// Impact values, by the number of their `SkillImpactType`.
using ImpactValues = std::map<int, float>;

/// One skill of one fighter, for one life: what its deployer, selector and impacts work on.
struct QLSkillBaseData {
  QLSkillBaseData() = default;
  /// Reads the row's impact values. The first of a type wins, and a pair that holds no numbers is logged and skipped.
  QLSkillBaseData(Ref<QLSkillData> row, Handle<Node> caster, std::string_view opposingTag);

  Ref<QLSkillData> data;  ///< The fighter's own copy.
  Handle<Node> owner;
  Handle<Node> skillPrefab;   ///< Never set.
  Handle<Node> hitFixPrefab;  ///< Never set.
  ImpactValues allImpactValueMap;
  std::vector<std::string> attackTagStrList;     ///< The side that it targets.
  std::vector<Handle<Node>> attackTargetTFList;  ///< Of the latest selection.
};

}  // namespace qiluan
