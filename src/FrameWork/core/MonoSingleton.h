#pragma once

#include "base/Log.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// The base of a component that the scene has one of. Describe a derived class with `Component` as its base.
template <class T>
class MonoSingleton : public Component {
 public:
  /// The first one that woke; empty before that, and again once it is destroyed.
  static const Handle<T>& Instance() { return instance; }

 protected:
  virtual void InitAwake() {}

 private:
  void Awake() final {
    if (instance) {
      LogError("instance is not null");
    } else {
      instance = static_cast<T*>(this);
    }
    InitAwake();
  }

  static inline Handle<T> instance;
};

}  // namespace qiluan
