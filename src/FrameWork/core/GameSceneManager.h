#pragma once

#include <string>

#include "base/Event.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// Changes scenes behind the loading window, by way of an empty scene and with the caches cleared.
class GameSceneManager : public Singleton<GameSceneManager> {
 public:
  void Init(Handle<Component> host);
  /// A scene that cannot be loaded raises no finish event, and the loading window stays.
  void LoadScene(std::string sceneName);
  static void ClearCache();

  int loadProgressBarNumber = 0;
  Event<int> OnLoadProBarChange;  ///< With a percentage.
  Event<> OnLoadFinishedCallBack;
  Event<> OnLoadStartCallBack;
  DESCRIBE(GameSceneManager, (), loadProgressBarNumber, OnLoadProBarChange, OnLoadFinishedCallBack, OnLoadStartCallBack)

 private:
  Routine LoadSceneIE(std::string sceneName);

  Handle<Component> host_;
};

}  // namespace qiluan
