#pragma once

#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// The game layer: after the login it starts every feature, in a fixed order behind the wait window, and then shows
/// the battlefield.
class ApplicationLayerManager : public Singleton<ApplicationLayerManager> {
 public:
  /// Returns at once; `host` runs the start-up and every feature's timers.
  void Init(Handle<Component> host);
  /// The features' frame calls, once the start-up has finished.
  void Update() const;
  /// Gives back all that the features have pooled, whether or not they were started.
  void OnDestroy();

  bool isUpdate = false;  ///< The start-up has finished.
  DESCRIBE(ApplicationLayerManager, (), isUpdate)

 private:
  void InitApplicationg();
  Routine StartCS();
  void InitFeatures() const;
  Routine ShowFight();

  Handle<Component> host_;
};

}  // namespace qiluan
