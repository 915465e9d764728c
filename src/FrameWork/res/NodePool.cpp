/*
 * Reuses clones of one template on top of ObjectManager. Clones made by Load are remembered for as
 * long as they live; Recycle moves them to the idle list, and the Take methods remove them again.
 * Taking, recycling and clearing first purge clones that died with their parent.
 */
#include "FrameWork/res/NodePool.h"

#include <algorithm>
#include <utility>

#include "FrameWork/res/ObjectManager.h"

namespace qiluan {
namespace {

bool IsDead(const Handle<Node>& obj) { return !obj || obj->IsDoomed(); }

}  // namespace

Handle<Node> NodePool::Load(Handle<Node> parent) {
  const Handle<Node> obj = ObjectManager::Instance().LoadInstaObj(templatePath_, std::move(parent));
  if (obj) clones_.push_back(obj);
  return obj;
}

Handle<Node> NodePool::Take(Handle<Node> parent, bool active) {
  ReleaseDead();
  // A reused clone stays under its old parent; the argument counts only for a new clone.
  const Handle<Node> obj = idle_.empty() ? Load(std::move(parent)) : idle_.front();
  std::erase(idle_, obj);
  if (obj) obj->SetActive(active);
  return obj;
}

Handle<Node> NodePool::TakeNewest(const std::function<bool(const Node&)>& isWanted) {
  ReleaseDead();
  const auto found = std::find_if(idle_.rbegin(), idle_.rend(), [&](const auto& obj) { return isWanted(*obj); });
  if (found == idle_.rend()) return nullptr;
  const Handle<Node> obj = *found;
  std::erase(idle_, obj);
  return obj;
}

void NodePool::Recycle(Handle<Node> obj) {
  ReleaseDead();
  if (IsDead(obj)) return;
  obj->SetActive(false);
  if (IdleCount() >= capacity_) return ObjectManager::Instance().ReleaseObject(obj);
  if (parking_) obj->SetLocalPosition(*parking_);
  idle_.push_back(std::move(obj));
}

void NodePool::Clear() {
  ReleaseDead();
  // The list is emptied before anything is released, so the loop runs over its own copy.
  for (const Handle<Node>& obj : std::exchange(idle_, {})) ObjectManager::Instance().ReleaseObject(obj);
}

void NodePool::ReleaseDead() {
  auto& objects = ObjectManager::Instance();
  std::erase_if(idle_, IsDead);
  std::erase_if(clones_, [&](const Handle<Node>& obj) {
    if (!IsDead(obj)) return false;
    // A clone released by Recycle or Clear stays in this list until it is dead, and is then no
    // longer registered, so it isn't released twice.
    if (objects.IsCreateByObjManager(obj)) objects.ReleaseObject(obj);
    return true;
  });
}

}  // namespace qiluan
