/*
 * Starts routines and carries each on when its wait is over, at most once a frame. Start runs a
 * routine up to its first wait at once, and ResumeDue takes it from there. Stopping only marks an
 * entry, which ResumeDue drops after its loop.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "base/Error.h"
#include "engine/Engine.h"

namespace qiluan {

RoutineId RoutineRunner::Start(const Component& owner, Routine routine) {
  // List entries stay put, so this reference survives a first step that starts further routines.
  Running& running = running_.emplace_back(RoutineId{++lastId_}, &owner, std::move(routine));
  Resume(running);
  return running.id;
}

void RoutineRunner::Stop(RoutineId id) {
  for (Running& running : running_) running.stopped |= running.id == id;
}

void RoutineRunner::StopAllOf(const Component& owner) {
  for (Running& running : running_) running.stopped |= running.owner == &owner;
}

bool RoutineRunner::IsRunning(RoutineId id) const {
  return std::ranges::any_of(running_, [id](const Running& running) { return running.id == id && !running.stopped; });
}

int RoutineRunner::Count() const { return static_cast<int>(std::ranges::count(running_, false, &Running::stopped)); }

void RoutineRunner::ResumeDue() {
  const Engine& engine = Engine::Current();
  for (Running& running : running_) {
    // A routine started during this loop is appended and met by it, but its lastFrame holds it
    // back until the next frame.
    if (running.stopped || running.lastFrame == engine.FrameCount() || running.dueTime > engine.Time()) continue;
    bool ready = true;
    if (const auto& condition = running.routine.Awaited().condition) {
      running.stopped |= !Guarded("A routine's wait", [&] { ready = condition(); });
    }
    if (ready && !running.stopped) Resume(running);
  }
  running_.remove_if([](const Running& running) { return running.stopped; });
}

void RoutineRunner::Resume(Running& running) {
  Guarded("A routine", [&] { running.routine.Resume(); });
  const Engine& engine = Engine::Current();
  running.stopped |= running.routine.IsDone();
  running.lastFrame = engine.FrameCount();
  // A wait of 0.5 begun at time 10 is due from 10.5 less the tolerance, so rounding does not cost
  // a frame.
  running.dueTime = engine.Time() + running.routine.Awaited().seconds - TimeTolerance;
}

}  // namespace qiluan
