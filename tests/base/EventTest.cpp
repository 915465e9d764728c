/*
 * Covers handles that notice the death of their object, and events whose listeners change while a
 * raise is under way. A handle does not own its object; using it afterwards throws an error naming
 * the type. An event tolerates listeners that throw, remove others, add new ones or destroy the
 * event itself.
 */
#include "base/Event.h"

#include <gmock/gmock.h>

#include "base/Error.h"
#include "base/Ref.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Counter : Object {
  void Add(int amount) { total += amount; }
  int total = 0;
};

TEST(Handle, TestsFalseAndThrowsOnceItsObjectIsGone) {
  auto counter = std::make_unique<Counter>();
  const Handle<Counter> handle = counter.get();
  const Handle<Object> asBase = handle;
  EXPECT_TRUE(handle);

  counter.reset();
  EXPECT_FALSE(asBase);
  // Handles of different types compare equal once their object is gone.
  EXPECT_EQ(handle, asBase);
  EXPECT_THAT([&] { handle->Add(1); }, ThrowsMessage<Error>("use of a destroyed Counter"));
  EXPECT_THAT([] { Ref<Counter>()->Add(1); }, ThrowsMessage<Error>("use of a missing Counter"));
}

TEST(Event, ARaiseSkipsListenersRemovedOrAddedMeanwhile) {
  Event<> event;
  std::string calls;
  ListenerId second{};
  event.Add([&] {
    calls += 'a';
    event.Remove(second);
    // A listener added during a raise waits for the next one, so "d" is missing from the calls.
    event.Add([&] { calls += 'd'; });
  });
  second = event.Add([&] { calls += 'b'; });
  event.Add([&] { calls += 'c'; });

  event.Raise();
  EXPECT_EQ(calls, "ac");
}

TEST(Event, SurvivesAListenerThatFailsOrDestroysIt) {
  LogCapture errors(LogLevel::Error);
  auto event = std::make_unique<Event<>>();
  event->Add([] { throw Error("broken"); });
  // The event dies in the middle of its own raise, which must then stop before the third listener
  // without touching freed memory.
  event->Add([&] { event.reset(); });
  event->Add([] { ADD_FAILURE(); });

  event->Raise();
  EXPECT_FALSE(event);
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("broken")));
}

TEST(Event, DropsAListenerWithItsOwner) {
  Event<int> event;
  auto counter = std::make_unique<Counter>();
  event.Add(counter.get(), &Counter::Add);
  event.Raise(3);
  EXPECT_EQ(counter->total, 3);

  counter.reset();
  EXPECT_FALSE(event.HasListeners());
  // Must not call into the destroyed counter.
  event.Raise(3);
}

}  // namespace
}  // namespace qiluan
