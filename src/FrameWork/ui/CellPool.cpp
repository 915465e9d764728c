#include "FrameWork/ui/CellPool.h"

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/ui/ItemCell.h"

namespace qiluan {
namespace {

/// Cells die with their window, whether the list was told or not.
bool IsAlive(const Handle<Node>& obj) { return obj && !obj->IsDoomed(); }

void Release(const Handle<Node>& obj) { ObjectManager::Instance().ReleaseObject(obj, 0, true, false); }

}  // namespace

Handle<Node> CellPool::GetObj(Handle<Node> parent) {
  while (!poolMap.empty()) {
    const Handle<Node> obj = poolMap.back();
    poolMap.pop_back();
    if (IsAlive(obj)) return obj;
    Release(obj);
  }
  return ObjectManager::Instance().LoadInstaObj(templatePath_, parent, true);
}

void CellPool::RecycleObj(Handle<Node> obj) {
  if (auto* cell = obj ? obj->FindComponent<PooledCell>() : nullptr) cell->Dispose();
  if (!IsAlive(obj)) return Release(obj);

  // Also one that is released, which would else keep its place in the list until the frame ends.
  obj->SetActive(false);
  if (std::ssize(poolMap) >= capacity_) return Release(obj);
  if (!IsAlive(recycleTF)) recycleTF = GameStartManager::Instance()->uiWindRoot;
  obj->SetParent(recycleTF);
  poolMap.push_back(obj);
}

void CellPool::ClearAllCache() {
  for (const Handle<Node>& obj : std::exchange(allLoad, {})) RecycleObj(obj);
}

void CellPool::ReleaseAll() {
  ClearAllCache();
  for (const Handle<Node>& obj : std::exchange(poolMap, {})) Release(obj);
  recycleTF = nullptr;
}

Handle<Node> CellPool::AddObj(Handle<Node> parent) {
  const Handle<Node> obj = GetObj(parent);
  if (!obj) return nullptr;
  obj->SetParent(parent);
  obj->SetActive(true);
  allLoad.push_back(obj);
  return obj;
}

}  // namespace qiluan
