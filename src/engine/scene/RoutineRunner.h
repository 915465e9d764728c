#pragma once

#include <cstdint>
#include <list>

#include "engine/scene/Routine.h"

namespace qiluan {

class Component;

/// Runs the routines of all components, in the order they were started.
class RoutineRunner {
 public:
  RoutineId Start(const Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAllOf(const Component& owner);
  bool IsRunning(RoutineId id) const;
  int Count() const;

  void ResumeDue();
  void Clear() { running_.clear(); }

 private:
  struct Running {
    RoutineId id;
    const Component* owner;  ///< Only compared.
    Routine routine;
    double dueTime = 0;
    int64_t lastFrame = 0;
    bool stopped = false;  ///< A routine may stop itself, so its frame is freed later.
  };

  static void Resume(Running& running);

  std::list<Running> running_;
  long lastId_ = 0;
};

}  // namespace qiluan
