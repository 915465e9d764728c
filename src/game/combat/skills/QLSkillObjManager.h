#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/Singleton.h"
#include "engine/scene/Node.h"
#include "game/combat/skills/QLSkillData.h"

namespace qiluan {

/// The pool of skill objects.
class QLSkillObjManager : public Singleton<QLSkillObjManager> {
 public:
  /// An object for the skill, under the fighter `tf`; none when its template doesn't load. The caller initialises its
  /// deployer.
  Handle<Node> GetSkillPrefab(const Ref<QLSkillData>& data, Handle<Node> tf);
  /// Ends the object's cooldown and its timed impacts.
  void RecycleSkill(Handle<Node> obj);
  /// Releases the idle objects.
  void Dispose();

  std::vector<Handle<Node>> SkillPoolMap;  ///< Idle, the oldest first.
  int maxCount = 20;                       ///< One more than this may wait.
};

}  // namespace qiluan
