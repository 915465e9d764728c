#pragma once

#include <string_view>

#include "base/Ref.h"

// The scene "Empty" is the resource "Scenes/Empty". Loading a scene destroys every node at the top of the scene that
// is not marked `survivesSceneLoads`, at the end of that frame, and puts the scene's own nodes there.

namespace qiluan {

/// A scene on its way.
struct SceneLoad {
  /// Where the progress stops while activation is held back.
  static constexpr float ReadyProgress = 0.9f;

  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

/// At once; throws when there is no such scene.
void LoadScene(std::string_view name);

/// Over the next few frames. Logs an error and gives none when there is no such scene.
Ref<SceneLoad> LoadSceneAsync(std::string_view name);

}  // namespace qiluan
