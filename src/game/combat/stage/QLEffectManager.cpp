/*
 * Keeps effects for reuse by id and loads one from its table row when none is idle. The pool may
 * outgrow its limit while effects are handed out, because it is trimmed only when an effect
 * reports its end.
 */
#include "game/combat/stage/QLEffectManager.h"

#include <algorithm>
#include <utility>

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/res/ObjectManager.h"

namespace qiluan {
namespace {

bool IsIdle(const EffectObj& entry) { return entry.effectObj && !entry.effectObj->IsActiveSelf(); }

}  // namespace

QLEffectManager::QLEffectManager() {
  // Ended effects are heard of only once the first use of the singleton has run this.
  EffectRecycler::Instance().recycleEffect.Add(this, &QLEffectManager::RecycleEffect);
}

Handle<Node> QLEffectManager::GetEffect(int id) {
  for (EffectObj& entry : effectsPool) {
    if (entry.id != id || !IsIdle(entry)) continue;
    ++entry.useCount;
    entry.effectObj->SetActive(true);
    return entry.effectObj;
  }
  const QLEffectData* row = QLEffectDataManager::Instance().FindRow(id);
  if (!row) return nullptr;
  const auto effect = ObjectManager::Instance().LoadInstaObj(row->PathLoad, GameStartManager::Instance()->gameObjRoot);
  // A failed load is not pooled, and the caller gets the null handle.
  if (effect) effectsPool.push_back({.id = id, .effectObj = effect, .useCount = 1});
  return effect;
}

void QLEffectManager::RecycleEffect(Handle<Node> /*obj*/) {
  if (std::ssize(effectsPool) < effectsPoolMaxCount) return;
  // Among equals an idle one goes, so that no effect is cut short without need.
  const auto leastUsed = std::ranges::min_element(
      effectsPool, {}, [](const EffectObj& entry) { return std::pair(entry.useCount, !IsIdle(entry)); });
  // False sorts before true, so of two entries used once each, the idle one is released before the
  // showing one.
  ObjectManager::Instance().ReleaseObject(leastUsed->effectObj);
  effectsPool.erase(leastUsed);
}

void QLEffectManager::Dispose() {
  // The pool is emptied before the releases, and a repeated call finds nothing to release.
  for (const EffectObj& entry : std::exchange(effectsPool, {})) {
    ObjectManager::Instance().ReleaseObject(entry.effectObj);
  }
}

}  // namespace qiluan
