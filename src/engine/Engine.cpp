/*
 * Drives one run: each step advances the clock, begins input, catches up on fixed steps, updates
 * the scene, resumes routines and removes pending nodes. The live engine is kept in a pointer that
 * the static accessor returns. Fixed steps are counted and compared with the clock, so rounding
 * errors don't add up.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Error.h"
#include "base/Singleton.h"
#include "engine/input/Input.h"

namespace qiluan {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
  if (current) throw Error("an engine is running already");
  current = this;
}

Engine::~Engine() {
  // Nodes go first and the pointer last, so that destructors of nodes and singletons can still
  // reach Engine::Current.
  scene_.DestroyAll();
  routines_.Clear();
  DestroySingletons();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw Error("no engine is running");
  return *current;
}

void Engine::Step(double seconds) {
  ++frameCount_;
  time_ += seconds;
  deltaTime_ = seconds;
  Guarded("Input", [] { Input::Instance().BeginFrame(); });

  deltaTime_ = FixedStep;
  while (static_cast<double>(fixedStepCount_ + 1) * FixedStep <= time_ + TimeTolerance) {
    ++fixedStepCount_;
    scene_.FixedUpdate();
  }

  deltaTime_ = seconds;
  scene_.Update();
  routines_.ResumeDue();
  scene_.DestroyPending();
  frameEnded.Raise();
}

void Engine::Run(double seconds) {
  for (auto frames = std::llround(seconds / FrameTime); frames > 0; --frames) Step();
}

void Engine::Leap(double seconds) {
  const double frame = std::min(seconds, FrameTime);
  time_ += seconds - frame;
  // The frame holds one fixed step, in which replies are handled, and none of those of the span.
  const auto stepsBy = static_cast<int64_t>(std::floor((time_ + frame + TimeTolerance) / FixedStep));
  // Tolerance aside, a leap of 10 seconds from the start puts the count at 499, so Step makes just
  // the 500th. The maximum keeps a short leap from turning the count back.
  fixedStepCount_ = std::max(fixedStepCount_, stepsBy - 1);
  Step(frame);
}

std::chrono::system_clock::time_point Engine::Date() const {
  return options_.startDate + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(RealTime()));
}

}  // namespace qiluan
