#pragma once

#include "base/Describe.h"
#include "base/TypeOf.h"
#include "platform/Settings.h"

namespace qiluan {

enum class RuntimePlatform { Android, IPhone, Windows, Editor };
DESCRIBE_ENUM(RuntimePlatform, Android, IPhone, Windows, Editor)

/// The settings section "update": what the hot update takes this device for.
struct UpdateSettings {
  static UpdateSettings& Current() { return Settings::Instance().Section<UpdateSettings>("update"); }

  RuntimePlatform platform = RuntimePlatform::Android;  ///< The editor takes the bundles of every platform.
  bool mobileData = false;                              ///< The network is a mobile carrier's.
  DESCRIBE(UpdateSettings, (), platform, mobileData)
};

}  // namespace qiluan
