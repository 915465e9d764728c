#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "base/Event.h"
#include "base/Random.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace qiluan {

/// All that makes one run differ from the next. The defaults are those of a run that repeats exactly.
struct EngineOptions {
  uint64_t seed = 1;
  std::chrono::system_clock::time_point startDate = std::chrono::sys_days(std::chrono::year(2025) / 1 / 1);
  /// Seconds on a clock that also moves within a frame. Without one, that is the game's time.
  std::function<double()> realClock;
};

/// One run of a game: its scene, its routines and its time. A process has at most one at a time. Its end destroys
/// every node and then every singleton.
class Engine {
 public:
  static constexpr double FrameTime = 1.0 / 60;
  static constexpr double FixedStep = 0.02;

  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Throws when no engine runs.
  static Engine& Current();

  /// One frame, `seconds` after the last: input, starts, the fixed steps that are due, updates, routines, destruction.
  void Step(double seconds = FrameTime);
  /// As many frames as make up `seconds`.
  void Run(double seconds);
  /// Lets `seconds` pass in one frame, as when the device wakes from sleep: the clocks move on by all of it, each
  /// routine whose time has come resumes once, and a single fixed step is made. What moves by the frame sees a
  /// frame of the usual length.
  void Leap(double seconds);

  Scene& GetScene() { return scene_; }
  RoutineRunner& Routines() { return routines_; }
  Random& GetRandom() { return random_; }

  /// Game seconds from the start to this frame.
  double Time() const { return time_; }
  /// The length of this frame, or of the fixed step while one runs.
  float DeltaTime() const { return static_cast<float>(deltaTime_); }
  int64_t FrameCount() const { return frameCount_; }
  double RealTime() const { return options_.realClock ? options_.realClock() : time_; }
  std::chrono::system_clock::time_point Date() const;
  /// Whether time moves only as frames are stepped, without a real clock.
  bool IsSimulated() const { return !options_.realClock; }

  /// For what must keep in step with the frames, whoever makes them.
  Event<> frameEnded;

 private:
  EngineOptions options_;
  Random random_;
  Scene scene_;
  RoutineRunner routines_;
  double time_ = 0;
  double deltaTime_ = 0;
  int64_t frameCount_ = 0;
  int64_t fixedStepCount_ = 0;
};

inline float DeltaTime() { return Engine::Current().DeltaTime(); }

/// From `low` up to but not including `high`.
inline int RandomRange(int low, int high) { return Engine::Current().GetRandom().Range(low, high); }
/// From `low` to `high`, both included.
inline float RandomRange(float low, float high) { return Engine::Current().GetRandom().Range(low, high); }

}  // namespace qiluan
