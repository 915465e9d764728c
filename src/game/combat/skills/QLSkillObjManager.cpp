/*
 * Reuses skill objects instead of loading a template for each fighter. A recycled object is
 * switched off, parked far from the origin and listed; a later request for the same skill id takes
 * it out of the list, and only without a match is a new one loaded.
 */
#include "game/combat/skills/QLSkillObjManager.h"

#include <utility>

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/res/ObjectManager.h"
#include "game/combat/skills/SkillDeployerPar.h"

namespace qiluan {
namespace {

constexpr Vector3 Parking{-2000, -100, 0};

// Returns a reference, so that `GetSkillPrefab` can also put a new row in place.
Ref<QLSkillData>& RowOf(const Handle<Node>& skill) { return skill->GetComponent<SkillDeployerPar>()->skillData->data; }

}  // namespace

Handle<Node> QLSkillObjManager::GetSkillPrefab(const Ref<QLSkillData>& data, Handle<Node> tf) {
  const auto idle = std::ranges::find_if(
      SkillPoolMap, [&](const Handle<Node>& skill) { return skill && RowOf(skill)->SkillId == data->SkillId; });
  if (idle == SkillPoolMap.end()) return ObjectManager::Instance().LoadInstaObj(data->PerfabPath, tf);
  // The handle is copied before `erase`, which makes the iterator invalid.
  const Handle<Node> skill = *idle;
  SkillPoolMap.erase(idle);
  skill->SetActive(true);
  skill->SetParent(tf);
  skill->SetLocalPosition(Vector3(0));
  skill->localRotation = {};
  // Only the row is exchanged here; the rest of the record is still the last fighter's until the
  // deployer's `Init`.
  RowOf(skill) = data;
  return skill;
}

void QLSkillObjManager::RecycleSkill(Handle<Node> obj) {
  // Also one that is released, which lasts to the end of the frame: by then its fighter may hold another record.
  obj->SetActive(false);
  // Compared before adding: with 20 waiting this object becomes the 21st, with 21 it is released.
  if (std::ssize(SkillPoolMap) > maxCount) return ObjectManager::Instance().ReleaseObject(obj);
  obj->SetParent(GameStartManager::Instance()->gameObjRoot);
  obj->SetLocalPosition(Parking);
  SkillPoolMap.push_back(std::move(obj));
}

void QLSkillObjManager::Dispose() {
  for (const Handle<Node>& skill : std::exchange(SkillPoolMap, {})) ObjectManager::Instance().ReleaseObject(skill);
}

}  // namespace qiluan
