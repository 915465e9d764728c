/*
 * Registers the same two types from two threads in opposite orders, then expects one shared
 * description of First.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/TypeOf.h"

namespace qiluan {
namespace {

struct First {};
struct Second {};

TEST(Type, TwoThreadsMayMeetTypesAtOnce) {
  std::thread other(RegisterTypes<First, Second>);
  RegisterTypes<Second, First>();
  other.join();
  EXPECT_EQ(FindType("First"), &TypeOf<First>());
}

}  // namespace
}  // namespace qiluan
