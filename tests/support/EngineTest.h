#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Log.h"
#include "engine/Engine.h"

namespace qiluan {

/// A fixture with an empty engine and fresh singletons. An error line that the test doesn't take fails it.
class EngineTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(errors.Take(), testing::IsEmpty()); }

  LogCapture errors{LogLevel::Error};
  LogCapture infos{LogLevel::Info};
  Engine engine;
};

}  // namespace qiluan
