#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace qiluan {

/// Game time is a sum of frame lengths, so a moment counts as reached this little before it.
inline constexpr double TimeTolerance = 1e-5;

/// What a routine is waiting for. Every wait lasts at least until the next frame.
struct Wait {
  double seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(double seconds) { return {.seconds = seconds}; }
/// Until `condition` holds, which is asked once a frame; a request is awaited with `[&] { return request.IsDone(); }`.
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

/// A coroutine that a component runs over several frames (`Component::StartRoutine`). It can `co_await` a `Wait`, or
/// another routine, which then runs as part of it. Take parameters by value, and never capture in a coroutine lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    /// Hands control back to the routine that awaited this one, if any did.
    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame done) noexcept {
        promise_type& promise = done.promise();
        if (!promise.caller) return std::noop_coroutine();
        return promise.outermost->innermost = promise.caller;
      }
    };

    Routine get_return_object() { return Routine(innermost); }
    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      outermost->wait = std::move(next);
      return {};
    }
    auto await_transform(Routine callee);

    promise_type* outermost = this;
    Frame caller;
    std::exception_ptr failure;

    // Of the outermost routine only.
    Frame innermost = Frame::from_promise(*this);
    Wait wait;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  /// Runs to the next wait or to the end, and throws what the routine throws.
  void Resume() {
    frame_.promise().innermost.resume();
    ThrowFailure();
  }
  bool IsDone() const { return frame_.done(); }
  const Wait& Awaited() const { return frame_.promise().wait; }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  void ThrowFailure() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
  }

  Frame frame_;
};

inline auto Routine::promise_type::await_transform(Routine callee) {
  struct Call : std::suspend_always {
    Frame await_suspend(Frame caller) {
      promise_type& promise = callee.frame_.promise();
      promise.caller = caller;
      promise.outermost = caller.promise().outermost;
      return promise.outermost->innermost = callee.frame_;
    }
    void await_resume() const { callee.ThrowFailure(); }

    Routine callee;
  };
  return Call{{}, std::move(callee)};
}

/// A started routine, for the one who may want to stop it.
enum class RoutineId : long { None };

}  // namespace qiluan
