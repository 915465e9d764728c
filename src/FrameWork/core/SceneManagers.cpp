/*
 * Reopens the window noted as current, and keeps at most one background map. The map comes from
 * the object pool and is placed under the root object's map node, so the root must be awake before
 * a map is loaded.
 */
#include "FrameWork/core/SceneManagers.h"

#include <utility>

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/ui/UIManagerTools.h"

namespace qiluan {

void QLSceneUIManager::OpenPanelByUpOpenPanel() const {
  auto& windows = UIManagerTools::Instance();
  switch (CurrentType) {
    case ScenePanelType::MainPanel:
      return windows.OpenQLHomeUiPanel();
    case ScenePanelType::WoXianFengPanel:
      return windows.OpenQLUserPlayPanel();
    case ScenePanelType::LianDanPanel:
      return windows.OpenUIQLLianDanMainPanel();
    case ScenePanelType::NullPanel:
    case ScenePanelType::WanFaPanel:
      return;
  }
}

void QLMapManager::LoadMap(int index) {
  Dispose();
  if (index != 1 && index != 2) return;
  const std::string path = fmt::format("Assets/FrameWork/Res/Prefabs/map{}.prefab", index);
  loadObj = LoadObjMap(path, GameStartManager::Instance()->mapTF);
}

Handle<Node> QLMapManager::LoadObjMap(std::string_view path, Handle<Node> parent) {
  return ObjectManager::Instance().LoadInstaObj(path, std::move(parent));
}

void QLMapManager::Dispose() {
  // The handle is emptied as it is passed on, so a second call releases nothing and loadObj
  // doesn't keep pointing at a returned clone.
  if (loadObj) ObjectManager::Instance().ReleaseObject(std::exchange(loadObj, nullptr));
}

}  // namespace qiluan
