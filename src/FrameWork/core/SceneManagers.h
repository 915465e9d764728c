#pragma once

#include <string_view>

#include "base/Singleton.h"
#include "engine/scene/Node.h"

namespace qiluan {

enum class ScenePanelType { NullPanel, MainPanel, WoXianFengPanel, LianDanPanel, WanFaPanel };
DESCRIBE_ENUM(ScenePanelType, NullPanel, MainPanel, WoXianFengPanel, LianDanPanel, WanFaPanel)

/// Remembers which main window the player was on, so that it can be opened again.
class QLSceneUIManager : public Singleton<QLSceneUIManager> {
 public:
  void SetCurrentPanelType(ScenePanelType type) { CurrentType = type; }
  void OpenPanelByUpOpenPanel() const;

  ScenePanelType CurrentType = ScenePanelType::NullPanel;
  DESCRIBE(QLSceneUIManager, (), CurrentType)
};

/// An id chosen for the next scene.
class QLSceneOpenManager : public Singleton<QLSceneOpenManager> {
 public:
  void SetOpenId(int id) { OpenId = id; }

  int OpenId = 0;
  DESCRIBE(QLSceneOpenManager, (), OpenId)
};

/// The one map behind the fighters.
class QLMapManager : public Singleton<QLMapManager> {
 public:
  /// Unloads the current map and loads map 1 or 2; any other index leaves none.
  void LoadMap(int index);
  static Handle<Node> LoadObjMap(std::string_view path, Handle<Node> parent);
  void Dispose();

  Handle<Node> loadObj;
  DESCRIBE(QLMapManager, (), loadObj)
};

}  // namespace qiluan
