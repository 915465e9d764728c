#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Object.h"

namespace qiluan {

enum class ListenerId : int64_t { None };

/// The listener list of an `Event`, whatever its arguments.
class AnyEvent {
 public:
  AnyEvent() = default;
  AnyEvent(const AnyEvent&) = delete;
  AnyEvent& operator=(const AnyEvent&) = delete;
  ~AnyEvent() { Clear(); }

  void Remove(ListenerId id);
  /// Removes every listener that was added with this owner.
  void Remove(const Object* owner);
  void Clear();
  bool HasListeners() const;

  /// How many listeners all events of this thread hold.
  static int ListenerCount();

 protected:
  using Call = std::function<void(const void* arguments)>;

  ListenerId AddCall(const Object* owner, Call call);
  void RaiseWith(const void* arguments) const;

 private:
  struct Listener;

  template <class Predicate>
  void RemoveIf(Predicate predicate);

  std::vector<std::shared_ptr<Listener>> listeners_;
};

/// Calls its listeners in the order they were added. They may add and remove listeners, fail, or destroy the event:
/// a raise walks a snapshot, skips those removed meanwhile, and logs a failure before it goes on.
template <class... Args>
class Event : public AnyEvent {
 public:
  /// Adds a listener that is dropped when `owner` is destroyed.
  template <std::invocable<const Args&...> Function>
  ListenerId Add(const Object* owner, Function listener) {
    return AddCall(owner, [listener = std::move(listener)](const void* arguments) mutable {
      std::apply(listener, *static_cast<const Arguments*>(arguments));
    });
  }

  /// `clicked.Add(this, &Cell::OnClick)`.
  template <std::derived_from<Object> Owner, class Method>
  requires std::is_member_function_pointer_v<Method> ListenerId Add(Owner* owner, Method method) {
    return Add(owner, [owner, method](const Args&... args) { (owner->*method)(args...); });
  }

  /// Adds a listener that stays until it is removed.
  template <std::invocable<const Args&...> Function>
  ListenerId Add(Function listener) {
    return Add(nullptr, std::move(listener));
  }

  void Raise(const Args&... args) const {
    const Arguments arguments{args...};
    RaiseWith(&arguments);
  }

 private:
  using Arguments = std::tuple<const Args&...>;
};

/// One listener held by value: replacing or destroying the subscription ends it, whether or not the event is still
/// there. For a manager whose set-up may run again and must then listen once, not twice.
class Subscription {
 public:
  Subscription() = default;
  template <class... Args, std::invocable<const Args&...> Function>
  Subscription(Event<Args...>& event, Function listener) : owner_(std::make_unique<Object>()) {
    event.Add(owner_.get(), std::move(listener));
  }

 private:
  std::unique_ptr<Object> owner_;
};

}  // namespace qiluan
