#pragma once

#include <functional>
#include <utility>

#include "base/Object.h"

namespace qiluan {

/// Destroys every singleton, the youngest first. The engine does so as its last act, which lets one process run
/// several clients one after another. So state that lasts for a run belongs in a singleton, never in a static.
void DestroySingletons();

void AtSingletonDestruction(std::function<void()> destroy);

/// The base of a class with one instance, made on first use. Main thread only.
template <class T>
class Singleton : public Object {
 public:
  static T& Instance() {
    if (!instance) [[unlikely]] {
      instance = new T;
      AtSingletonDestruction([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
  }

 private:
  static inline T* instance = nullptr;
};

}  // namespace qiluan
