#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/Engine.h"

namespace qiluan {

/// A fixture with an empty engine and fresh singletons. An error line that the test doesn't take fails it.
class EngineTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(errors.Take(), testing::IsEmpty()); }

  /// Gives back what a test without an engine left in the singletons, so that no test sees another's.
  struct FreshSingletons {
    FreshSingletons() { DestroySingletons(); }
  } fresh;
  LogCapture errors{LogLevel::Error};
  LogCapture infos{LogLevel::Info};
  Engine engine;
};

}  // namespace qiluan
