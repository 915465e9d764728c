/*
 * Keeps an event's listeners and calls them. Removal flags a listener before erasing it, so a
 * raise still walking its snapshot passes it over. A destroyed owner shows through its handle, and
 * its listeners leave the list at the next addition or removal.
 */
#include "base/Event.h"

#include <algorithm>

#include "base/Error.h"

namespace qiluan {
namespace {

thread_local int listenerCount = 0;
thread_local int64_t lastListenerId = 0;

}  // namespace

struct AnyEvent::Listener {
  Listener(const Object* owner, Call call) : owner(owner), call(std::move(call)) { ++listenerCount; }
  ~Listener() { --listenerCount; }

  // An id of 0 marks a listener added without an owner; a destroyed owner keeps its nonzero id, so
  // its listener is dead.
  bool IsLive() const { return !removed && (owner || owner.InstanceId() == 0); }

  ListenerId id{++lastListenerId};
  AnyHandle owner;
  Call call;
  bool removed = false;
};

template <class Predicate>
void AnyEvent::RemoveIf(Predicate predicate) {
  // What a listener captured may use this event as it goes, so it is let go only once the list is whole again.
  const auto before = listeners_;
  for (const auto& listener : before) listener->removed = !listener->IsLive() || predicate(*listener);
  std::erase_if(listeners_, [](const auto& listener) { return listener->removed; });
}

ListenerId AnyEvent::AddCall(const Object* owner, Call call) {
  RemoveIf([](const Listener& listener) { return !listener.IsLive(); });
  return listeners_.emplace_back(std::make_shared<Listener>(owner, std::move(call)))->id;
}

void AnyEvent::Remove(ListenerId id) {
  RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void AnyEvent::Remove(const Object* owner) {
  // A null `owner` matches the listeners that have none.
  RemoveIf([owner](const Listener& listener) { return listener.owner.GetObject() == owner; });
}

void AnyEvent::Clear() {
  RemoveIf([](const Listener&) { return true; });
}

bool AnyEvent::HasListeners() const { return std::ranges::any_of(listeners_, &Listener::IsLive); }

int AnyEvent::ListenerCount() { return listenerCount; }

void AnyEvent::RaiseWith(const void* arguments) const {
  // The copy shares ownership, so the loop touches no member even if a listener destroys the
  // event; listeners added meanwhile wait for the next raise.
  const auto snapshot = listeners_;
  for (const auto& listener : snapshot) {
    if (listener->IsLive()) Guarded("A listener", [&] { listener->call(arguments); });
  }
}

}  // namespace qiluan
