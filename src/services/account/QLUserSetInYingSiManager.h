#pragma once

#include "base/Singleton.h"
#include "services/account/ConfigFile.h"
#include "services/account/UserSettingData.h"

namespace qiluan {

/// Keeps the file with the player's privacy consent.
class QLUserSetInYingSiManager : public Singleton<QLUserSetInYingSiManager> {
 public:
  void Init(const Handle<Component>& host) const { File::CopyDefaultIfMissing(host); }
  void Write(const UserSetInYingSiData& data) const { File::Write(data); }
  /// None when the file is missing or corrupt.
  Ref<UserSetInYingSiData> Read() const { return File::Read(); }

 private:
  using File = ConfigFile<UserSetInYingSiData>;
};

}  // namespace qiluan
